#pragma once
// Planètes, page 2 of 9: the pupil lists the superior planets, sees the ones forgotten, then
// copies the words that show which of two orbits is the Earth's.

#include "shell/ModulePage.h"

class TFormPlan2 : public TModulePage {
public:
    TFormPlan2();

    TMemo* Memo4;
    TEdit* Edit2;
    TLabel* Label5;
    TMemo* Memo1;
    TPaintBox* PaintBox1;
    TLabel* Label3;
    TLabel* Label2;
    TMemo* Memo2;
    TEdit* Edit1;
    TLabel* Label4;

    void FormShow() override;
    void Edit2KeyDown(int key);
    void Edit1KeyDown(int key);
    void PaintBox1Paint();
};

extern TFormPlan2* FormPlan2;
