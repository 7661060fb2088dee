#pragma once
// Planètes, page 6 of 9.

#include "shell/ModulePage.h"

class TFormPlan6 : public TModulePage {
public:
    TFormPlan6();
};

extern TFormPlan6* FormPlan6;
