#pragma once
// Soleil, page 6 of 10: the Sun sets, night falls, and the stars turned back to the moment of
// sunset show which star stood at the Sun's place.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

#include <array>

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

private:
    // The western sky, drawn anew at every showing: offsets in pixels from the centre the stars
    // turn about, upwards negative. Star 19 stands where the Sun sets when the sky is turned back.
    std::array<TEtoile, 20> CielOuest;
    // Shade of the dusk sky, 240 down to 101.
    int Teinte = 240;
    // Step of the backwards turn, 29 down to 0.
    int Pas = 29;
    // The angle at which the stars were last drawn: an hour after sunset to begin with.
    Extended Angle = Pi / 24;
    // Ticks of the twinkling star.
    int Clignote = 0;
};

extern TFormSol6* FormSol6;
