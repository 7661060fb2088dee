#pragma once
// Soleil, page 8 of 10.

#include "forms/Form.h"

class TFormSol8 : public TForm {
public:
    TFormSol8();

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

extern TFormSol8* FormSol8;
