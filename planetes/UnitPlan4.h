#pragma once
// Planètes, page 4 of 9.

#include "forms/Form.h"

class TFormPlan4 : public TForm {
public:
    TFormPlan4();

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

extern TFormPlan4* FormPlan4;
