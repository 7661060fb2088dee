#pragma once
// Planètes, page 8 of 9.

#include "forms/Form.h"

class TFormPlan8 : public TForm {
public:
    TFormPlan8();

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

extern TFormPlan8* FormPlan8;
