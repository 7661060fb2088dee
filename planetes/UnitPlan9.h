#pragma once
// Planètes, page 9 of 9: a planet's path built with a deferent and an epicycle, then the
// apparent paths of Mars and Vénus about a fixed Earth; the end of the module.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

class TFormPlan9 : public TModulePage {
public:
    explicit TFormPlan9(const TPagePlace& place);

    TMemo* Memo1;
    TButton* Button4;
    TPaintBox* PaintBox1;
    TPaintBox* PaintBox2;
    TMemo* Memo2;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TLabel* Label2;
    TTimer* Timer1;
    TTimer* Timer2;
    TTimer* Timer3;

    void FormShow() override;
    void PaintBox1Paint();
    void PaintBox2Paint();
    void Button4Click();
    void Button1Click();
    void Button3Click();
    void Button2Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // The sky of the left drawing, the deferent about the Earth, and the Earth.
    void Dessin();
    // The point C at (x, y) and the epicycle about it.
    void Ptolem(int x, int y);
    // The planet at (x, y).
    void plan(int x, int y);

private:
    // What "Mars" and "Vénus" share: the buttons' states, the erased drawing, the fixed Earth
    // and the pen at the path's start.
    void Depart(int x);
    // One tick of an apparent path: the planet on its circle of radius r and step v about the
    // Sun, seen from the Earth placed at the fixed Earth.
    void Trajet(int r, Extended v, TColor colour);
};

extern TFormPlan9* FormPlan9;
