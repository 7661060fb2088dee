/*
 * Scales a button's picture down to the size asked for, gives it the style's look for the mode,
 * and keeps the latest results. Painting and Qt's scaled-pixmap request both end in pixmap(), so
 * they share one list of kept looks. The icon's state plays no part in the result.
 */
#include "GlyphEngine.h"
#include "fast/Tuning.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

QSize TGlyphEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    QSize fit = picture_.size();
    // A 64x32 picture asked for at 32x32 gives 32x16; one already small enough keeps its size.
    if (fit.width() > size.width() || fit.height() > size.height())
        fit.scale(size, Qt::KeepAspectRatio);
    return fit;
}

QPixmap TGlyphEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const QSize fit = actualSize(size, mode, state);
    // The fitted size is the key, so requests of 100x40 and 50x50 for a 32x32 picture find the
    // same entry.
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->size == fit && it->mode == mode) {
            // The last one used goes first, and the oldest is the one dropped.
            std::rotate(kept_.begin(), it, it + 1);
            return kept_.front().pixmap;
        }
    }
    QPixmap pm = fit == picture_.size() ? picture_ : picture_.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        if (!generated.isNull())
            pm = generated;
    }
    if (!Tuning::enabled())
        return pm;
    if (kept_.size() == KeptSizes)
        kept_.pop_back();
    kept_.insert(kept_.begin(), { fit, mode, pm });
    return pm;
}

void TGlyphEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // The rectangle is in points: 20x20 at a ratio of 2 asks for 40x40 device pixels.
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
}

void TGlyphEngine::virtual_hook(int id, void* data)
{
    // A screen with more than one device pixel to the point asks for its size in device
    // pixels.
    if (id == QIconEngine::ScaledPixmapHook) {
        auto* arg = static_cast<QIconEngine::ScaledPixmapArgument*>(data);
        arg->pixmap = pixmap(arg->size, arg->mode, arg->state);
        return;
    }
    QIconEngine::virtual_hook(id, data);
}
