#pragma once
// Planètes, page 3 of 9: the pupil sees why the Earth must be on the inner orbit, then watches
// the Earth and a superior planet turn about the Sun until stopping them.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

class TFormPlan3 : public TModulePage {
public:
    explicit TFormPlan3(const TPagePlace& place);

    TPaintBox* PaintBox2;
    TLabel* Label6;
    TLabel* Label7;
    TMemo* Memo4;
    TMemo* Memo1;
    TPaintBox* PaintBox1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TButton* Button2;
    TButton* Button1;
    TMemo* Memo2;
    TMemo* Memo3;
    TTimer* Timer1;

    void FormShow() override;
    void PaintBox1Paint();
    void PaintBox2Paint();
    void Button2Click();
    void Button1Click();
    void Timer1Timer();

    // The Sun-centred picture: sky, the two orbits and the Sun.
    void Dessin();
    void Terre(int x, int y);
    void Mars(int x, int y);

private:
    // The free run's next tick, and the superior planet's turn per tick.
    int Temps = 0;
    Extended VitesseP = 0.02705L;
};

extern TFormPlan3* FormPlan3;
