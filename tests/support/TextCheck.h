#pragma once
// Whether every text a page shows stands whole in its box: nothing cut at the side or the
// bottom, no row of a memo scrolled out of sight or wrapped onto more rows than it was fitted
// with, no row of text under a control that lies above it. It reads the widgets as they stand
// at the page's current scale, through the style's own geometry, independently of how the
// controls fitted their texts. A memo the pupil has typed in is left aside: what the pupil
// types may run past its box.

#include <QStringList>

class TForm;

// One line per text that does not fit: the page, the control, the text and what is wrong.
// Empty when every shown text fits. Hidden controls are left aside.
QStringList TextsThatDoNotFit(TForm* page);

// One line per text whose font had to be condensed or made smaller to fit, with how far.
QStringList AdaptedTexts(TForm* page);
