#pragma once
// Planètes, page 1 of 9.

#include "forms/Form.h"

class TFormPlan1 : public TForm {
public:
    TFormPlan1();

    TMemo* Memo4;
    TButton* ButtonSuite;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormPlan1* FormPlan1;
