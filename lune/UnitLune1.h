#pragma once
// Lune, page 1 of 9: the pupil guesses the Moon's time for one turn of the sky, in months, then in days.

#include "forms/Form.h"

class TFormLune1 : public TForm {
public:
    TFormLune1();

    TMemo* Memo1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup1;
    TMemo* Memo3;
    TRadioGroup* RadioGroup2;
    TMemo* Memo4;
    TButton* ButtonSuite;
    TButton* ButtonMenu;
    TButton* ButtonAide;
    TLabel* Label1;

    void FormShow() override;
    void RadioGroup1Click();
    void RadioGroup2Click();
    void ButtonSuiteClick();
    void ButtonMenuClick();
    void ButtonAideClick();
};

extern TFormLune1* FormLune1;
