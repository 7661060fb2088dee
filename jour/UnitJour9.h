#pragma once
// Jour et nuit, page 9 of 11.

#include "forms/Form.h"

class TFormJour9 : public TForm {
public:
    TFormJour9();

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

extern TFormJour9* FormJour9;
