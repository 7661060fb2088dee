#include "PageWindow.h"
#include "Application.h"
#include "Form.h"
#include "fast/HeadStart.h"
#include "fast/MemoryReturn.h"
#include "fast/Tuning.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <cmath>

TPageWindow::TPageWindow(TWindowKind kind)
    : QWidget(kind == wkDialog ? course() : nullptr, kind == wkDialog ? Qt::Dialog : Qt::Window)
    , kind_(kind)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (kind == wkCourse) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        // No smaller than the page was laid out for (or the screen, if that is smaller): below
        // it the texts would be smaller than their design size, and rounding could no longer
        // keep every one of them whole in its box.
        QSize smallest(TForm::PageWidth, TForm::PageHeight);
        if (const QScreen* sc = screen())
            smallest = smallest.boundedTo(sc->availableSize());
        setMinimumSize(smallest);
        auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
        f11->setContext(Qt::WindowShortcut);
        QObject::connect(f11, &QShortcut::activated, this, [this] { toggleFullScreen(); });
    } else {
        setWindowModality(Qt::NonModal);
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        esc->setContext(Qt::WindowShortcut);
        QObject::connect(esc, &QShortcut::activated, this, [this] { close(); });
    }
    resize(TForm::PageWidth, TForm::PageHeight);
}

namespace {
TPageWindow* courseWindow = nullptr;
}

TPageWindow::~TPageWindow()
{
    HeadStart::backBufferReady();
    while (!pages_.empty())
        delete pages_.back();
    if (courseWindow == this)
        courseWindow = nullptr;
}

TPageWindow* TPageWindow::course()
{
    if (!courseWindow)
        courseWindow = new TPageWindow(wkCourse);
    return courseWindow;
}

void TPageWindow::destroyCourse() { delete courseWindow; }

void TPageWindow::addPage(TForm* page)
{
    pages_.push_back(page);
    layoutPages();
}

void TPageWindow::removePage(TForm* page)
{
    std::erase(pages_, page);
    std::erase(stack_, page);
    updateTitle();
}

TForm* TPageWindow::topPage() const { return stack_.empty() ? nullptr : stack_.back(); }

void TPageWindow::pageShown(TForm* page)
{
    std::erase(stack_, page);
    stack_.push_back(page);
    updateTitle();
    if (kind_ == wkDialog) {
        // The help window opens over the course window, exactly over the course page there.
        TPageWindow* owner = course();
        const TForm* under = owner->topPage();
        QRect area;
        if (owner->isVisible() && under) {
            area = QRect(owner->mapToGlobal(under->geometry().topLeft()), under->size());
        } else {
            const QRect window = owner->isVisible() ? owner->geometry() : QRect(QPoint(0, 0), owner->size());
            const qreal s = std::min(window.width() / qreal(TForm::PageWidth), window.height() / qreal(TForm::PageHeight));
            const QSize size(int(std::lround(TForm::PageWidth * s)), int(std::lround(TForm::PageHeight * s)));
            area = QRect(window.center() - QPoint(size.width() / 2, size.height() / 2), size);
        }
        resize(area.size());
        move(area.topLeft());
        show();
        raise();
        activateWindow();
    }
}

void TPageWindow::pageHidden(TForm* page)
{
    std::erase(stack_, page);
    updateTitle();
    if (kind_ == wkDialog && stack_.empty()) {
        hide();
        // A closed help window gives back its native window and its back buffer, as large as
        // the screen; they are made again when the help opens next.
        destroy();
        // The course page beneath comes back exactly as it stood, with whatever its handlers
        // and timers drew meanwhile: no paint handler runs, the canvas is only shown again.
        // Its window takes the keyboard again.
        TPageWindow* owner = course();
        if (TForm* beneath = owner->topPage())
            beneath->update();
        owner->activateWindow();
    }
}

void TPageWindow::updateTitle()
{
    if (TForm* top = topPage())
        setWindowTitle(top->Caption());
}

void TPageWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        showNormal();
        QRect avail = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
        QSize size(std::min(avail.width(), TForm::PageWidth), std::min(avail.height(), TForm::PageHeight));
        setWindowFlag(Qt::FramelessWindowHint, false);
        resize(size);
        show();
        // Changing the frame makes a new native window: it takes the keyboard again.
        activateWindow();
    } else {
        setWindowFlag(Qt::FramelessWindowHint, true);
        showOnWholeScreen();
    }
}

void TPageWindow::fitToScreen()
{
    if (QScreen* sc = screen())
        setGeometry(sc->geometry());
}

void TPageWindow::prepareFirstPaint()
{
    if (Tuning::enabled())
        HeadStart::prepareBackBuffer(this);
}

void TPageWindow::showOnWholeScreen()
{
    // Without a window manager the full-screen state alone would leave the window at its
    // size: it is given the screen's geometry as well.
    fitToScreen();
    showFullScreen();
    activateWindow();
}

void TPageWindow::layoutPages()
{
    qreal s = std::min(width() / qreal(TForm::PageWidth), height() / qreal(TForm::PageHeight));
    if (s <= 0)
        s = 1;
    int w = int(std::lround(TForm::PageWidth * s));
    int h = int(std::lround(TForm::PageHeight * s));
    // A window one pixel off the page's proportions is filled: a bar one pixel wide is only a
    // stray line (the help window, sized to the course page, rounds its height so).
    if (std::abs(width() - w) <= 1)
        w = width();
    if (std::abs(height() - h) <= 1)
        h = height();
    QRect area((width() - w) / 2, (height() - h) / 2, w, h);
    // The copies the style keeps of its marks, panels and frames are made for one size: once
    // the course takes another scale they would only fill memory.
    if (kind_ == wkCourse && s != laidOutScale_) {
        if (laidOutScale_ > 0) {
            TApplication::forgetStyleCopies();
            giveMemoryBackSoon(true);
        }
        laidOutScale_ = s;
    }
    for (TForm* page : pages_) {
        page->setGeometry(area);
        if (page->scale() != s)
            page->applyScale(s);
    }
}

bool TPageWindow::event(QEvent* e)
{
    // Before the window paints, its pages ask for the pixels their handlers really changed.
    if (e->type() == QEvent::UpdateRequest) {
        for (TForm* page : stack_)
            page->bringChangesToScreen();
    }
    return QWidget::event(e);
}

void TPageWindow::resizeEvent(QResizeEvent* e)
{
    HeadStart::backBufferReady();
    QWidget::resizeEvent(e);
    layoutPages();
}

void TPageWindow::paintEvent(QPaintEvent*)
{
    HeadStart::backBufferReady();
    // The bars around the page.
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void TPageWindow::closeEvent(QCloseEvent* e)
{
    if (kind_ == wkCourse) {
        // Closing the course window ends the program, whatever page it shows.
        e->accept();
        if (Application)
            Application->Terminate();
        else
            QApplication::quit();
        return;
    }
    e->ignore();
    for (TForm* page : std::vector<TForm*>(stack_))
        page->Hide();
}
