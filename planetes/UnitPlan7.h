#pragma once
// Planètes, page 7 of 9.

#include "forms/Form.h"

class TFormPlan7 : public TForm {
public:
    TFormPlan7();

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

extern TFormPlan7* FormPlan7;
