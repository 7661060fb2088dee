#pragma once
// Soleil, page 2 of 10.

#include "forms/Form.h"

class TFormSol2 : public TForm {
public:
    TFormSol2();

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

extern TFormSol2* FormSol2;
