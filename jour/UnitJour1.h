#pragma once
// Jour et nuit, page 1 of 11: four yes/no questions on the length of the night in several
// cities, whose answers the later pages of the module recall.

#include "shell/ModulePage.h"

class TFormJour1 : public TModulePage {
public:
    explicit TFormJour1(const TPagePlace& place);

    TMemo* Memo2;
    TMemo* Memo1;
    TLabel* Label2;
    TRadioGroup* RadioGroup1;
    TLabel* Label3;
    TRadioGroup* RadioGroup2;
    TMemo* Memo3;
    TMemo* Memo4;
    TRadioGroup* RadioGroup3;
    TLabel* Label4;
    TMemo* Memo5;
    TRadioGroup* RadioGroup4;
    TMemo* Memo6;

    void FormShow() override;
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();
    // Gives the verdict on Moscou and Sidney and asks about Vienne and Montréal.
    void Suite();

private:
    // The answers on Moscou and on Sidney were right; Suite gives its verdict from both.
    bool MoscouJuste = false;
    bool SidneyJuste = false;
};

extern TFormJour1* FormJour1;
