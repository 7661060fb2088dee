#pragma once
// Jour et nuit, page 8 of 11.

#include "shell/ModulePage.h"

class TFormJour8 : public TModulePage {
public:
    TFormJour8();
};

extern TFormJour8* FormJour8;
