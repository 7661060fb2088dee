#pragma once
// Jour et nuit, page 3 of 11.

#include "forms/Form.h"

class TFormJour3 : public TForm {
public:
    TFormJour3();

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

extern TFormJour3* FormJour3;
