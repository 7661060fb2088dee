#pragma once
// Jour et nuit, page 6 of 11.

#include "shell/ModulePage.h"

class TFormJour6 : public TModulePage {
public:
    TFormJour6();
};

extern TFormJour6* FormJour6;
