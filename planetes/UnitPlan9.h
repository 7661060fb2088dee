#pragma once
// Planètes, page 9 of 9: a planet's path built with a deferent and an epicycle, then the
// apparent paths of Mars and Vénus about a fixed Earth; the end of the module.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

#include <QPoint>

#include <array>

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
    // The deferent animation ends after this many ticks; Trace holds one point more. It belongs
    // to the class because Trace's size is made from it.
    static constexpr int FinEpicycle = 500;

    // The turns per tick of the deferent (and of the Earth on the apparent paths), of the
    // epicycle, of Mars and of Vénus; the show handler derives the last three from the first.
    Extended Vitesse = 0.02L;
    Extended VitesseEpi = 0;
    Extended VitesseMars = 0;
    Extended VitesseVenus = 0;
    // The running animation's next tick.
    int Temps = 0;
    // Entry 0 is a fixed point apart from the path; entry k + 1 is the planet drawn at tick k.
    std::array<QPoint, FinEpicycle + 1> Trace {};

    // What "Mars" and "Vénus" share: the buttons' states, the erased drawing, the fixed Earth
    // and the pen at the path's start.
    void Depart(int x);
    // One tick of an apparent path: the planet on its circle of radius r and step v about the
    // Sun, seen from the Earth placed at the fixed Earth.
    void Trajet(int r, Extended v, TColor colour);
};

extern TFormPlan9* FormPlan9;
