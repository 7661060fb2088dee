#include "Form.h"
#include "Announcer.h"
#include "Application.h"
#include "Looks.h"
#include "fast/MemoryReturn.h"

#include <cstring>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>


TForm::TForm(const QString& caption, TWindowKind kind)
    : Canvas(false)
    , caption_(caption)
    , kind_(kind)
{
    window_ = kind == wkCourse ? TPageWindow::course() : new TPageWindow(wkDialog);
    setParent(window_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(caption);
    QWidget::setVisible(false);
    // Made with the page, among what lasts as long as it: made at the page's first settling,
    // it would lie among that moment's passing blocks and keep their heap pages from going back.
    looks_ = new TPreparedLooks(this);
    Canvas.onChanged = [this](const QRect& r) { showCanvasChange(r); };
    window_->addPage(this);
}

TForm::~TForm()
{
    // The controls go first, while the list they leave still exists.
    while (!controls_.empty())
        delete controls_.back()->widget();
    dropScreenCopy();
    window_->removePage(this);
    if (Application)
        Application->forget(this);
}

void TForm::Show()
{
    if (visible_)
        return;
    // A screen reader hears the page, as it stands once its show handler has run, before the
    // control its focus lands on.
    const Announcer::PageOpening opening(this);
    visible_ = true;
    if (scalePending_)
        applyScale(scale_);
    Canvas.allocate(color_);
    // The page is painted whole when it appears; the copy that later changes are looked for
    // against is made when it has been.
    dropScreenCopy();
    unshown_ = QRect();
    paintedSinceShow_ = false;
    pointer_ = pointerStart_;
    pointerShown_ = false;
    QWidget::setVisible(true);
    raise();
    window_->pageShown(this);
    // The page itself holds the focus until a control takes it, so that the window never
    // hands it to the first button of its own accord.
    if (enabled_)
        setFocus(Qt::OtherFocusReason);
    beforeShow();
    FormShow();
    invalidateAll();
}

void TForm::settleAfterFirstPaint()
{
    if (!visible_)
        return;
    // From the first paint on, the screen holds the drawing as it then stood: later changes are
    // looked for against a copy of it, made here rather than before the page reaches the
    // screen. Where the drawing has changed since, the change brings it to the screen whole
    // and makes the copy then.
    if (onScreen_.isNull() && paintedSinceShow_ && Canvas.live() && unshown_.isEmpty() && pending_.isEmpty())
        takeScreenCopy();
    prepareHiddenControls();
}

void TForm::prepareHiddenControls()
{
    // The first paint of a control at the window's size loads its fonts at that size, lays
    // its text out, shapes and draws its glyphs and fills the style's caches: an animation
    // that reveals a question at its last tick paid all that within the tick. Each hidden
    // control is painted here instead, as it will look once revealed (enabled), and its look
    // is kept for the first paint after the reveal. Pictures draw theirs ahead; controls
    // whose painting is the page's own code are left alone.
    looks_->clear();
    const TPreparedPaint preparing;
    for (TControl* c : controls_) {
        QWidget* w = c->widget();
        if (!w->isHidden() || w->size().isEmpty())
            continue;
        if (c->paintsOnCanvas() || c->paintsOnScreen()) {
            c->prepareReveal(scale_);
            continue;
        }
        if (auto* memo = dynamic_cast<TMemo*>(c))
            memo->layOutNow();
        // Enabling a control for a moment is told to a screen reader, if one listens: for its
        // pupil a disabled control is painted as it stands, and paints itself when revealed.
        const bool enableForLook = !c->Enabled() && !QAccessible::isActive();
        if (enableForLook)
            w->setEnabled(true);
        looks_->keep(w);
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden() && !child->isWindow())
                looks_->keep(child);
        }
        if (enableForLook)
            w->setEnabled(false);
    }
}

void TForm::Hide()
{
    if (!visible_)
        return;
    visible_ = false;
    pending_ = QRect();
    QWidget::setVisible(false);
    // Only a shown page can be seen: its drawing is made again when it is shown next.
    Canvas.release();
    dropScreenCopy();
    looks_->clear();
    unshown_ = QRect();
    for (TControl* c : controls_)
        c->releaseCaches();
    giveMemoryBackSoon();
    window_->pageHidden(this);
}

void TForm::setFormEnabled(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    if (!on) {
        // Qt would hand the focus of a disabled page to the next widget of the window.
        if (QWidget* fw = window_->focusWidget(); fw && (fw == this || isAncestorOf(fw)))
            fw->clearFocus();
    }
    QWidget::setEnabled(on);
}

