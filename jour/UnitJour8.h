#pragma once
// Jour et nuit, page 8 of 11.

#include "forms/Form.h"

class TFormJour8 : public TForm {
public:
    TFormJour8();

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

extern TFormJour8* FormJour8;
