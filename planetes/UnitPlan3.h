#pragma once
// Planètes, page 3 of 9.

#include "forms/Form.h"

class TFormPlan3 : public TForm {
public:
    TFormPlan3();

    TButton* ButtonSuite;
    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonPrecedClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormPlan3* FormPlan3;
