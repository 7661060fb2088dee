#pragma once
// Jour et nuit, page 11 of 11, the end of the module: the Earth on its orbit round the Sun,
// an observer in France through a day and from the winter to the summer solstice, then, as
// often as the pupil wants, the same year for an observer in the southern tropical zone.

#include "shell/ModulePage.h"

class TFormJour11 : public TModulePage {
public:
    explicit TFormJour11(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TMemo* Memo1;
    TButton* Button1;
    TMemo* Memo2;
    TMemo* Memo3;
    TMemo* Memo4;
    TLabel* Label2;
    TTimer* Timer1;
    TTimer* Timer2;
    TTimer* Timer3;
    TTimer* Timer4;
    TTimer* Timer5;

    void FormShow() override;
    // The Earth at the winter solstice with the French observer's path and his dot.
    void FormPaint() override;
    // Starts the sequence Etape names: the day, the spring equinox, the summer solstice, then
    // (every later click) the southern year.
    void Button1Click();
    // The French observer's day at the winter solstice.
    void Timer1Timer();
    // The Earth to the spring equinox.
    void Timer2Timer();
    // The Earth on to the summer solstice.
    void Timer3Timer();
    // The southern observer's year with its two stops.
    void Timer4Timer();
    // The Earth back to the winter solstice.
    void Timer5Timer();

    // Clears the drawing and draws the orbit, the Sun, the Earth at (x, y) with its axis and,
    // for path 1 (France) or 2 (the southern tropical zone), the observer's daily path.
    void DessinTerre(int x, int y, int trajet);
    void Trajec(int x, int y, int trajet);
    // The southern observer at point n of his path on the Earth at (x, y).
    void Observ(int x, int y, int n);
    // The noon diagram of the southern sequence at step k: mode 1 towards the spring
    // equinox, mode 2 towards the summer solstice.
    void Angle(int k, int mode);
};

extern TFormJour11* FormJour11;
