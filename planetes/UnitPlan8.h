#pragma once
// Planètes, page 8 of 9: the ancients' explanation, the deferent and the epicycle.

#include "shell/ModulePage.h"

class TFormPlan8 : public TModulePage {
public:
    explicit TFormPlan8(const TPagePlace& place);

    TMemo* Memo1;

    void FormShow() override;
};

extern TFormPlan8* FormPlan8;
