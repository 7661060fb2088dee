#pragma once
// Soleil, page 6 of 10.

#include "forms/Form.h"

class TFormSol6 : public TForm {
public:
    TFormSol6();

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

extern TFormSol6* FormSol6;
