#pragma once
// The pupil sees the Sun's daily path for other observers: in the southern hemisphere in early
// June, at the North Pole and at Quito on the equator.

#include "shell/ModulePage.h"

class TFormJour7 : public TModulePage {
public:
    explicit TFormJour7(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TMemo* Memo1;
    TButton* Button1;
    TMemo* Memo2;
    TButton* Button2;
    TMemo* Memo3;

    void FormShow() override;
    // The observer in the southern hemisphere in early June, the page's first picture; a
    // pupil who was wrong about Moscou, Sidney, Oran or Accra is reminded of it.
    void FormPaint() override;
    // The observer at the North Pole.
    void Button1Click();
    // The observer at Quito, on the equator.
    void Button2Click();
};

extern TFormJour7* FormJour7;
