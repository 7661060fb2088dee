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

private:
    // The Moon and the Earth's shadow on the night sky: both shadows travel along x from the
    // Moon's left to its right, the partial one 15 pixels lower. The bounds belong to the class
    // because the shadows' places below start at the first one.
    static constexpr int DebutOmbre = 19;
    static constexpr int FinOmbre = 80;
    // Where the total eclipse's shadow and the partial one's are centred at their next tick.
    int XOmbre1 = DebutOmbre;
    int XOmbre2 = DebutOmbre;
};

extern TFormLune4* FormLune4;