void TForm::DefocusControl()
{
    if (visible_ && enabled_)
        setFocus(Qt::OtherFocusReason);
    else if (QWidget* fw = window_->focusWidget(); fw && isAncestorOf(fw))
        fw->clearFocus();
}

void TForm::Close()
{
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    Hide();
}

TControl* TForm::focusedControl() const
{
    QWidget* fw = window_->focusWidget();
    if (!visible_ || !fw || !fw->isVisible())
        return nullptr;
    for (TControl* c : controls_) {
        QWidget* w = c->widget();
        if (fw == w || w->isAncestorOf(fw))
            return c;
    }
    return nullptr;
}

void TForm::addControl(TControl* c)
{
    controls_.push_back(c);
    if (c->watchesCanvas())
        canvasWatchers_.push_back(c);
    c->applyScale(scale_);
}

void TForm::removeControl(TControl* c)
{
    std::erase(controls_, c);
    std::erase(canvasWatchers_, c);
}

void TForm::applyScale(qreal s)
{
    scalePending_ = scalePending_ || s != scale_;
    scale_ = s;
    if (!visible_)
        return;
    scalePending_ = false;
    looks_->clear();
    for (TControl* c : controls_)
        c->applyScale(s);
    update();
}

void TForm::invalidate(const QRect& area)
{
    if (!visible_)
        return;
    QRect r = area.intersected(QRect(0, 0, PageWidth, PageHeight));
    if (r.isEmpty())
        return;
    pending_ = pending_.united(r);
    if (!flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(this, [this] { flushRepaint(); }, Qt::QueuedConnection);
    }
}

void TForm::flushRepaint()
{
    flushQueued_ = false;
    if (!visible_ || pending_.isEmpty()) {
        pending_ = QRect();
        return;
    }
    QRect area = pending_;
    pending_ = QRect();
    repaintArea(area);
}

void TForm::repaintArea(const QRect& area)
{
    ++repaints_;
    Canvas.setClip(area);
    Canvas.fillRect(area, color_);
    FormPaint();
    for (TControl* c : controls_) {
        if (c->paintsOnCanvas() && !c->widget()->isHidden() && c->bounds().intersects(area)) {
            Canvas.setClip(area);
            c->paintOnCanvas();
        }
    }
    Canvas.resetClip();
}

