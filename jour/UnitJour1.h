#pragma once
// Jour et nuit, page 1 of 11.

#include "shell/ModulePage.h"

class TFormJour1 : public TModulePage {
public:
    TFormJour1();

    TMemo* Memo2;
};

extern TFormJour1* FormJour1;
