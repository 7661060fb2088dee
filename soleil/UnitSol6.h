#pragma once
// Soleil, page 6 of 10: the Sun sets, night falls, and the stars turned back to the moment of
// sunset show which star stood at the Sun's place.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

class TFormSol6 : public TModulePage {
public:
    explicit TFormSol6(const TPagePlace& place);

    TMemo* Memo1;
    TButton* ButtonSuite1;
    TPaintBox* PaintBox1;
    TMemo* Memo2;
    TMemo* Memo5;
    TButton* ButtonSuite2;
    TMemo* Memo3;
    TRadioGroup* RadioGroup1;
    TMemo* Memo4;
    TTimer* Timer1;
    TTimer* Timer2;
    TTimer* Timer3;

    void FormShow() override;
    void FormPaint() override;
    void ButtonSuite1Click();
    void ButtonSuite2Click();
    // Sunset and dusk, the stars turned back, the twinkling star.
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void RadioGroup1Click();

    // Sets the pixel of every star above the horizon, the sky turned by the angle a, to the colour.
    void Affich(TColor couleur, Extended a);
};

extern TFormSol6* FormSol6;
