#pragma once
// Lune, page 4 of 9.

#include "shell/ModulePage.h"

class TFormLune4 : public TModulePage {
public:
    TFormLune4();
};

extern TFormLune4* FormLune4;
