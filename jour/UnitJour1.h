#pragma once
// Jour et nuit, page 1 of 11.

#include "forms/Form.h"

class TFormJour1 : public TForm {
public:
    TFormJour1();

    TMemo* Memo2;
    TButton* ButtonSuite;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormJour1* FormJour1;
