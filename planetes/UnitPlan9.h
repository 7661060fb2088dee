#pragma once
// Planètes, page 9 of 9.

#include "forms/Form.h"

class TFormPlan9 : public TForm {
public:
    TFormPlan9();

    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonPrecedClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormPlan9* FormPlan9;
