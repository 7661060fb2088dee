#include "Presenter.h"
#include "Form.h"
#include "fast/FastPresenter.h"
#include "fast/Tuning.h"

#include <QPaintEngine>

#include <algorithm>
#include <cmath>

std::unique_ptr<TPresenter> TPresenter::make(TForm& page)
{
    if (Tuning::enabled())
        return std::make_unique<TFastPresenter>(page);
    return std::make_unique<TPlainPresenter>(page);
}

void TPlainPresenter::drawingChanged(const QRect&) { page_.update(); }

void TPlainPresenter::paint(QPainter& painter, const QRegion& exposed)
{
    // One exposed rectangle at a time: under a clip of one rectangle the painter scales the
    // page with its plain scaling blit, instead of its general path.
    for (const QRect& area : exposed) {
        if (!drawByCentres(painter, page_.Canvas.image(), area, page_.scale()))
            drawScaled(painter, page_, area);
    }
}

TScreenImage screenImageOf(QPainter& painter, const QImage& page)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || page.format() != QImage::Format_RGB32)
        return {};
    auto* target = static_cast<QImage*>(device);
    const QImage::Format f = target->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return {};
    const QTransform& t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() != std::round(t.m11()) || t.m11() < 1
        || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
        return {};
    return { target, int(t.m11()) };
}

bool TPlainPresenter::drawByCentres(QPainter& painter, const QImage& page, const QRect& area, qreal scale)
{
    const TScreenImage screen = screenImageOf(painter, page);
    if (!screen.image)
        return false;
    const QTransform& t = painter.deviceTransform();
    // Device coordinates relative to the page's top left corner, and device pixels per page
    // pixel.
    const int ox = int(t.dx()), oy = int(t.dy());
    const qreal k = scale * screen.ratio;
    const QRect onDevice = QRect(ox + area.x() * screen.ratio, oy + area.y() * screen.ratio, area.width() * screen.ratio,
        area.height() * screen.ratio)
                               .intersected(screen.image->rect());
    // The page on screen is its scaled size rounded to whole pixels: where that rounds up, the
    // last device column and row (their centres just past the page) show its last pixels.
    for (int y = onDevice.top(); y <= onDevice.bottom(); ++y) {
        const int sy = std::min(page.height() - 1, int(std::floor((y - oy + 0.5) / k)));
        if (sy < 0)
            break;
        const auto* in = reinterpret_cast<const quint32*>(page.constScanLine(sy));
        auto* out = reinterpret_cast<quint32*>(screen.image->scanLine(y));
        for (int x = onDevice.left(); x <= onDevice.right(); ++x) {
            const int sx = std::min(page.width() - 1, int(std::floor((x - ox + 0.5) / k)));
            if (sx < 0)
                break;
            out[x] = in[sx];
        }
    }
    return true;
}

void TPlainPresenter::drawScaled(QPainter& painter, const TForm& page, const QRect& area)
{
    // The page pixels under the area, each drawn as a sharp block.
    const qreal scale = page.scale();
    int px1 = std::max(0, int(std::floor(area.left() / scale)));
    int py1 = std::max(0, int(std::floor(area.top() / scale)));
    int px2 = std::min(TForm::PageWidth, int(std::ceil((area.right() + 1) / scale)) + 1);
    int py2 = std::min(TForm::PageHeight, int(std::ceil((area.bottom() + 1) / scale)) + 1);
    if (px2 <= px1 || py2 <= py1)
        return;
    QRect source(px1, py1, px2 - px1, py2 - py1);
    QRectF target(px1 * scale, py1 * scale, source.width() * scale, source.height() * scale);
    // The page's last pixels reach the widget's edges, which its rounded size may put half
    // a pixel further.
    if (px2 == TForm::PageWidth)
        target.setRight(std::max<qreal>(target.right(), page.width()));
    if (py2 == TForm::PageHeight)
        target.setBottom(std::max<qreal>(target.bottom(), page.height()));
    painter.setClipRect(area);
    painter.drawImage(target, page.Canvas.image(), source);
}
