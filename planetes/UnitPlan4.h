#pragma once
// Planètes, page 4 of 9: from opposition the pupil steps the orbits on to a new configuration,
// to conjunction and to the morning sky, saying when the planet can be seen.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

class TFormPlan4 : public TModulePage {
public:
    explicit TFormPlan4(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TMemo* Memo6;
    TRadioGroup* RadioGroup1;
    TMemo* Memo5;
    TButton* Button1;
    TMemo* Memo1;
    TMemo* Memo2;
    TMemo* Memo3;
    TMemo* Memo4;
    TTimer* Timer1;

    void FormShow() override;
    void PaintBox1Paint();
    void RadioGroup1Click();
    void Button1Click();
    void Timer1Timer();

    // The Sun-centred picture: sky, the two orbits and the Sun.
    void Dessin();
    void Terre(int x, int y);
    void Mars(int x, int y);
    // The small curved arrow at the top right: the direction of the diurnal motion.
    void Fleche();

private:
    // The stage the next "Suite" moves the orbits on to (0 to 2), the move's next tick and the
    // tick it stops at, and the superior planet's turn per tick.
    int Etape = 0;
    int Temps = 0;
    int PasFin = 0;
    Extended VitesseP = 0.02705L;
    // True once the question at opposition is answered: the same group then asks it again
    // about the next configuration.
    bool Repondu = false;
};

extern TFormPlan4* FormPlan4;
