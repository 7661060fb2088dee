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

private:
    // The Earth's centre on its orbit at step k: step 0 is the winter solstice at the right end,
    // and the steps run up first, counter-clockwise on screen.
    QPoint PlaceTerre(int k) const;

    // Which sequence Suite starts next: 0 the day, 1 the spring equinox, 2 the summer solstice,
    // 3 and after the southern year.
    int Etape = 0;
    // The French observer's day in 16 steps: he is drawn at points 1 to 8 of his path, and out
    // of sight from step 9 on, his night.
    int PositionObs = 1;
    // The Earth to the spring equinox, steps 1 to 31, then on to the summer solstice, 32 to 63.
    int Pas2 = 1;
    int Pas3 = 32;
    // The Earth's return to the winter solstice, steps 64 to 124.
    int Pas5 = 64;
    // The southern sequence, 0 to 185.
    int Pas4 = 0;
    // The Earth's centre as the southern sequence last placed it.
    int XTerre = 340;
    int YTerre = 140;
    // The Earth's angle step on its orbit.
    Extended Increment = 0.05L;
};

extern TFormJour11* FormJour11;
