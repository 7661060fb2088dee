#pragma once
// Soleil, page 7 of 10.

#include "forms/Form.h"

class TFormSol7 : public TForm {
public:
    TFormSol7();

    TButton* ButtonSuite;
    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label7;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonPrecedClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormSol7* FormSol7;
