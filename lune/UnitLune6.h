#pragma once
// Lune, page 6 of 9.

#include "shell/ModulePage.h"

class TFormLune6 : public TModulePage {
public:
    TFormLune6();
};

extern TFormLune6* FormLune6;
