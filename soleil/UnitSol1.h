#pragma once
// Soleil, page 1 of 10.

#include "forms/Form.h"

class TFormSol1 : public TForm {
public:
    TFormSol1();

    TMemo* Memo2;
    TButton* ButtonSuite;
    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormSol1* FormSol1;
