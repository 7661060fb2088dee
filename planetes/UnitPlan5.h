#pragma once
// Planètes, page 5 of 9: the pupil watches the superior planet's motion about the Sun beside
// the same motion seen from a fixed Earth, where the planet loops backwards.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

class TFormPlan5 : public TModulePage {
public:
    explicit TFormPlan5(const TPagePlace& place);

    TMemo* Memo1;
    TPaintBox* PaintBox1;
    TPaintBox* PaintBox2;
    TButton* Button1;
    TButton* Button2;
    TMemo* Memo2;
    TTimer* Timer1;

    void FormShow() override;
    void PaintBox1Paint();
    void PaintBox2Paint();
    void Button1Click();
    void Button2Click();
    void Timer1Timer();

    // The Sun-centred picture: sky, the two orbits and the Sun.
    void Dessin();
    // The Earth-fixed picture: sky and the Earth at its centre.
    void Dessin2();
    void Terre(int x, int y);
    void Mars(int x, int y);
    void Soleil(int x, int y);

private:
    // The run's next tick, and the superior planet's turn per tick.
    int Temps = 0;
    Extended VitesseP = 0.02705L;
};

extern TFormPlan5* FormPlan5;
