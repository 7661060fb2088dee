#pragma once
// Jour et nuit, page 7 of 11.

#include "shell/ModulePage.h"

class TFormJour7 : public TModulePage {
public:
    TFormJour7();
};

extern TFormJour7* FormJour7;
