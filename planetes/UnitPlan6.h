#pragma once
// Planètes, page 6 of 9: the pupil watches an inferior planet turn inside the Earth's orbit,
// then steps it from inferior conjunction to greatest elongation and superior conjunction,
// saying when it can be seen.

#include "shell/ModulePage.h"

class TFormPlan6 : public TModulePage {
public:
    explicit TFormPlan6(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label3;
    TMemo* Memo1;
    TButton* Button3;
    TButton* Button1;
    TButton* Button2;
    TMemo* Memo2;
    TRadioGroup* RadioGroup1;
    TLabel* Label2;
    TMemo* Memo3;
    TMemo* Memo4;
    TMemo* Memo5;
    TMemo* Memo6;
    TTimer* Timer1;
    TTimer* Timer2;

    void FormShow() override;
    void PaintBox1Paint();
    void Button3Click();
    void Button1Click();
    void Button2Click();
    void RadioGroup1Click();
    void Timer1Timer();
    void Timer2Timer();

    // The Sun-centred picture: sky, the two orbits and the Sun.
    void Dessin();
    void Terre(int x, int y);
    void Venus(int x, int y);
    // The picture at tick t: the orbits, the Earth and the planet where they stand then. The
    // free run and the guided stages each keep their own tick count.
    void Configuration(int t);
    // The small curved arrow at the top right: the direction of the diurnal motion.
    void Fleche();

private:
    // The free run's next tick, and the guided stages' own.
    int Temps = 0;
    int Temps2 = 0;
    // The stage the next "Suite" moves the planet on to (0 or 1), and the tick it stops at.
    int Etape = 0;
    int PasFin = 0;
    // True until the question at inferior conjunction is answered: the same group then asks
    // about greatest elongation.
    bool PremiereQuestion = true;
};

extern TFormPlan6* FormPlan6;
