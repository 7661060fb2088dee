#pragma once
// Planètes, page 6 of 9.

#include "forms/Form.h"

class TFormPlan6 : public TForm {
public:
    TFormPlan6();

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

extern TFormPlan6* FormPlan6;
