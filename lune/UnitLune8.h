#pragma once
// Lune, page 8 of 9: the Earth's cone of shadow and lunar eclipses, then the penumbra.

#include "shell/ModulePage.h"

class TFormLune8 : public TModulePage {
public:
    explicit TFormLune8(const TPagePlace& place);

    TPaintBox* PaintBox1;
    TMemo* Memo1;
    TMemo* Memo2;
    TButton* Button1;
    TMemo* Memo3;

    void FormShow() override;
    void PaintBox1Paint();
    void Button1Click();

private:
    // The sky, the Earth, the Moon below the cone, the Sun's half-disc and the two edges of
    // the cone of shadow: what both pictures of the page start from.
    void Rayons();
    // The Earth's half turned away from the Sun, in black.
    void Nuit();
};

extern TFormLune8* FormLune8;
