// The last two planet pages as the pupil meets them: the text on the ancients' circles, the
// planet carried on its epicycle that traces its loops, the end of the module and the apparent
// paths of Mars and Vénus about the fixed Earth.

#include "forms/Application.h"
#include "planetes/UnitPlan7.h"
#include "planetes/UnitPlan8.h"
#include "planetes/UnitPlan9.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(TColor)

namespace {

TColor pixel(QPoint p) { return FormPlan9->Canvas.Pixel(p.x(), p.y()); }

int count(const QRect& area, TColor colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += FormPlan9->Canvas.Pixel(x, y) == colour;
    return n;
}

// The left drawing, and the area the apparent paths are drawn in.
const QRect Deferent(0, 50, 300, 300);
const QRect Paths(400, 30, 350, 350);
// The fixed point of the trail, apart from the path, and the planet's own start.
const QPoint Apart(275, 240);
const QPoint EarthCentre(150, 200);
const QPoint FixedEarth(575, 205);
constexpr int Ticks = 500;

} // namespace

class TestPlan89 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    TFormPlan9* openPlan9()
    {
        GoForward(ShownPage(), FormPlan8);
        FormPlan8->ButtonSuite->press();
        TFormPlan9* p = FormPlan9;
        if (ShownPage() != p)
            return nullptr;
        p->flushRepaint();
        return p;
    }

    void runEpicycle(int ticks)
    {
        Fire(FormPlan9->Timer1, ticks);
        FormPlan9->flushRepaint();
    }

    // Page 9 with the module's end reached and the Mars and Vénus buttons open.
    TFormPlan9* finishedPlan9()
    {
        TFormPlan9* p = openPlan9();
        if (!p)
            return nullptr;
        p->Button4->press();
        runEpicycle(Ticks);
        return p;
    }

