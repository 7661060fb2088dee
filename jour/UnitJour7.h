#pragma once
// Jour et nuit, page 7 of 11.

#include "forms/Form.h"

class TFormJour7 : public TForm {
public:
    TFormJour7();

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

extern TFormJour7* FormJour7;
