#pragma once
// Soleil, page 4 of 10.

#include "forms/Form.h"

class TFormSol4 : public TForm {
public:
    TFormSol4();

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

extern TFormSol4* FormSol4;
