#pragma once
// Lune, page 5 of 9.

#include "shell/ModulePage.h"

class TFormLune5 : public TModulePage {
public:
    TFormLune5();
};

extern TFormLune5* FormLune5;
