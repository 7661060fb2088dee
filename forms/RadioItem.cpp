/*
 * Hit-tests a radio item against its full widget rectangle.
 */
#include "RadioItem.h"

// Both pos and rect() are in the item's own coordinates.
bool TRadioItem::hitButton(const QPoint& pos) const { return rect().contains(pos); }
