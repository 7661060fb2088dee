#pragma once
// Soleil, page 6 of 10.

#include "shell/ModulePage.h"

class TFormSol6 : public TModulePage {
public:
    TFormSol6();

    void FormShow() override;
};

extern TFormSol6* FormSol6;
