#pragma once
// Jour et nuit, page 11 of 11.

#include "forms/Form.h"

class TFormJour11 : public TForm {
public:
    TFormJour11();

    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonPrecedClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormJour11* FormJour11;
