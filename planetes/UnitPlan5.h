#pragma once
// Planètes, page 5 of 9.

#include "shell/ModulePage.h"

class TFormPlan5 : public TModulePage {
public:
    TFormPlan5();
};

extern TFormPlan5* FormPlan5;
