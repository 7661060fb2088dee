#pragma once
// Jour et nuit, page 2 of 11: four affirmations on polar day and night to tick, then a tropic
// and a polar circle to recognise from their definitions.

#include "shell/ModulePage.h"

class TFormJour2 : public TModulePage {
public:
    explicit TFormJour2(const TPagePlace& place);

    TMemo* Memo1;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TBitBtn* BitBtn1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup1;
    TMemo* Memo3;
    TMemo* Memo4;

    void FormShow() override;
    void BitBtn1Click();
    void RadioGroup1Click();

private:
    // The first definition is answered: the same group now answers the second one.
    bool SecondeDefinition = false;
};

extern TFormJour2* FormJour2;
