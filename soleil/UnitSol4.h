#pragma once
// Soleil, page 4 of 10.

#include "shell/ModulePage.h"

class TFormSol4 : public TModulePage {
public:
    TFormSol4();
};

extern TFormSol4* FormSol4;
