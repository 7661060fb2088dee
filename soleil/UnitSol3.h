#pragma once
// Soleil, page 3 of 10.

#include "forms/Form.h"

class TFormSol3 : public TForm {
public:
    TFormSol3();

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

extern TFormSol3* FormSol3;
