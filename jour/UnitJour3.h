#pragma once
// Jour et nuit, page 3 of 11.

#include "shell/ModulePage.h"

class TFormJour3 : public TModulePage {
public:
    TFormJour3();
};

extern TFormJour3* FormJour3;
