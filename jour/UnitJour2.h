#pragma once
// Jour et nuit, page 2 of 11.

#include "forms/Form.h"

class TFormJour2 : public TForm {
public:
    TFormJour2();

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

extern TFormJour2* FormJour2;
