#pragma once
// The pupil reads why people once knew the stars well, then goes on to observe them.

#include "shell/ModulePage.h"

class TFormSol1 : public TModulePage {
public:
    TFormSol1();

    TMemo* Memo1;
    TMemo* Memo2;

    void FormShow() override;
};

extern TFormSol1* FormSol1;
