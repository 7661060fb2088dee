#pragma once
// Jour et nuit, page 10 of 11.

#include "forms/Form.h"

class TFormJour10 : public TForm {
public:
    TFormJour10();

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

extern TFormJour10* FormJour10;
