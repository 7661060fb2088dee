#pragma once
// Lune, page 3 of 9: the pupil answers a chain of four questions on the lunation and the lunar
// eclipse.

#include "shell/ModulePage.h"

class TFormLune3 : public TModulePage {
public:
    explicit TFormLune3(const TPagePlace& place);

    TMemo* Memo1;
    TRadioGroup* RadioGroup1;
    TMemo* Memo2;
    TRadioGroup* RadioGroup2;
    TMemo* Memo3;
    TRadioGroup* RadioGroup3;
    TMemo* Memo4;
    TRadioGroup* RadioGroup4;
    TMemo* Memo5;

    void FormShow() override;
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup4Click();

private:
    // False once the pupil has said he has never seen a lunar eclipse; the last question's
    // feedback reads it.
    bool EclipseVue = true;
};

extern TFormLune3* FormLune3;
