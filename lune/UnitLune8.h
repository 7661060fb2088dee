#pragma once
// Lune, page 8 of 9.

#include "shell/ModulePage.h"

class TFormLune8 : public TModulePage {
public:
    TFormLune8();
};

extern TFormLune8* FormLune8;
