#pragma once
// How the texts of buttons, radio items and check boxes stand in their boxes: shared by the
// controls that fit those texts.

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>

// The text of a button or an item as it is drawn: a single '&' marks the mnemonic and is not
// shown.
QString shownCaption(const QString& caption);

// The box a radio item's or check box's text has beside its mark, as the course style lays it
// out for a font: the mark is sized to the text, with a narrow gap after it.
QRectF besideMark(const QRect& item, const QFont& font);
