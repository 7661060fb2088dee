#include "FastPresenter.h"
#include "ImageReserve.h"
#include "ScreenBlit.h"
#include "forms/Form.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

TFastPresenter::~TFastPresenter() { dropScreenCopy(); }

void TFastPresenter::pageShown()
{
    // The page is painted whole when it appears; the copy that later changes are looked for
    // against is made when it has been.
    dropScreenCopy();
    unshown_ = QRect();
    painted_ = false;
}

void TFastPresenter::pageHidden()
{
    dropScreenCopy();
    unshown_ = QRect();
}

void TFastPresenter::drawingChanged(const QRect& area)
{
    // What changed is looked for once the handlers are done, as the window is about to paint.
    unshown_ |= area & QRect(0, 0, TForm::PageWidth, TForm::PageHeight);
    if (!bringPosted_) {
        bringPosted_ = true;
        QCoreApplication::postEvent(page_.window(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

void TFastPresenter::settled()
{
    // From the first paint on, the screen holds the drawing as it then stood: later changes are
    // looked for against a copy of it, made here rather than before the page reaches the
    // screen. Where the drawing has changed since, the change brings it to the screen whole
    // and makes the copy then.
    if (onScreen_.isNull() && painted_ && page_.Canvas.live() && unshown_.isEmpty())
        takeScreenCopy();
}

QRect TFastPresenter::screenRectOf(const QRect& pageRect) const
{
    // The screen rectangle that covers every scaled pixel of the page rectangle.
    int x1 = int(std::floor(pageRect.left() * page_.scale()));
    int y1 = int(std::floor(pageRect.top() * page_.scale()));
    int x2 = int(std::ceil((pageRect.right() + 1) * page_.scale()));
    int y2 = int(std::ceil((pageRect.bottom() + 1) * page_.scale()));
    return QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(-1, -1, 1, 1);
}

namespace {

// The copy of the drawing a page hands back when it is hidden, for the next page shown: the
// next copy then costs one pass over the pixels, not fresh pages from the system on the first
// tick of the next animation.
TImageReserve& screenCopies()
{
    static TImageReserve copies;
    return copies;
}

} // namespace

void TFastPresenter::takeScreenCopy()
{
    const QImage& drawing = page_.Canvas.image();
    onScreen_ = screenCopies().take(drawing.size(), drawing.format(), drawing.bytesPerLine());
    if (onScreen_.isNull())
        onScreen_ = drawing.copy();
    else
        std::memcpy(onScreen_.bits(), drawing.constBits(), size_t(drawing.sizeInBytes()));
}

void TFastPresenter::dropScreenCopy()
{
    if (!onScreen_.isNull())
        screenCopies().giveBack(std::move(onScreen_));
    onScreen_ = QImage();
}

void TFastPresenter::bringChanges()
{
    bringPosted_ = false;
    const QRect area = unshown_;
    unshown_ = QRect();
    if (area.isEmpty() || !page_.Canvas.live())
        return;
    const QImage& drawing = page_.Canvas.image();
    if (onScreen_.isNull()) {
        // No copy yet: the whole area drawn on goes to the screen. Once the page has been
        // painted, the copy is made, as the screen will show it after this update.
        page_.update(screenRectOf(area));
        if (painted_)
            takeScreenCopy();
        return;
    }
    // A band of changed rows: the copy takes it, and the screen is asked for it.
    const auto bring = [&](int left, int right, int top, int bottom) {
        for (int y = top; y <= bottom; ++y) {
            std::copy(reinterpret_cast<const quint32*>(drawing.constScanLine(y)) + left,
                reinterpret_cast<const quint32*>(drawing.constScanLine(y)) + right + 1,
                reinterpret_cast<quint32*>(onScreen_.scanLine(y)) + left);
        }
        page_.update(screenRectOf(QRect(QPoint(left, top), QPoint(right, bottom))));
    };
    // Rows that changed, gathered in bands of consecutive rows, each as wide as its changes.
    int bandTop = -1, bandLeft = 0, bandRight = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* now = reinterpret_cast<const quint32*>(drawing.constScanLine(y));
        const auto* shown = reinterpret_cast<const quint32*>(onScreen_.constScanLine(y));
        int left = area.left();
        int right = area.right();
        // Most rows of a redrawn area are unchanged: a whole-row comparison settles them, and
        // the ends of a changed row are skipped eight pixels at a time.
        if (std::memcmp(now + left, shown + left, size_t(right - left + 1) * sizeof(quint32)) == 0) {
            left = right + 1;
        } else {
            constexpr int block = 8;
            while (right - left + 1 >= block && std::memcmp(now + left, shown + left, block * sizeof(quint32)) == 0)
                left += block;
            while (now[left] == shown[left])
                ++left;
            while (right - left + 1 >= block && std::memcmp(now + right - block + 1, shown + right - block + 1, block * sizeof(quint32)) == 0)
                right -= block;
            while (now[right] == shown[right])
                --right;
        }
        if (left > right) {
            if (bandTop >= 0)
                bring(bandLeft, bandRight, bandTop, y - 1);
            bandTop = -1;
        } else if (bandTop < 0) {
            bandTop = y;
            bandLeft = left;
            bandRight = right;
        } else {
            bandLeft = std::min(bandLeft, left);
            bandRight = std::max(bandRight, right);
        }
    }
    if (bandTop >= 0)
        bring(bandLeft, bandRight, bandTop, area.bottom());
}

void TFastPresenter::paint(QPainter& painter, const QRegion& exposed)
{
    painted_ = true;
    const qreal scale = page_.scale();
    // Each exposed rectangle is scaled onto the window's back buffer by the blit of our own
    // where the painter paints on a plain image at a whole device-pixel ratio, as the plain
    // presenter draws it otherwise.
    for (const QRect& dirty : exposed) {
        if (!scaleOntoScreenImage(painter, page_.Canvas.image(), dirty, scale))
            TPlainPresenter::drawScaled(painter, page_, dirty);
    }
}
