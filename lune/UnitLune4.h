#pragma once
// Lune, page 4 of 9.

#include "forms/Form.h"

class TFormLune4 : public TForm {
public:
    TFormLune4();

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

extern TFormLune4* FormLune4;
