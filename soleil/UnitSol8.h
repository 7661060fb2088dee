#pragma once
// Soleil, page 8 of 10.

#include "shell/ModulePage.h"

class TFormSol8 : public TModulePage {
public:
    TFormSol8();
};

extern TFormSol8* FormSol8;
