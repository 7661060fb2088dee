#pragma once
// Soleil, page 9 of 10: the ancient interpretation, the universe of two spheres.

#include "forms/RunTime.h"
#include "shell/ModulePage.h"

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
};

extern TFormSol9* FormSol9;
