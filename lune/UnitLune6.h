#pragma once
// Lune, page 6 of 9: the pupil watches the Moon go round the Earth while the Earth goes round
// the Sun, and finds out that the Moon turns on itself in one revolution.

#include "shell/ModulePage.h"

class TFormLune6 : public TModulePage {
public:
    explicit TFormLune6(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TMemo* Memo1;
    TButton* Button1;
    TMemo* Memo2;
    TMemo* Memo3;
    TRadioGroup* RadioGroup1;
    TMemo* Memo4;
    TButton* Button2;
    TMemo* Memo5;
    TRadioGroup* RadioGroup2;
    TMemo* Memo6;
    TButton* Button3;
    TMemo* Memo7;
    TTimer* Timer1;

    void FormShow() override;
    void PaintBox1Paint();
    // The starting picture: Sun, Earth and the new moon between them.
    void Dessin1();
    void Button1Click();
    void Timer1Timer();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Button2Click();
    void Button3Click();
    // A "Début" pressed: the button locked, and the whole animation run again from its start,
    // AIDE locked until it ends.
    void Debut(TButton* bouton);
    // Asks for the period of the Moon's rotation.
    void Question();

private:
    // Where the lesson stands: the two moves of "Suite" (1 and 2), the Moon that would not turn
    // on itself (3), its real rotation (4), the end (5); and the animation's next step and the
    // step it stops at.
    int Stade = 1;
    int Pas = 0;
    int PasFin = 0;
};

extern TFormLune6* FormLune6;
