#pragma once
// Planètes, page 1 of 9: the pupil watches a planet's trail loop back among the stars, then
// types the names of the two inferior planets.

#include "shell/ModulePage.h"

#include <array>

// The superior planets in the order the lessons list them; Citees is indexed alike.
inline constexpr std::array<const char*, 6> NomsSuperieures { "MARS", "JUPITER", "SATURNE", "URANUS", "NEPTUNE",
    "PLUTON" };
// The superior planets the pupil has named so far: page 1 clears the list when shown and notes
// the ones given by mistake for an inferior planet; page 2 starts from them.
extern std::array<bool, 6> Citees;

class TFormPlan1 : public TModulePage {
public:
    TFormPlan1();

    TMemo* Memo4;
    TMemo* Memo1;
    TPaintBox* PaintBox1;
    TButton* Button1;
    TMemo* Memo2;
    TEdit* Edit1;
    TEdit* Edit2;
    TLabel* Label2;
    TTimer* Timer1;

    void FormShow() override;
    void PaintBox1Paint();
    void Button1Click();
    void Timer1Timer();
    void Edit1KeyDown(int key);
    void Edit2KeyDown(int key);
    void Suite();
};

extern TFormPlan1* FormPlan1;
