#pragma once
// Lune, page 1 of 9.

#include "forms/Form.h"

class TFormLune1 : public TForm {
public:
    TFormLune1();

    TMemo* Memo1;
    TButton* ButtonSuite;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormLune1* FormLune1;
