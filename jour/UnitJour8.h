#pragma once
// Jour et nuit, page 8 of 11: the Sun's daily paths at four times of the year lead to the
// tropics, then to the polar circles, with an illustration for an observer beyond them.

#include "shell/ModulePage.h"

class TFormJour8 : public TModulePage {
public:
    explicit TFormJour8(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TMemo* Memo1;
    TButton* Button1;
    TMemo* Memo2;
    TMemo* Memo3;
    TRadioGroup* RadioGroup1;

    void FormShow() override;
    // The four daily paths of the Sun and the white arcs between the tropics.
    void FormPaint() override;
    // The polar circles, the solstice paths of an observer near them and the green caps.
    void Button1Click();
    // "Veux-tu voir une illustration graphique ?"
    void RadioGroup1Click();
};

extern TFormJour8* FormJour8;
