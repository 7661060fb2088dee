#pragma once
// Planètes, page 9 of 9.

#include "shell/ModulePage.h"

class TFormPlan9 : public TModulePage {
public:
    TFormPlan9();
};

extern TFormPlan9* FormPlan9;
