#pragma once
// Lune, page 3 of 9.

#include "shell/ModulePage.h"

class TFormLune3 : public TModulePage {
public:
    TFormLune3();
};

extern TFormLune3* FormLune3;
