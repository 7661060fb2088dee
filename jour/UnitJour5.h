#pragma once
// The pupil names the points B and D of the celestial sphere, then presses the winter solstice
// on the drawing, which brings in an observer in France with his horizon.

#include "shell/ModulePage.h"
#include "forms/RunTime.h"

class TFormJour5 : public TModulePage {
public:
    explicit TFormJour5(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TMemo* Memo1;
    TEdit* Edit1;
    TMemo* Memo2;
    TMemo* Memo3;
    TMemo* Memo4;

    void FormShow() override;
    // The picture, with the horizon and the observer once a solstice has been pressed.
    void FormPaint() override;
    void Edit1KeyDown(int key);
    void FormMouseDown(int X, int Y) override;

    // The sphere of page 4 without its Sun: equator, pole axis, Earth, the ecliptic with its
    // four points, and the labels N, S, A, B, C, D.
    void Dessin1();
    // The horizon of the observer, the great circle tilted by the angle, and the observer
    // himself, far too big, standing on the Earth.
    void suite(Extended angle);

private:
    // A press has hit the winter solstice D or the summer solstice B: the question is over and the
    // picture shows the observer from now on.
    bool SolsticeClique = false;
};

extern TFormJour5* FormJour5;
