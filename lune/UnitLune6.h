#pragma once
// Lune, page 6 of 9.

#include "forms/Form.h"

class TFormLune6 : public TForm {
public:
    TFormLune6();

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

extern TFormLune6* FormLune6;
