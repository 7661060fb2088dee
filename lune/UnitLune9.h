#pragma once
// Lune, page 9 of 9: the solar eclipse, its kinds and the true scale; the end of the module.

#include "shell/ModulePage.h"

class TFormLune9 : public TModulePage {
public:
    explicit TFormLune9(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TMemo* Memo1;
    TMemo* Memo2;
    TLabel* Label2;

    void FormShow() override;
    void PaintBox1Paint();
};

extern TFormLune9* FormLune9;
