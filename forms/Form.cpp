#include "Form.h"
#include "Announcer.h"
#include "Application.h"
#include "fast/Looks.h"
#include "Presenter.h"
#include "fast/Tuning.h"
#include "fast/MemoryReturn.h"

#include <cstring>
#include <vector>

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
    , building_(Application && Application->buildingPage())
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
    presenter_ = TPresenter::make(*this);
    Canvas.onChanged = [this](const QRect& r) { showCanvasChange(r); };
    window_->addPage(this);
}

TForm::~TForm()
{
    // The controls go first, while the list they leave still exists.
    while (!controls_.empty())
        delete controls_.back()->widget();
    presenter_.reset();
    Canvas.release();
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
    presenter_->pageShown();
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
    if (paintedSinceShow_ && pending_.isEmpty())
        presenter_->settled();
    // A course run plain paints each control when it is revealed, as Qt would.
    if (Tuning::enabled())
        looks_->prepareHidden(controls_, scale_);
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
    presenter_->pageHidden();
    looks_->clear();
    if (Tuning::enabled()) {
        for (TControl* c : controls_)
            c->releaseCaches();
    }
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
    if (!c->fitPending_)
        c->applyScale(scale_);
}

void TForm::removeControl(TControl* c)
{
    std::erase(controls_, c);
    std::erase(canvasWatchers_, c);
}

void TForm::applyScale(qreal s)
{
    // Controls made later are made at the new scale: a page that has none yet (the window lays
    // it out as it is made) has nothing to scale again when it is shown.
    scalePending_ = (scalePending_ || s != scale_) && !controls_.empty();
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
    presenter_->drawingChanged(pageRect);
}

void TForm::bringChangesToScreen() { presenter_->bringChanges(); }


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
    presenter_->paint(p, e->region());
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
