#pragma once
// Lune, page 8 of 9.

#include "forms/Form.h"

class TFormLune8 : public TForm {
public:
    TFormLune8();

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

extern TFormLune8* FormLune8;