void TForm::showCanvasChange(const QRect& pageRect)
{
    for (TControl* c : canvasWatchers_)
        c->canvasChanged(pageRect);
    if (!visible_ || !Canvas.live())
        return;
    // What changed is looked for once the handlers are done, as the window is about to paint.
    unshown_ |= pageRect & QRect(0, 0, PageWidth, PageHeight);
    if (!bringPosted_) {
        bringPosted_ = true;
        QCoreApplication::postEvent(window(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

QRect TForm::screenRectOf(const QRect& pageRect) const
{
    // The screen rectangle that covers every scaled pixel of the page rectangle.
    int x1 = int(std::floor(pageRect.left() * scale_));
    int y1 = int(std::floor(pageRect.top() * scale_));
    int x2 = int(std::ceil((pageRect.right() + 1) * scale_));
    int y2 = int(std::ceil((pageRect.bottom() + 1) * scale_));
    return QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(-1, -1, 1, 1);
}

namespace {

// The copy of the drawing a page hands back when it is hidden, for the next page shown: its
// memory is already the process's own, so the next copy costs one pass over the pixels instead
// of fresh pages from the system (which made the first tick of every animation the slowest).
QImage& spareScreenCopy()
{
    static QImage spare;
    return spare;
}

// The copies the shown pages hold. A copy is kept in reserve only when no page holds one: the
// help page's copy, given back while the page beneath keeps its own, would only add a second
// page's worth of memory for as long as the course runs.
int screenCopies = 0;

} // namespace

void TForm::takeScreenCopy()
{
    const QImage& drawing = Canvas.image();
    QImage& spare = spareScreenCopy();
    if (onScreen_.isNull())
        ++screenCopies;
    if (!spare.isNull() && spare.size() == drawing.size() && spare.format() == drawing.format()
        && spare.bytesPerLine() == drawing.bytesPerLine()) {
        onScreen_ = std::move(spare);
        spare = QImage();
        std::memcpy(onScreen_.bits(), drawing.constBits(), size_t(drawing.sizeInBytes()));
    } else {
        onScreen_ = drawing.copy();
    }
}

void TForm::dropScreenCopy()
{
    if (onScreen_.isNull())
        return;
    QImage& spare = spareScreenCopy();
    if (--screenCopies == 0 && spare.isNull())
        spare = std::move(onScreen_);
    onScreen_ = QImage();
}

void TForm::bringChangesToScreen()
{
    bringPosted_ = false;
    const QRect area = unshown_;
    unshown_ = QRect();
    if (area.isEmpty() || !Canvas.live())
        return;
    const QImage& drawing = Canvas.image();
    if (onScreen_.isNull()) {
        // No copy yet: the whole area drawn on goes to the screen. Once the page has been
        // painted, the copy is made, as the screen will show it after this update.
        update(screenRectOf(area));
        if (paintedSinceShow_)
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
        update(screenRectOf(QRect(QPoint(left, top), QPoint(right, bottom))));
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

namespace {

// Writes a device row from consecutive page pixels, the i-th repeated runs[i] times (one to
// Longest): Longest stores for each, the next run starting where this one ends.
template <int Longest>
void writeRuns(quint32* out, const quint32* in, const std::vector<int>& runs, int width)
{
    quint32* const end = out + width;
    const int* run = runs.data();
    const int* const lastRun = run + runs.size();
    while (run != lastRun && end - out >= Longest) {
        const quint32 v = *in++;
        for (int j = 0; j < Longest; ++j)
            out[j] = v;
        out += *run++;
    }
    for (; run != lastRun; ++run, ++in) {
        for (int j = 0; j < *run; ++j)
            *out++ = *in;
    }
}

// Copies the page pixels under a widget rectangle straight into the image the painter paints
// on (the window's back buffer), each device pixel taking the page pixel under its centre, and
// each device row that shows the same page row as the one above it copied from that row. Qt's
// scaled blit does the same per pixel with a generic loop, several times slower over the large
// areas an animation or a resize brings to the screen. Returns false, having drawn nothing,
// where the painter's target is not a plain 32-bit image under a scale and a shift by whole
// device pixels: the caller then lets Qt draw.
bool scaleOntoScreenImage(QPainter& p, const QImage& page, const QRect& rect, qreal scale)
{
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || page.format() != QImage::Format_RGB32)
        return false;
    auto* target = static_cast<QImage*>(device);
    const QImage::Format f = target->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QTransform& t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() != std::round(t.m11()) || t.m11() < 1
        || t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
        return false;
    const int ratio = int(t.m11());
    const qreal k = scale * ratio; // device pixels per page pixel
    // The device pixels of the rectangle, within the target image.
    const QRect onDevice = QRect(int(t.dx()) + rect.x() * ratio, int(t.dy()) + rect.y() * ratio,
        rect.width() * ratio, rect.height() * ratio)
                               .intersected(target->rect());
    if (onDevice.isEmpty())
        return true;
    // Device coordinates relative to the page's top left corner.
    const int ox = int(t.dx()), oy = int(t.dy());
    const int pageWidth = page.width(), pageHeight = page.height();
    static std::vector<int> columns;
    columns.clear();
    int width = 0;
    // The page on screen is its scaled size rounded to whole pixels: where that rounds up, the
    // last device column and row (their centres just past the page) show its last pixels.
    for (int x = onDevice.left(); x <= onDevice.right(); ++x) {
        int source = std::min(pageWidth - 1, int(std::floor((x - ox + 0.5) / k)));
        if (source < 0)
            break;
        columns.push_back(source);
        ++width;
    }
    if (width == 0)
        return true;
    const int first = onDevice.left();
    const int* const column = columns.data();
    // Enlarged, each page pixel of the row covers a run of one device pixel or more: the row
    // is written run by run, each run as a fixed number of stores (as many as the longest run
    // holds) of which the next run overwrites the surplus. The last runs, whose surplus would
    // pass the row's end, are written pixel by pixel.
    static std::vector<int> runs;
    runs.clear();
    const int longest = int(std::ceil(k));
    if (k > 1.0 && longest <= 4) {
        for (int i = 0; i < width; ++i) {
            if (i == 0 || column[i] != column[i - 1])
                runs.push_back(1);
            else
                ++runs.back();
        }
    }
    uchar* const targetBits = target->bits();
    const qsizetype targetStride = target->bytesPerLine();
    const quint32* shownRow = nullptr;
    int shownSource = -1;
    for (int y = onDevice.top(); y <= onDevice.bottom(); ++y) {
        const int sy = std::min(pageHeight - 1, int(std::floor((y - oy + 0.5) / k)));
        if (sy < 0)
            break;
        auto* out = reinterpret_cast<quint32*>(targetBits + qsizetype(y) * targetStride) + first;
        if (k == 1.0) {
            std::memcpy(out, reinterpret_cast<const quint32*>(page.constScanLine(sy)) + columns.front(),
                size_t(width) * sizeof(quint32));
        } else if (sy == shownSource && shownRow) {
            std::memcpy(out, shownRow, size_t(width) * sizeof(quint32));
        } else if (!runs.empty()) {
            const auto* in = reinterpret_cast<const quint32*>(page.constScanLine(sy)) + column[0];
            switch (longest) {
            case 2:
                writeRuns<2>(out, in, runs, width);
                break;
            case 3:
                writeRuns<3>(out, in, runs, width);
                break;
            default:
                writeRuns<4>(out, in, runs, width);
                break;
            }
            shownSource = sy;
        } else {
            const auto* in = reinterpret_cast<const quint32*>(page.constScanLine(sy));
            for (int i = 0; i < width; ++i)
                out[i] = in[column[i]];
            shownSource = sy;
        }
        shownRow = out;
    }
    return true;
}

} // namespace

void TForm::paintEvent(QPaintEvent* e)
{
    // A repaint the page asked for is carried out before the screen shows the page.
    if (!pending_.isEmpty())
        flushRepaint();
    // What the screen is given from here on is the drawing as it now stands.
    bringChangesToScreen();
    if (!paintedSinceShow_) {
        // Once the page is on the screen, while the pupil reads it.
        QTimer::singleShot(0, this, &TForm::settleAfterFirstPaint);
    }
    paintedSinceShow_ = true;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only the page pixels under the exposed area are drawn again, each as a sharp block, one
    // exposed rectangle at a time: under a clip of one rectangle the painter scales the page
    // with its plain scaling blit, instead of its general path (which also hands large areas
    // to helper threads).
    for (const QRect& dirty : e->region()) {
        if (scaleOntoScreenImage(p, Canvas.image(), dirty, scale_))
            continue;
        int px1 = std::max(0, int(std::floor(dirty.left() / scale_)));
        int py1 = std::max(0, int(std::floor(dirty.top() / scale_)));
        int px2 = std::min(PageWidth, int(std::ceil((dirty.right() + 1) / scale_)) + 1);
        int py2 = std::min(PageHeight, int(std::ceil((dirty.bottom() + 1) / scale_)) + 1);
        if (px2 <= px1 || py2 <= py1)
            continue;
        QRect source(px1, py1, px2 - px1, py2 - py1);
        QRectF target(px1 * scale_, py1 * scale_, source.width() * scale_, source.height() * scale_);
        // The page's last pixels reach the widget's edges, which its rounded size may put half
        // a pixel further.
        if (px2 == PageWidth)
            target.setRight(std::max<qreal>(target.right(), width()));
        if (py2 == PageHeight)
            target.setBottom(std::max<qreal>(target.bottom(), height()));
        p.setClipRect(dirty);
        p.drawImage(target, Canvas.image(), source);
    }
    // Pictures drawn over the page, again one exposed rectangle at a time and only where they
    // were exposed.
    for (TControl* c : controls_) {
        if (!c->paintsOnScreen())
            continue;
        const QRegion exposed = e->region() & c->widget()->geometry();
        for (const QRect& r : exposed) {
            p.setClipRect(r);
            c->paintOnScreen(p, scale_);
        }
    }
    p.setClipping(false);
    if (pointerKeys_ && pointerShown_ && hasFocus()) {
        // The keyboard pointer: a cross in black and white, seen on any drawing.
        QRect r = pointerScreenRect().adjusted(2, 2, -2, -2);
        QPoint c = r.center();
        p.setRenderHint(QPainter::Antialiasing, false);
        for (auto [colour, width] : { std::pair { Qt::white, 3 }, std::pair { Qt::black, 1 } }) {
            p.setPen(QPen(colour, width));
            p.drawLine(r.left(), c.y(), r.right(), c.y());
            p.drawLine(c.x(), r.top(), c.x(), r.bottom());
        }
    }
}

void TForm::mousePressEvent(QMouseEvent* e)
{
    // Any mouse button presses on the page, as on the toolkit the pages were made for.
    if (!enabled_ || !visible_) {
        e->ignore();
        return;
    }
    QPointF pos = e->position();
    int X = int(std::floor(pos.x() / scale_));
    int Y = int(std::floor(pos.y() / scale_));
    X = std::clamp(X, 0, PageWidth - 1);
    Y = std::clamp(Y, 0, PageHeight - 1);
    FormMouseDown(X, Y);
    e->accept();
}

void TForm::setKeyboardPointer(bool on, QPoint start)
{
    pointerKeys_ = on;
    pointerStart_ = pointer_ = start;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    setAccessibleDescription(on ? QStringLiteral("Flèches pour viser, Entrée pour cliquer") : QString());
}

void TForm::pressAtPointer()
{
    // The press goes where a mouse press at that pixel would: to a label or an enabled paint
    // box lying there, or through a disabled one to the page.
    const QPoint at = pointerOnScreen();
    QWidget* target = childAt(at);
    if (!target)
        target = this;
    const QPointF local = target->mapFrom(this, at);
    const QPointF global = mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

QPoint TForm::pointerOnScreen() const
{
    return QPoint(int(std::floor((pointer_.x() + 0.5) * scale_)), int(std::floor((pointer_.y() + 0.5) * scale_)));
}

QRect TForm::pointerScreenRect() const
{
    const QPoint c = pointerOnScreen();
    int r = std::max(6, int(8 * scale_));
    return QRect(c - QPoint(r, r), c + QPoint(r, r)).adjusted(-2, -2, 2, 2);
}

void TForm::keyPressEvent(QKeyEvent* e)
{
    // Keys a control left unhandled come up here too: only the page's own focus moves the pointer.
    if (!pointerKeys_ || !enabled_ || !visible_ || !hasFocus()) {
        e->ignore();
        return;
    }
    int step = (e->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    QPoint move;
    switch (e->key()) {
    case Qt::Key_Left:
        move = QPoint(-step, 0);
        break;
    case Qt::Key_Right:
        move = QPoint(step, 0);
        break;
    case Qt::Key_Up:
        move = QPoint(0, -step);
        break;
    case Qt::Key_Down:
        move = QPoint(0, step);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The pointer presses only where the pupil can see it: the first Enter of a page that
        // took the focus by itself (shown, or the help closed) only shows the pointer.
        if (!pointerShown_) {
            pointerShown_ = true;
            update(pointerScreenRect());
            Announcer::pointerMoved(this, pointer_);
        } else if (!e->isAutoRepeat()) {
            pressAtPointer();
        }
        e->accept();
        return;
    default:
        e->ignore();
        return;
    }
    update(pointerScreenRect());
    pointer_ = QPoint(std::clamp(pointer_.x() + move.x(), 0, PageWidth - 1), std::clamp(pointer_.y() + move.y(), 0, PageHeight - 1));
    pointerShown_ = true;
    update(pointerScreenRect());
    Announcer::pointerMoved(this, pointer_);
    e->accept();
}

void TForm::focusInEvent(QFocusEvent* e)
{
    // Reaching the page with Tab shows the pointer at once: the pupil is on the drawing.
    if (pointerKeys_ && (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)) {
        pointerShown_ = true;
        update(pointerScreenRect());
    }
    // Nothing else on the page depends on its focus: Qt's own handler would repaint the whole
    // page each time the focus comes back to it from a control.
    e->accept();
}

void TForm::focusOutEvent(QFocusEvent* e)
{
    if (pointerShown_)
        update(pointerScreenRect());
    // As above: the pointer is all that changes when the page hands its focus to a control.
    e->accept();
}

TButton* TForm::button(QRect r, const QString& caption, THandler onClick)
{
    return new TButton(this, r, caption, std::move(onClick));
}

TBitBtn* TForm::bitBtn(QRect r, TBitBtnKind kind, const QString& caption, THandler onClick)
{
    return new TBitBtn(this, r, kind, caption, std::move(onClick));
}

TLabel* TForm::label(QRect r, const QString& caption) { return new TLabel(this, r, caption); }

TMemo* TForm::memo(QRect r, const QStringList& lines) { return new TMemo(this, r, lines); }

TEdit* TForm::edit(QRect r, TKeyHandler onKeyDown) { return new TEdit(this, r, std::move(onKeyDown)); }

TRadioGroup* TForm::radioGroup(QRect r, const QString& caption, const QStringList& items, int columns, THandler onClick)
{
    return new TRadioGroup(this, r, caption, items, columns, std::move(onClick));
}

TCheckBox* TForm::checkBox(QRect r, const QString& caption, THandler onClick)
{
    return new TCheckBox(this, r, caption, std::move(onClick));
}

TListBox* TForm::listBox(QRect r, const QStringList& items, int itemHeight, THandler onClick)
{
    return new TListBox(this, r, items, itemHeight, std::move(onClick));
}

TImage* TForm::image(QRect r, const QString& picture) { return new TImage(this, r, picture); }

TPaintBox* TForm::paintBox(QRect r, THandler onPaint) { return new TPaintBox(this, r, std::move(onPaint)); }

TTimer* TForm::timer(int interval, THandler onTimer) { return new TTimer(this, interval, std::move(onTimer)); }
