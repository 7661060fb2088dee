#pragma once
// Lune, page 5 of 9.

#include "forms/Form.h"

class TFormLune5 : public TForm {
public:
    TFormLune5();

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

extern TFormLune5* FormLune5;
