#pragma once
// Planètes, page 8 of 9.

#include "shell/ModulePage.h"

class TFormPlan8 : public TModulePage {
public:
    TFormPlan8();

    void FormShow() override;
};

extern TFormPlan8* FormPlan8;
