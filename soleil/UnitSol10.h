#pragma once
// Soleil, page 10 of 10.

#include "shell/ModulePage.h"

class TFormSol10 : public TModulePage {
public:
    TFormSol10();
};

extern TFormSol10* FormSol10;
