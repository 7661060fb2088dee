#pragma once
// The picture the two eclipse pages draw on, in page pixels of their 350 x 250 canvas: the
// aqua sky, the blue Earth of radius 20 about (200, 140), the white Moon where the page puts
// it, and the Sun's right half standing on the left edge, its light coming to the right.

#include "forms/Canvas.h"

// The Moon's disc as Ellipse takes it: the corners of its box.
struct BoiteLune {
    int x1;
    int y1;
    int x2;
    int y2;
};

// The sky, the Earth, the Moon and the Sun's half-disc. The sky's outline keeps whatever pen
// the last drawing left. The pen is left solid yellow, the brush solid yellow.
void CielEclipse(TCanvas& canvas, const BoiteLune& lune);

// The Earth's half turned away from the Sun, filled black up to its vertical diameter. The pen
// and the brush are left black.
void NuitTerre(TCanvas& canvas);
