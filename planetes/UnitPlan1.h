#pragma once
// Planètes, page 1 of 9: the pupil watches a planet's trail loop back among the stars, then
// types the names of the two inferior planets.

#include "shell/ModulePage.h"

#include <array>

class TFormPlan1 : public TModulePage {
public:
    explicit TFormPlan1(const TPagePlace& place);

    // The superior planets named by mistake here, which page 2 starts from.
    std::array<bool, 6>& Citees = state().Citees;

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

private:
    // The trails' next tick: each tick draws one point of each.
    int Compteur = 0;
    // The inferior planets named so far, and whether each box has given its one second chance.
    bool MercureCitee = false;
    bool VenusCitee = false;
    bool Reessai1 = false;
    bool Reessai2 = false;
};

extern TFormPlan1* FormPlan1;
