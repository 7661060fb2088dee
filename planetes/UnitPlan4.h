#pragma once
// Planètes, page 4 of 9.

#include "shell/ModulePage.h"

class TFormPlan4 : public TModulePage {
public:
    TFormPlan4();
};

extern TFormPlan4* FormPlan4;
