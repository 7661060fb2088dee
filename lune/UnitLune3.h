#pragma once
// Lune, page 3 of 9.

#include "forms/Form.h"

class TFormLune3 : public TForm {
public:
    TFormLune3();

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

extern TFormLune3* FormLune3;
