#pragma once
// Planètes, page 2 of 9.

#include "forms/Form.h"

class TFormPlan2 : public TForm {
public:
    TFormPlan2();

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

extern TFormPlan2* FormPlan2;
