#pragma once
// Soleil, page 9 of 10.

#include "forms/Form.h"

class TFormSol9 : public TForm {
public:
    TFormSol9();

    TButton* ButtonSuite;
    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label2;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonPrecedClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormSol9* FormSol9;
