#pragma once
// Planètes, page 3 of 9.

#include "shell/ModulePage.h"

class TFormPlan3 : public TModulePage {
public:
    TFormPlan3();
};

extern TFormPlan3* FormPlan3;
