#pragma once
// Soleil, page 5 of 10.

#include "shell/ModulePage.h"

class TFormSol5 : public TModulePage {
public:
    TFormSol5();

    void FormShow() override;
};

extern TFormSol5* FormSol5;
