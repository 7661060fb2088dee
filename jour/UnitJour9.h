#pragma once
// Jour et nuit, page 9 of 11.

#include "shell/ModulePage.h"

class TFormJour9 : public TModulePage {
public:
    TFormJour9();
};

extern TFormJour9* FormJour9;
