#pragma once
// The pupil reads why people once knew the stars well, then goes on to observe them.

#include "shell/ModulePage.h"

class TFormSol1 : public TModulePage {
public:
    explicit TFormSol1(const TPagePlace& place);

    TMemo* Memo1;
    TMemo* Memo2;

    void FormShow() override;
};

extern TFormSol1* FormSol1;
