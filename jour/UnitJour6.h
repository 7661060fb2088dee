#pragma once
// The pupil watches the Sun's daily motion in early June for an observer in France, then the
// day and night parts of its path in June, at the autumn equinox and at the winter solstice.

#include "shell/ModulePage.h"

class TFormJour6 : public TModulePage {
public:
    explicit TFormJour6(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TMemo* Memo1;
    TButton* Button1;
    TMemo* Memo2;
    TButton* Button2;
    TMemo* Memo3;
    TButton* Button3;
    TMemo* Memo4;
    TMemo* Memo5;
    TTimer* Timer1;

    void FormShow() override;
    // The June picture, also the page's first picture.
    void FormPaint() override;
    // Début: the animation of the daily motion.
    void Button1Click();
    void Timer1Timer();
    // The Sun's path at the autumn equinox.
    void Button2Click();
    // The Sun's path at the winter solstice, and the zenith.
    void Button3Click();

private:
    // The animation's tick counter: it starts at Debut, a little before the Sun's place in the
    // June picture, and the animation ends when it reaches Fin, a little more than a turn later.
    int Compteur = -3;
};

extern TFormJour6* FormJour6;
