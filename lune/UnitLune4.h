#pragma once
// Lune, page 4 of 9: the pupil watches a total and a partial lunar eclipse, then answers three
// questions on eclipses.

#include "shell/ModulePage.h"

class TFormLune4 : public TModulePage {
public:
    explicit TFormLune4(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TMemo* Memo1;
    TButton* Button2;
    TButton* Button1;
    TRadioGroup* RadioGroup1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup2;
    TMemo* Memo3;
    TRadioGroup* RadioGroup3;
    TMemo* Memo4;
    TTimer* Timer1;
    TTimer* Timer2;

    void FormShow() override;
    void PaintBox1Paint();
    void Button2Click();
    void Timer1Timer();
    void Button1Click();
    void Timer2Timer();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
};

extern TFormLune4* FormLune4;
