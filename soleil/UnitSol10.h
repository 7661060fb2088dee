#pragma once
// Soleil, page 10 of 10.

#include "forms/Form.h"

class TFormSol10 : public TForm {
public:
    TFormSol10();

    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label8;

    void FormShow() override;
    void ButtonPrecedClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormSol10* FormSol10;
