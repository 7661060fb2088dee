#include "Control.h"
#include "Announcer.h"
#include "Form.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <cmath>

#if defined(VELUNDRA_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace {

// The family fontconfig gives for one that is not installed, as Qt asks it for the fallbacks
// of an upright font (its first fallback is the family of fontconfig's best match); empty
// where fontconfig is not there to ask.
QString fallbackFamily(const QString& name)
{
#if defined(VELUNDRA_HAVE_FONTCONFIG)
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    QString family;
    FcResult result = FcResultMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* value = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch)
            family = QString::fromUtf8(reinterpret_cast<const char*>(value));
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
#else
    Q_UNUSED(name);
    return QString();
#endif
}

// The family a page's font is asked for by. The pages name the families of the desktop they
// were laid out on; where one is not installed, Qt asks the system for a list of fallbacks at
// each new size and style, the dearest step of loading a font. The family's metric-compatible
// substitute, when it is installed, is asked for straight away instead: it is the one those
// fallbacks lead to, and it keeps the widths the pages were laid out for. A family with no
// such substitute (the menu's title face) is asked for by the family those fallbacks begin
// with, which fontconfig gives for one match rather than a list of them all.
const QString& installedFamily(const QString& name)
{
    static QHash<QString, QString> chosen;
    if (auto found = chosen.constFind(name); found != chosen.constEnd())
        return *found;
    static const QHash<QString, QString> substitutes {
        { QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif") },
        { QStringLiteral("Arial"), QStringLiteral("Liberation Sans") },
        { QStringLiteral("Courier New"), QStringLiteral("Liberation Mono") },
    };
    QString family = name;
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(name, Qt::CaseInsensitive)) {
        const QString substitute = substitutes.value(name);
        if (!substitute.isEmpty() && installed.contains(substitute, Qt::CaseInsensitive))
            family = substitute;
        else if (const QString fallback = substitute.isEmpty() ? fallbackFamily(name) : QString();
                 !fallback.isEmpty() && installed.contains(fallback, Qt::CaseInsensitive))
            family = fallback;
    }
    return *chosen.insert(name, family);
}

// The text of a button or an item as it is drawn: a single '&' marks the mnemonic and is not

} // namespace

int scaledLength(int v, qreal s) { return int(std::lround(v * s)); }

QRect scaledRect(const QRect& r, qreal s)
{
    int x1 = scaledLength(r.x(), s);
    int y1 = scaledLength(r.y(), s);
    return QRect(x1, y1, scaledLength(r.x() + r.width(), s) - x1, scaledLength(r.y() + r.height(), s) - y1);
}

QFont TFont::toQFont(qreal scale) const
{
    // Each family's font is made once and copied: the copies, and the fonts the controls are
    // given at every scale, share its list of families instead of each making its own.
    static QHash<QString, QFont> families;
    auto family = families.constFind(name);
    if (family == families.constEnd())
        family = families.insert(name, QFont(installedFamily(name)));
    QFont f = *family;
    // Rounded down, so that at no scale is a text wider than its box was laid out for.
    f.setPixelSize(std::max(1, int(std::floor(height * scale + 1e-9))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

TControl::TControl(TForm* form, QWidget* self, const QRect& bounds)
    : form_(form)
    , widget_(self)
    , bounds_(bounds)
    , font_(form->Font)
{
}

TControl::~TControl() { form_->removeControl(this); }

void TControl::attach()
{
    if (fitsLater())
        fitPending_ = true;
    else
        refit();
    form_->addControl(this);
}

void TControl::setBounds(const QRect& r)
{
    bounds_ = r;
    fitAgain(true);
}

void TControl::setFont(const TFont& f)
{
    font_ = f;
    fitAgain(true);
}

void TControl::fitPending(const std::vector<TControl*>& controls)
{
    for (TControl* c : controls) {
        if (!c->fitPending_)
            continue;
        c->fitPending_ = false;
        c->refit();
        c->applyScale(c->form_->scale());
    }
}

bool TControl::fitsLater() const { return fitsOnceBuilt() && form_->building(); }

void TControl::fitAgain(bool box)
{
    if (fitsLater()) {
        fitPending_ = true;
        return;
    }
    refit();
    if (box)
        applyScale(form_->scale());
    else
        applyFont(form_->scale());
}

QFont TControl::designFont(int height, int stretch) const { return TextFit::sized(font_.toQFont(1.0), height, stretch); }

void TControl::refit()
{
    fit_ = TextFit::choose(font_.height, [this](int h, int stretch) { return textFits(designFont(h, stretch), 1.0); });
}

QFont TControl::scaledFont(qreal scale) const
{
    // Rounded down, as the font's own size is, so that no text is wider than it was fitted for.
    const int px = std::max(1, int(std::floor(fit_.height * scale + 1e-9)));
    const QFont f = TextFit::sized(font_.toQFont(scale), px, fit_.stretch);
    if (scale == 1.0 || !fit_.fits)
        return f;
    return TextFit::atScale(f, fit_.stretch, [&](const QFont& candidate) { return textFits(candidate, scale); });
}

void TControl::setFontColor(TColor c)
{
    font_.color = c;
    if (fitPending_)
        return;
    applyFont(form_->scale());
}

void TControl::applyScale(qreal scale)
{
    applyFont(scale);
    widget_->setGeometry(scaledRect(bounds_, scale));
}

void TControl::applyFont(qreal scale)
{
    widget_->setFont(scaledFont(scale));
    // Labels and groups draw their text in the window-text colour, edits in the text colour.
    applyFontColor({ QPalette::WindowText, QPalette::Text });
}

void TControl::applyFontColor(std::initializer_list<QPalette::ColorRole> roles)
{
    // Changing a palette reaches every child widget: it is set only when it really changes.
    const QColor colour = toQColor(font_.color);
    QPalette pal = widget_->palette();
    bool same = true;
    for (QPalette::ColorRole role : roles) {
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            if (pal.color(group, role) != colour || !pal.isBrushSet(group, role)) {
                pal.setColor(group, role, colour);
                same = false;
            }
        }
    }
    if (!same)
        widget_->setPalette(pal);
}

void TControl::fillBackground(TColor c)
{
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    widget_->setPalette(pal);
    widget_->setAutoFillBackground(true);
}

void TControl::moveFocusOut()
{
    // Qt would slide the focus onto the next control; the page takes it back instead, so that
    // a second Enter presses nothing.
    QWidget* fw = widget_->window()->focusWidget();
    if (fw && (fw == widget_ || widget_->isAncestorOf(fw))) {
        form_->DefocusControl();
        if (widget_->window()->focusWidget() == fw)
            fw->clearFocus();
    }
}

void TControl::changeVisible(bool on, const std::function<void(bool)>& base)
{
    bool was = !widget_->isHidden();
    if (!on)
        moveFocusOut();
    base(on);
    if (paintsOnCanvas() && was != on)
        form_->invalidate(bounds_);
    // A control revealed on a shown page is told to a screen reader, if one listens.
    if (on && !was)
        Announcer::controlRevealed(this);
}

void TControl::nameChanged()
{
    if (paintsOnCanvas() || paintsOnScreen())
        Announcer::drawingRenamed(this);
}

void TControl::SetEnabled(bool on)
{
    if (!on)
        moveFocusOut();
    widget_->setEnabled(on);
}

void TControl::SetFocus()
{
    if (!form_->Visible() || !form_->Enabled())
        return;
    if (widget_->isHidden() || widget_->testAttribute(Qt::WA_ForceDisabled))
        return;
    focusTarget()->setFocus(Qt::OtherFocusReason);
}
