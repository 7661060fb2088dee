#pragma once
// Jour et nuit, page 5 of 11.

#include "shell/ModulePage.h"

class TFormJour5 : public TModulePage {
public:
    TFormJour5();
};

extern TFormJour5* FormJour5;
