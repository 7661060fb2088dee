#pragma once
// The pupil watches the Sun travel along the ecliptic of the celestial sphere, stops it, then
// names the points A and C and says which of them is the spring equinox.

#include "shell/ModulePage.h"
#include "forms/RunTime.h"

class TFormJour4 : public TModulePage {
public:
    explicit TFormJour4(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label9;
    TMemo* Memo1;
    TButton* Button2;
    TButton* Button1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TMemo* Memo2;
    TRadioGroup* RadioGroup1;
    TLabel* Label8;
    TEdit* Edit1;
    TMemo* Memo3;
    TMemo* Memo4;
    TRadioGroup* RadioGroup2;
    TTimer* Timer1;

    void FormShow() override;
    // Every paint of the page draws the picture, and so moves the Sun on.
    void FormPaint() override;
    void Button2Click();
    void Timer1Timer();
    void Button1Click();
    void RadioGroup1Click();
    void Edit1KeyDown(int key);
    void RadioGroup2Click();

    // The sphere, its equator, the ecliptic tilted by phi with its four points, and the Sun
    // where it stands on the ecliptic; then the Sun moves 0.05 rad on.
    void Dessin1(Extended phi);
    // Shows the question on the spring equinox.
    void Suite();

private:
    // The Sun's place on the ecliptic, as the curve parameter of its great circle: 0 is A.
    Extended AngleSoleil = 0;
    // The sentences naming the equinoxes and saying the Sun is then on the equator, written at
    // each showing; the answers on A and C quote one or both of them.
    QString PhraseEquinoxes;
    QString PhraseEquateur;
};

extern TFormJour4* FormJour4;
