#pragma once
// Lune, page 9 of 9.

#include "forms/Form.h"

class TFormLune9 : public TForm {
public:
    TFormLune9();

    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonPrecedClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormLune9* FormLune9;
