#pragma once
// Planètes, page 7 of 9.

#include "shell/ModulePage.h"

class TFormPlan7 : public TModulePage {
public:
    TFormPlan7();
};

extern TFormPlan7* FormPlan7;
