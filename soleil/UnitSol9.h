#pragma once
// Soleil, page 9 of 10.

#include "shell/ModulePage.h"

class TFormSol9 : public TModulePage {
public:
    TFormSol9();
};

extern TFormSol9* FormSol9;
