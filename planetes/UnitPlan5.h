#pragma once
// Planètes, page 5 of 9.

#include "forms/Form.h"

class TFormPlan5 : public TForm {
public:
    TFormPlan5();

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

extern TFormPlan5* FormPlan5;
