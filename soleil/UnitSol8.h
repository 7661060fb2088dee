#pragma once
// Soleil, page 8 of 10: the solar day of 24 hours and the 4 minutes the stars gain each day.

#include "shell/ModulePage.h"

class TFormSol8 : public TModulePage {
public:
    explicit TFormSol8(const TPagePlace& place);

    TMemo* Memo1;
    TRadioGroup* RadioGroup1;
    TMemo* Memo2;
    TButton* ButtonSuite1;
    TMemo* Memo3;
    TMemo* Memo4;
    TMemo* Memo5;
    TTimer* Timer1;

    void FormShow() override;
    void RadioGroup1Click();
    void ButtonSuite1Click();
    void Timer1Timer();
};

extern TFormSol8* FormSol8;
