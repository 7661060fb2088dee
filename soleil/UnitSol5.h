#pragma once
// Soleil, page 5 of 10.

#include "forms/Form.h"

class TFormSol5 : public TForm {
public:
    TFormSol5();

    TButton* ButtonSuite;
    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label3;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonPrecedClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormSol5* FormSol5;
