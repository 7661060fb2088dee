#include "Button.h"
#include "ControlText.h"
#include "Form.h"
#include "GlyphEngine.h"

#include <QKeyEvent>
#include <QPainter>

TButton::TButton(TForm* form, const QRect& bounds, const QString& caption, THandler handler)
    : TWidgetControl(form, form, bounds, caption)
    , onClick(std::move(handler))
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(this, &QPushButton::clicked, [this] {
        if (onClick)
            onClick();
    });
    attach();
}

void TButton::setCaption(const QString& caption)
{
    setText(caption);
    setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    fitAgain(false);
}

bool TButton::textFits(const QFont& font, qreal scale) const
{
    // The style draws the caption inside the button's frame, beside its glyph if it has one.
    constexpr int frame = 2;
    constexpr int iconGap = 4;
    QRectF area = QRectF(scaledRect(bounds_, scale)).adjusted(frame, frame, -frame, -frame);
    if (!icon().isNull())
        area.setWidth(area.width() - scaledLength(16, scale) - iconGap);
    return TextFit::fitsArea(font, shownCaption(text()), area, Qt::AlignVCenter);
}

void TButton::setHandCursor(bool on) { setCursor(on ? Qt::PointingHandCursor : Qt::ArrowCursor); }

void TButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A held key must not press the button again and again.
        if (!e->isAutoRepeat())
            click();
        e->accept();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void TButton::applyFont(qreal scale)
{
    widget_->setFont(scaledFont(scale));
    applyFontColor({ QPalette::ButtonText });
    setIconSize(QSize(scaledLength(16, scale), scaledLength(16, scale)));
}

namespace {

// The glyphs of the bitmap buttons, drawn once: a cross for closing, a tick for OK. Drawing
// them spares loading the style's pictures, and they look alike on every desktop.
QIcon glyph(TBitBtnKind kind)
{
    static QIcon glyphs[2];
    QIcon& icon = glyphs[kind == bkClose ? 0 : 1];
    if (icon.isNull()) {
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        if (kind == bkClose) {
            p.setPen(QPen(QColor(160, 0, 0), 9, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(16, 16, 48, 48);
            p.drawLine(48, 16, 16, 48);
        } else {
            p.setPen(QPen(QColor(0, 128, 0), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygon({ QPoint(12, 34), QPoint(27, 49), QPoint(52, 17) }));
        }
        p.end();
        icon = QIcon(new TGlyphEngine(pixmap));
    }
    return icon;
}


} // namespace

TBitBtn::TBitBtn(TForm* form, const QRect& bounds, TBitBtnKind kind, const QString& caption, THandler handler)
    : TButton(form, bounds, caption.isEmpty() ? (kind == bkClose ? QStringLiteral("&Fermer") : QStringLiteral("OK")) : caption,
          std::move(handler))
    , kind_(kind)
{
    setIcon(glyph(kind));
    // The caption now has the glyph beside it.
    fitAgain(false);
    if (kind == bkClose) {
        QObject::connect(this, &QPushButton::clicked, [this] { form_->Close(); });
    }
}
