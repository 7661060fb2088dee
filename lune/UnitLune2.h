#pragma once
// Lune, page 2 of 9.

#include "forms/Form.h"

class TFormLune2 : public TForm {
public:
    TFormLune2();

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

extern TFormLune2* FormLune2;
