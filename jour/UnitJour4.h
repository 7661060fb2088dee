#pragma once
// Jour et nuit, page 4 of 11.

#include "forms/Form.h"

class TFormJour4 : public TForm {
public:
    TFormJour4();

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

extern TFormJour4* FormJour4;
