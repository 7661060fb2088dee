#pragma once
// Lune, page 7 of 9: why a little more than half of the Moon is seen from the Earth (the tilted
// lunar axis, the parallax of two observers) and the learned name of the Moon's rocking.

#include "shell/ModulePage.h"

class TFormLune7 : public TModulePage {
public:
    explicit TFormLune7(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label2;
    TLabel* Label3;
    TMemo* Memo1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup1;
    TLabel* Label4;
    TEdit* Edit1;
    TEdit* Edit2;
    TMemo* Memo3;
    TPaintBox* PaintBox2;
    TLabel* Label5;
    TLabel* Label6;

    void FormShow() override;
    void PaintBox1Paint();
    void PaintBox2Paint();
    void RadioGroup1Click();
    void Edit1KeyDown(int key);
    // Reveals the end of the page: the other causes of libration, the parallax drawing, SUIVANT.
    void Suite();
};

extern TFormLune7* FormLune7;
