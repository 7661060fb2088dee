/*
 * Shows a caption either fitted to a fixed box or in a box that grows with its text. Changes to
 * the caption, the alignment or auto-sizing ask the base class to fit the label again. applyScale
 * sets the font first, because an auto-sized label is measured in it.
 */
#include "Label.h"
#include "Announcer.h"
#include "Form.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>

// Either side at zero is enough for isEmpty(): a 120x0 box is auto-sized too.
TLabel::TLabel(TForm* form, const QRect& bounds, const QString& caption)
    : TWidgetControl(form, form, bounds, caption)
    , autoSize_(bounds.size().isEmpty())
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    setMargin(0);
    setIndent(0);
    attach();
}

void TLabel::setCaption(const QString& caption)
{
    // Compared before setText, after which text() would already be the new caption.
    const bool changed = caption != text();
    setText(caption);
    fitAgain(autoSize_);
    if (changed)
        Announcer::captionWritten(this);
}

bool TLabel::textFits(const QFont& font, qreal scale) const
{
    // An auto-sized label is as large as its text.
    if (autoSize_)
        return true;
    return TextFit::fitsArea(font, text(), QRectF(QPointF(0, 0), QSizeF(scaledRect(bounds_, scale).size())), alignment());
}

void TLabel::setAlignment(Qt::Alignment a)
{
    QLabel::setAlignment(a);
    fitAgain(false);
}

void TLabel::setColor(TColor c) { fillBackground(c); }

void TLabel::setTransparent() { setAutoFillBackground(false); }

void TLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    fitAgain(true);
}

void TLabel::applyScale(qreal scale)
{
    applyFont(scale);
    if (!autoSize_) {
        widget_->setGeometry(scaledRect(bounds_, scale));
        return;
    }
    // An auto-sized label is as large as its text at the current scale.
    QFontMetrics fm(QLabel::font());
    // An empty caption is measured as a space, which keeps the label one line high.
    QSize real = fm.size(0, text().isEmpty() ? QStringLiteral(" ") : text());
    // Wide enough for the ink too, which can reach a pixel past the rounded advance.
    for (const QString& l : text().split(QLatin1Char('\n')))
        real.setWidth(std::max(real.width(), int(std::ceil(TextFit::lineBox(QLabel::font(), l).right()))));
    widget_->setGeometry(scaledLength(bounds_.x(), scale), scaledLength(bounds_.y(), scale), real.width(), real.height());
    // The size goes back to page pixels, rounded up: 100 screen pixels at a scale of 1.5 make 67.
    bounds_.setSize(QSize(int(std::ceil(real.width() / scale)), int(std::ceil(real.height() / scale))));
}

void TLabel::mousePressEvent(QMouseEvent* e) { e->accept(); }
