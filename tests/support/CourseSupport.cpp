/*
 * Drives the course application from tests: it starts it, moves between pages, simulates input,
 * fires timers by hand and inspects drawn pixels. StartCourse or UseCourse must set the shared
 * Running pointer before any helper that navigates or reads the state. Navigation helpers then
 * judge success by asking ShownPage which course page is visible, and the pixel helpers work on a
 * canvas or image passed in.
 */
#include "CourseSupport.h"

#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

void QuietOffscreenRaise()
{
    // The static initialiser installs the handler on the first call only, so a repeated call
    // cannot make the handler its own predecessor and recurse. Other messages still reach the
    // earlier handler.
    static QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& msg) {
        if (!msg.startsWith(QLatin1String("This plugin does not support")))
            previous(type, context, msg);
    });
}

namespace {

// Borrowed pointer: the course belongs to the TCourseRun that StartCourse returns, so that object
// must outlive every use of the helpers.
TCourse* Running = nullptr;

} // namespace

std::unique_ptr<TCourseRun> StartCourse()
{
    auto run = std::make_unique<TCourseRun>();
    run->application = std::make_unique<TApplication>();
    Application->Initialize();
    run->course = std::make_unique<TCourse>();
    // Set before the main form is shown, so code run by showing it can already use Shared.
    Running = run->course.get();
    run->application->showMainForm();
    return run;
}

void UseCourse(TCourse* course) { Running = course; }

TCourseState& Shared()
{
    Q_ASSERT(Running);
    return Running->state;
}

TButton* NavButtonOf(TForm* page, const char* caption)
{
    for (TControl* c : page->controls()) {
        auto* b = dynamic_cast<TButton*>(c);
        // The caption alone may not be unique on a page; the fixed height of 496 restricts the
        // match to the navigation row.
        if (b && b->caption() == QLatin1String(caption) && b->bounds().y() == 496)
            return b;
    }
    return nullptr;
}

QString CounterOf(TForm* page)
{
    for (TControl* c : page->controls()) {
        auto* l = dynamic_cast<TLabel*>(c);
        if (l && l->bounds().topLeft() == QPoint(750, 520))
            return l->caption();
    }
    return QString();
}

// Returns the first visible form of the course kind, so other visible windows are passed over;
// null if there is none.
TForm* ShownPage()
{
    for (TForm* p : Application->forms())
        if (p->Visible() && p->windowKind() == wkCourse)
            return p;
    return nullptr;
}

void JumpTo(TForm* from, TForm* to, bool asIfBack)
{
    // The flag must be in place before goTo runs. GoToPage, by contrast, leaves it as it was.
    Shared().Retour = asIfBack;
    Running->goTo(from, to);
}

void GoToPage(TForm* from, TForm* to) { Running->goTo(from, to); }

void GoToMenu(TForm* from) { Running->goToMenu(from); }

bool ToMenu()
{
    if (TForm* shown = ShownPage(); shown != FormMenu)
        GoToMenu(shown);
    return ShownPage() == FormMenu;
}

// Unlike ToMenu, goes through the page's own button, and fails if no page is shown or the button
// is absent.
bool PressMenu()
{
    if (TForm* shown = ShownPage(); shown != FormMenu) {
        TButton* menu = shown ? NavButtonOf(shown, "MENU") : nullptr;
        if (!menu)
            return false;
        menu->press();
    }
    return ShownPage() == FormMenu;
}

bool ShowForward(TForm* from, TForm* page)
{
    JumpTo(from, page, false);
    if (ShownPage() != page)
        return false;
    page->flushRepaint();
    return true;
}

bool OpenFromMenu(TForm* page) { return ToMenu() && ShowForward(FormMenu, page); }

bool OpenAsNext(TForm* page)
{
    // A page already on show is left for the menu first, so that it is entered anew; ShownPage is
    // then asked again for the starting point.
    if (ShownPage() == page)
        GoToMenu(page);
    return ShowForward(ShownPage(), page);
}

void TypeAnswer(TEdit* box, const QString& text)
{
    box->setText(text);
    box->typeKey(KeyReturn);
}

bool PressKey(TForm* page, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* w = page->focusWidget();
    if (!w)
        return false;
    QTest::keyClick(w, key, modifiers);
    return true;
}

void PressAt(TForm* page, QPoint pagePixel)
{
    const qreal s = page->scale();
    // Aims at the middle of the scaled pixel: at scale 2, page x 10 becomes 21, inside the 20 to
    // 21 it covers.
    const QPoint pos(int((pagePixel.x() + 0.5) * s), int((pagePixel.y() + 0.5) * s));
    QWidget* target = page->childAt(pos);
    if (!target)
        target = page;
    // The click goes to the child under the point, so the position is converted to that child's
    // coordinates.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(page, pos));
    page->flushRepaint();
}

bool CloseHelp(TForm* under)
{
    if (!FormAide->Visible())
        return false;
    FormAide->pageWindow()->close();
    if (FormAide->Visible())
        return false;
    if (under) {
        // Pending events are handled before the page beneath is repainted.
        QCoreApplication::processEvents();
        under->flushRepaint();
    }
    return true;
}

void Fire(TTimer* timer, int n)
{
    for (int i = 0; i < n; ++i)
        timer->fire();
}

// The limit stops a timer that never disables itself. One that stops on its fifth tick gives 5
// with limit 10, but 3 with limit 3 while still enabled, which is why FireUntilStopped checks
// Enabled afterwards.
int RunToEnd(TTimer* timer, int limit)
{
    int ticks = 0;
    while (timer->Enabled() && ticks < limit) {
        timer->fire();
        ++ticks;
    }
    return ticks;
}

bool FireUntilStopped(TTimer* timer, int atMost)
{
    RunToEnd(timer, atMost);
    return !timer->Enabled();
}

// A colour value holds blue in its high byte: it is read through its parts, not printed as is.
QString ColourName(TColor c) { return toQColor(c).name(); }

QPointF Centroid(const TCanvas& canvas, const QRect& area, TColor colour)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (canvas.Pixel(x, y) == colour) {
                sx += x;
                sy += y;
                ++n;
            }
    // With no match the result is (-1, -1), avoiding a division by zero; matches at x 4, 5 and 9
    // give 6.
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// An empty result means every point has the wanted colour.
QString WrongPixels(const TCanvas& canvas, const QList<QPoint>& points, TColor want)
{
    QStringList wrong;
    for (QPoint p : points) {
        const TColor got = canvas.Pixel(p.x(), p.y());
        if (got != want)
            wrong << QStringLiteral("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(ColourName(got));
    }
    return wrong.join(QStringLiteral(", "));
}

QString StrayPixel(const TCanvas& canvas, const QRect& area, TColor colour, const std::function<bool(QPoint)>& belongs)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (canvas.Pixel(x, y) == colour && !belongs({ x, y }))
                return QStringLiteral("%1 pixel at (%2,%3)").arg(ColourName(colour)).arg(x).arg(y);
    return QString();
}

// Both images need 32-bit pixels, and b must be at least as large as a, whose size sets the loops.
// Channels are compared separately: red 10 against 12 and green 20 against 15 give 5, not 7.
int LargestDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max({ worst, std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x])) });
        }
    }
    return worst;
}
