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

private:
    // Where the zenith is drawn on this visit: 0 near the South Pole, 1 between the southern
    // tropic and polar circle, 2 inside the southern tropic.
    int PositionZenith = 0;
    // The first question was answered wrongly.
    bool Erreur = false;
    // The animation's step: the Sun's angle is Pas x 0.1 rad.
    int Pas = 0;
    // Where the animation last drew the Sun.
    int XSoleil = 0;
    int YSoleil = 0;
};

extern TFormJour9* FormJour9;
