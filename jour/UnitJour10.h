#pragma once
// Jour et nuit, page 10 of 11: why summer is hot, the luminous flux on surfaces at three
// slopes, then the Sun's direction at noon in France and in the tropics over the year.

#include "shell/ModulePage.h"

class TFormJour10 : public TModulePage {
public:
    explicit TFormJour10(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label2;
    TLabel* Label3;
    TMemo* Memo1;
    TMemo* Memo2;
    TButton* Button1;
    TMemo* Memo3;
    TButton* Button2;
    TMemo* Memo4;

    void FormShow() override;
    // Three beams of ten rays on an upright surface, one at 45 degrees and one at 60 degrees.
    void FormPaint() override;
    // The noon directions for an observer in France.
    void Button1Click();
    // The noon directions for an observer in the tropics; the page is done.
    void Button2Click();
    // The sphere with the solstice and equinox paths and the Sun's direction at noon from the
    // Earth at the two solstices and the spring equinox.
    void Dessin2();
};

extern TFormJour10* FormJour10;
