#pragma once
// Jour et nuit, page 5 of 11.

#include "forms/Form.h"

class TFormJour5 : public TForm {
public:
    TFormJour5();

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

extern TFormJour5* FormJour5;
