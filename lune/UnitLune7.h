#pragma once
// Lune, page 7 of 9.

#include "shell/ModulePage.h"

class TFormLune7 : public TModulePage {
public:
    TFormLune7();
};

extern TFormLune7* FormLune7;
