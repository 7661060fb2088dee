#pragma once
// Planètes, page 7 of 9: the pupil steps the inferior planet from superior conjunction to its
// greatest elongation in the evening, then watches it swing about the Sun seen from a fixed
// Earth.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

class TFormPlan7 : public TModulePage {
public:
    explicit TFormPlan7(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TMemo* Memo1;
    TButton* Button1;
    TMemo* Memo2;
    TPaintBox* PaintBox2;
    TPaintBox* PaintBox3;
    TButton* Button2;
    TButton* Button3;
    TMemo* Memo3;
    TTimer* Timer1;
    TTimer* Timer2;

    void FormShow() override;
    void PaintBox1Paint();
    void PaintBox2Paint();
    void PaintBox3Paint();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Timer1Timer();
    void Timer2Timer();

    // The Sun-centred pictures at the top and at the lower left: sky, the two orbits and the Sun.
    void Dessin();
    void Dessin2();
    // The Earth-fixed picture: sky and the Earth at its centre.
    void Dessin3();
    void Terre(int x, int y);
    void Venus(int x, int y);
    void Soleil(int x, int y);
    // The small curved arrow at the top right: the direction of the diurnal motion.
    void Fleche();

private:
    // The first animation runs from superior conjunction until t = 175 has been drawn: greatest
    // elongation in the evening. The bounds belong to the class because its tick count below
    // starts at the first one.
    static constexpr int TempsDepart = 103;
    static constexpr int TempsFin = 176;
    // The next tick of the top picture and of the lower pair, and the planet's turn per tick.
    int Temps = TempsDepart;
    int Temps2 = 0;
    Extended VitesseV = 0.081L;
};

extern TFormPlan7* FormPlan7;
