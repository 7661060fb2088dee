#pragma once
// Soleil, page 9 of 10: the ancient interpretation, the universe of two spheres.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

#include <QRegion>

class TFormSol9 : public TModulePage {
public:
    explicit TFormSol9(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label1;
    TLabel* Label3;
    TMemo* Memo1;
    TButton* Button1;
    TButton* ButtonStop;
    TTimer* Timer1;

    void FormShow() override;
    void PaintBox1Paint();
    void Button1Click();
    void Timer1Timer();
    void ButtonStopClick();

private:
    // The celestial sphere, the Sun's circle, the axis of the poles and the Earth.
    void Scene();
    // The Sun's disc and the star's disc at their angles.
    void Soleil(Extended a);
    void Etoile(Extended a);

    // The star's and the Sun's angles on their circles: the next tick draws their discs there.
    Extended AngleEtoile = 0;
    Extended AngleSoleil = 0;

    // Where the discs were drawn and not yet erased: a tick draws the sky again only there and
    // where the discs go next, since nothing else of the picture moves.
    QRegion Traces;
    // The colour the frame of the drawing was last drawn in. The frame takes whatever colour the
    // pen was left in, black at the first paint of the run and red ever after.
    TColor Cadre = clBlack;
};

extern TFormSol9* FormSol9;
