#pragma once
// Jour et nuit, page 2 of 11.

#include "shell/ModulePage.h"

class TFormJour2 : public TModulePage {
public:
    TFormJour2();
};

extern TFormJour2* FormJour2;