private slots:
    void initTestCase() { app = StartCourse(); }

    void textPageLeadsOn()
    {
        GoForward(ShownPage(), FormPlan8);
        TFormPlan8* p = FormPlan8;
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QCOMPARE(p->Memo1->lineCount(), 24);
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormPlan9);
        // Back from page 9: PRECEDENT is locked, SUIVANT still open and focused.
        FormPlan9->ButtonPreced->press();
        QCOMPARE(ShownPage(), p);
        QVERIFY(!p->ButtonPreced->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    void lastPageOpensOnDebut()
    {
        TFormPlan9* p = openPlan9();
        QVERIFY(p);
        QVERIFY(!p->ButtonSuite);
        QVERIFY(!NavButtonOf(p, "SUIVANT"));
        QCOMPARE(CounterOf(p), QStringLiteral("9/9"));
        QVERIFY(p->Button4->Enabled());
        QCOMPARE(p->focusedControl(), p->Button4);
        QVERIFY(p->ButtonAide->Enabled());
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->Button1, p->Button2, p->Button3 })
            QVERIFY(!c->Visible() && !c->Enabled());
        QVERIFY(!p->Label2->Visible() && !p->PaintBox2->Visible());
        for (TTimer* t : { p->Timer1, p->Timer2, p->Timer3 })
            QVERIFY(!t->Enabled());
        QCOMPARE(p->Memo1->line(1), QStringLiteral("Clique sur Début...  et sois patient !"));
    }

    void startPicture_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<TColor>("colour");
        QTest::addRow("sky") << QPoint(20, 70) << clAqua;
        QTest::addRow("deferent, left") << QPoint(60, 200) << clBlack;
        QTest::addRow("inside the deferent") << QPoint(100, 200) << clAqua;
        QTest::addRow("Earth") << EarthCentre << clBlue;
        QTest::addRow("C at angle 0") << QPoint(240, 200) << clBlack;
        QTest::addRow("epicycle, lowest vertex") << QPoint(239, 254) << clBlack;
        QTest::addRow("planet at angle 0") << QPoint(295, 200) << clRed;
        QTest::addRow("no trail yet") << Apart << clAqua;
        QTest::addRow("no fixed Earth yet") << FixedEarth << clWhite;
    }
    void startPicture()
    {
        QFETCH(QPoint, where);
        QFETCH(TColor, colour);
        QVERIFY(openPlan9());
        QCOMPARE(ColourName(pixel(where)), ColourName(colour));
    }

    void debutRunsTheEpicycle()
    {
        TFormPlan9* p = openPlan9();
        QVERIFY(p);
        p->Button4->press();
        QVERIFY(!p->Button4->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(p->Timer1->Enabled());
        QCOMPARE(p->Timer1->interval(), 30);
        runEpicycle(1);
        // The trail's first entry stands apart from the path from the first tick on.
        QCOMPARE(pixel(Apart), clRed);
        QCOMPARE(pixel({ 295, 200 }), clRed);
        runEpicycle(150);
        QCOMPARE(pixel(Apart), clRed);
        QCOMPARE(pixel({ 60, 200 }), clBlack);
        // C has left angle 0: the old C is sky again, unless the trail passed there.
        QVERIFY(pixel({ 240, 200 }) != clBlack);
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(!p->Label2->Visible());
    }

    void endOfTheModule()
    {
        TFormPlan9* p = openPlan9();
        QVERIFY(p);
        p->Button4->press();
        runEpicycle(Ticks - 1);
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->Button1->Visible());
        runEpicycle(1);
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->Label2->Visible());
        QCOMPARE(p->Label2->caption(), QStringLiteral("Fin du quatrième module."));
        QCOMPARE(p->focusedControl(), p->ButtonMenu);
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Memo2->Visible() && p->Memo2->Enabled());
        QVERIFY(p->Button1->Visible() && p->Button1->Enabled());
        QVERIFY(p->Button3->Visible() && p->Button3->Enabled());
        QVERIFY(p->Button2->Visible() && !p->Button2->Enabled());
        QVERIFY(p->PaintBox2->Visible());
        // The bare path about the Earth: no deferent, no C, no epicycle, no planet; 501 points
        // at most (some fall on each other), the first apart from the others.
        QCOMPARE(pixel({ 60, 200 }), clAqua);
        QCOMPARE(pixel(EarthCentre), clBlue);
        QCOMPARE(pixel(Apart), clRed);
        QCOMPARE(count(Deferent, clBlack), 0);
        const int red = count(Deferent, clRed);
        QVERIFY2(red > 400 && red <= 501, qPrintable(QString::number(red)));
        // Showing the second paint box repainted its own area only: the path is still there,
        // and the fixed Earth is drawn.
        QCOMPARE(pixel(FixedEarth), clBlue);
        QCOMPARE(count(Deferent, clRed), red);
        QCOMPARE(count(Paths, clBlue), count(QRect(571, 201, 8, 8), clBlue));
    }

    void closingTheHelpKeepsThePathARepaintDoesNot()
    {
        TFormPlan9* p = finishedPlan9();
        QVERIFY(p);
        p->Button1->press();
        Fire(p->Timer2, 100);
        p->Button2->press();
        const int red = count(Deferent, clRed);
        const int mars = count(Paths, clRed);
        QVERIFY(mars > 50);
        p->ButtonAide->press();
        QVERIFY(CloseHelp(p));
        QCOMPARE(count(Deferent, clRed), red);
        QCOMPARE(count(Paths, clRed), mars);
        // A repaint shows the start picture again and only the Earth in the second drawing.
        p->invalidateAll();
        p->flushRepaint();
        QCOMPARE(pixel(Apart), clAqua);
        QCOMPARE(pixel({ 240, 200 }), clBlack);
        QCOMPARE(pixel({ 295, 200 }), clRed);
        QCOMPARE(pixel({ 60, 200 }), clBlack);
        QCOMPARE(count(Paths, clRed), 0);
        QCOMPARE(pixel(FixedEarth), clBlue);
    }

    void apparentPaths_data()
    {
        QTest::addColumn<QList<int>>("buttons"); // 1 Mars, 3 Vénus, in the order pressed
        QTest::addColumn<int>("ticks");          // before each STOP
        QTest::addRow("Mars, STOP at once") << QList<int> { 1 } << 1;
        QTest::addRow("Mars, STOP after a loop") << QList<int> { 1 } << 800;
        QTest::addRow("Vénus, STOP at once") << QList<int> { 3 } << 1;
        QTest::addRow("Vénus, STOP after a loop") << QList<int> { 3 } << 600;
        QTest::addRow("Mars then Vénus") << QList<int> { 1, 3 } << 300;
        QTest::addRow("Vénus then Mars") << QList<int> { 3, 1 } << 300;
        QTest::addRow("Mars twice") << QList<int> { 1, 1 } << 200;
    }
    void apparentPaths()
    {
        QFETCH(QList<int>, buttons);
        QFETCH(int, ticks);
        TFormPlan9* p = finishedPlan9();
        QVERIFY(p);
        for (int b : buttons) {
            const bool mars = b == 1;
            TTimer* timer = mars ? p->Timer2 : p->Timer3;
            const TColor colour = mars ? clRed : clGreen;
            const QPoint start = mars ? QPoint(615, 205) : QPoint(555, 205);
            (mars ? p->Button1 : p->Button3)->press();
            QVERIFY(!p->Button1->Enabled() && !p->Button3->Enabled());
            QVERIFY(p->Button2->Enabled());
            QCOMPARE(p->focusedControl(), p->Button2);
            QVERIFY(!p->ButtonAide->Enabled());
            QVERIFY(timer->Enabled());
            QCOMPARE(timer->interval(), 25);
            // The previous path is gone; the fixed Earth stands alone.
            QCOMPARE(count(Paths, clRed) + count(Paths, clGreen), 0);
            QCOMPARE(pixel(FixedEarth), clBlue);
            Fire(timer, ticks);
            // The first tick is at the start point: the curve begins there, and each tick
            // goes on from where the previous one ended.
            if (ticks == 1)
                QCOMPARE(p->Canvas.PenPos(), start);
            else
                QCOMPARE(ColourName(pixel(start)), ColourName(colour));
            const int drawn = count(Paths, colour);
            QVERIFY(ticks == 1 || drawn > ticks / 10);
            QCOMPARE(count(Paths, mars ? clGreen : clRed), 0);
            p->Button2->press();
            QVERIFY(!p->Timer2->Enabled() && !p->Timer3->Enabled());
            QVERIFY(p->Button1->Enabled() && p->Button3->Enabled());
            QVERIFY(!p->Button2->Enabled());
            QVERIFY(p->ButtonAide->Enabled());
            QCOMPARE(p->focusedControl(), p->ButtonMenu);
            // The finished path stays.
            QCOMPARE(count(Paths, colour), drawn);
        }
    }

    void aLongPathGoesBackToItsStart_data()
    {
        QTest::addColumn<int>("button");
        QTest::addRow("Mars") << 1;
        QTest::addRow("Vénus") << 3;
    }
    void aLongPathGoesBackToItsStart()
    {
        QFETCH(int, button);
        TFormPlan9* p = finishedPlan9();
        QVERIFY(p);
        const bool mars = button == 1;
        TTimer* timer = mars ? p->Timer2 : p->Timer3;
        const QPoint start = mars ? QPoint(615, 205) : QPoint(555, 205);
        (mars ? p->Button1 : p->Button3)->press();
        Fire(timer, 30000);
        QVERIFY(p->Canvas.PenPos() != start);
        // Tick 30000 is tick 0 again: one straight line back to the start point.
        timer->fire();
        QCOMPARE(p->Canvas.PenPos(), start);
        // After STOP, the other path, then this one again: each starts from its own tick 0.
        p->Button2->press();
        (mars ? p->Button3 : p->Button1)->press();
        for (int i = 0; i < 57; ++i)
            (mars ? p->Timer3 : p->Timer2)->fire();
        p->Button2->press();
        (mars ? p->Button1 : p->Button3)->press();
        timer->fire();
        QCOMPARE(p->Canvas.PenPos(), start);
    }

    // Space starts the epicycle; from MENU, Shift+Tab reaches the paths' buttons.
    void theKeyboardAloneGoesThrough()
    {
        TPageWindow* window = TPageWindow::course();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        TFormPlan9* p = openPlan9();
        QVERIFY(p);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(p->Timer1->Enabled());
        runEpicycle(Ticks);
        QCOMPARE(p->focusedControl(), p->ButtonMenu);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(p->focusedControl(), p->ButtonPreced);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(p->focusedControl(), p->Button3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(p->Timer3->Enabled());
        QCOMPARE(p->focusedControl(), p->Button2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!p->Timer3->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonMenu);
    }

    // The page is left while its animation runs, which goes on ticking there.
    void leavingMidAnimation_data()
    {
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<bool>("finishHidden");
        QTest::addColumn<QString>("leaveBy");
        QTest::addRow("epicycle, left by MENU, coming back at once") << 100 << false << QStringLiteral("MENU");
        QTest::addRow("epicycle, left by PRECEDENT, ending hidden") << 100 << true << QStringLiteral("PRECEDENT");
        QTest::addRow("epicycle, left by MENU, ending hidden") << 499 << true << QStringLiteral("MENU");
        QTest::addRow("Mars path, left by MENU") << -1 << false << QStringLiteral("MENU");
    }
    void leavingMidAnimation()
    {
        QFETCH(int, ticksBefore);
        QFETCH(bool, finishHidden);
        QFETCH(QString, leaveBy);
        TFormPlan9* p = nullptr;
        if (ticksBefore < 0) {
            p = finishedPlan9();
            QVERIFY(p);
            p->Button1->press();
            Fire(p->Timer2, 50);
        } else {
            p = openPlan9();
            QVERIFY(p);
            p->Button4->press();
            runEpicycle(ticksBefore);
        }
        QVERIFY(!p->ButtonAide->Enabled());
        NavButtonOf(p, qPrintable(leaveBy))->press();
        TForm* there = ShownPage();
        QVERIFY(there != p);
        QWidget* focusThere = TPageWindow::course()->focusWidget();
        if (finishHidden) {
            for (int i = ticksBefore; i < Ticks; ++i)
                p->Timer1->fire();
            // The end sequence ran on the hidden page: its focus move did nothing, the rest
            // followed.
            QVERIFY(!p->Timer1->Enabled());
            QVERIFY(p->Label2->Visible() && p->Button1->Enabled() && p->Button3->Enabled());
            QVERIFY(p->PaintBox2->Visible());
            QVERIFY(p->ButtonAide->Enabled());
            QCOMPARE(ShownPage(), there);
            QCOMPARE(TPageWindow::course()->focusWidget(), focusThere);
        } else {
            p->Timer1->fire();
            p->Timer2->fire();
        }

        QVERIFY(openPlan9() == p);
        QVERIFY(p->ButtonAide->Enabled());
        for (TTimer* t : { p->Timer1, p->Timer2, p->Timer3 })
            QVERIFY(!t->Enabled());
        QVERIFY(p->Button4->Enabled());
        QCOMPARE(p->focusedControl(), p->Button4);
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->Button1, p->Button2, p->Button3 })
            QVERIFY(!c->Visible() && !c->Enabled());
        QVERIFY(!p->Label2->Visible() && !p->PaintBox2->Visible());
        QCOMPARE(pixel(Apart), clAqua);
        QCOMPARE(pixel({ 295, 200 }), clRed);
        // The epicycle starts again from angle 0.
        p->Button4->press();
        runEpicycle(1);
        QCOMPARE(pixel({ 240, 200 }), clBlack);
        QCOMPARE(pixel({ 295, 200 }), clRed);
        QCOMPARE(pixel(Apart), clRed);
        runEpicycle(Ticks - 1);
        QVERIFY(p->Label2->Visible());
    }
};

QTEST_MAIN(TestPlan89)
#include "test_plan89.moc"
