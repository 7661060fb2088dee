#pragma once
// Lune, page 1 of 9: the pupil guesses the Moon's time for one turn of the sky, in months, then in days.

#include "shell/ModulePage.h"

class TFormLune1 : public TModulePage {
public:
    explicit TFormLune1(const TPagePlace& place);

    TMemo* Memo1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup1;
    TMemo* Memo3;
    TRadioGroup* RadioGroup2;
    TMemo* Memo4;

    void FormShow() override;
    void RadioGroup1Click();
    void RadioGroup2Click();
};

extern TFormLune1* FormLune1;
