#pragma once
// The pupil reads why people once knew the stars well, then goes on to observe them.

#include "forms/Form.h"

class TFormSol1 : public TForm {
public:
    TFormSol1();

    TMemo* Memo1;
    TMemo* Memo2;
    TButton* ButtonSuite;
    TButton* ButtonPreced;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void ButtonSuiteClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormSol1* FormSol1;
