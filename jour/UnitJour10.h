#pragma once
// Jour et nuit, page 10 of 11.

#include "shell/ModulePage.h"

class TFormJour10 : public TModulePage {
public:
    TFormJour10();
};

extern TFormJour10* FormJour10;
