#pragma once
// Jour et nuit, page 9 of 11: a test on a zenith drawn at random (does the observer see the
// Sun at the zenith, does he see it not set), then a planet whose ecliptic is its equator.

#include "shell/ModulePage.h"

class TFormJour9 : public TModulePage {
public:
    explicit TFormJour9(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* LabelZ0;
    TLabel* LabelZ1;
    TLabel* LabelZ2;
    TMemo* Memo1;
    TRadioGroup* RadioGroup1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup2;
    TMemo* Memo3;
    TButton* Button1;
    TRadioGroup* RadioGroup3;
    TMemo* Memo4;
    TTimer* Timer1;

    void FormShow() override;
    // The tropics, the polar circles, the Earth and the zenith of this visit with its "Z".
    void FormPaint() override;
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    // The Sun goes round the planet's ecliptic, which is its equator, until STOP.
    void Timer1Timer();
    // STOP.
    void Button1Click();
    // Draws the horizon of an observer in France that the wrong answers point to.
    void Suite();
};

extern TFormJour9* FormJour9;
