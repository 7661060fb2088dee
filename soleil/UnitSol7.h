#pragma once
// Soleil, page 7 of 10.

#include "shell/ModulePage.h"

class TFormSol7 : public TModulePage {
public:
    TFormSol7();
};

extern TFormSol7* FormSol7;
