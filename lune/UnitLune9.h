#pragma once
// Lune, page 9 of 9.

#include "shell/ModulePage.h"

class TFormLune9 : public TModulePage {
public:
    TFormLune9();

    void FormShow() override;
};

extern TFormLune9* FormLune9;
