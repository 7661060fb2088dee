#pragma once
// Soleil, page 10 of 10: the modern interpretation, the Earth on its orbit about the Sun.

#include "shell/ModulePage.h"

class TFormSol10 : public TModulePage {
public:
    explicit TFormSol10(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label3;
    TMemo* Memo1;
    TButton* ButtonSuite1;
    TPaintBox* PaintBox2;
    TLabel* Label7;
    TMemo* Memo2;
    TLabel* Label6;

    void FormShow() override;
    void PaintBox1Paint();
    void PaintBox2Paint();
    void ButtonSuite1Click();
};

extern TFormSol10* FormSol10;
