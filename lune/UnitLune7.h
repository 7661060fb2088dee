#pragma once
// Lune, page 7 of 9.

#include "forms/Form.h"

class TFormLune7 : public TForm {
public:
    TFormLune7();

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

extern TFormLune7* FormLune7;
