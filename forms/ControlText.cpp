/*
 * Works out the caption as drawn and the room it has beside a mark.
 */
#include "ControlText.h"

#include <algorithm>

QString shownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after '&' is kept, even another '&', and a final '&' stays: "A&&B&" shows
        // "A&B&".
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown.append(caption.at(i));
    }
    return shown;
}


QRectF besideMark(const QRect& item, const QFont& font)
{
    const int px = font.pixelSize();
    const int mark = std::max(9, px * 13 / 16);
    const int gap = std::max(2, px / 4);
    // At 16 px the mark is 13 and the gap 4: the text starts 16 in and loses 17 of width.
    return QRectF(item.x() + mark - 1 + gap, item.y(), item.width() - mark - gap, item.height());
}
