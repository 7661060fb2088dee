#pragma once
// Jour et nuit, page 11 of 11.

#include "shell/ModulePage.h"

class TFormJour11 : public TModulePage {
public:
    TFormJour11();
};

extern TFormJour11* FormJour11;
