#pragma once
// Jour et nuit, page 4 of 11.

#include "shell/ModulePage.h"

class TFormJour4 : public TModulePage {
public:
    TFormJour4();
};

extern TFormJour4* FormJour4;
