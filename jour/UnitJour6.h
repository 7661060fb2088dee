#pragma once
// Jour et nuit, page 6 of 11.

#include "forms/Form.h"

class TFormJour6 : public TForm {
public:
    TFormJour6();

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

extern TFormJour6* FormJour6;
