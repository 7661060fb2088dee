// Pages 5 to 7 of the day-and-night module as the pupil meets them: the solstices named, then
// the winter solstice pressed on the drawing (with the mouse or the keyboard pointer), which
// brings in the observer; the Sun's daily motion and its paths by day and by night in France;
// the same for the southern hemisphere, the North Pole and Quito, with the reminders of the
// pupil's opening answers.

#include "forms/Application.h"
#include "jour/UnitJour4.h"
#include "jour/UnitJour5.h"
#include "jour/UnitJour6.h"
#include "jour/UnitJour7.h"
#include "jour/UnitJour8.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <memory>

namespace {

const QString Solstices = QStringLiteral("Les points B et D sont les solstices.");
const QString CliqueBD = QStringLiteral("Clique sur B ou D");

bool sunAt(TForm* page, int x, int y) { return page->Canvas.Pixel(x, y) == clYellow; }

} // namespace

class TestJour567 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Through the menu, whose show clears the remembered answers, to the page as SUIVANT of
    // the page before would show it; the given answers are then taken as remembered.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool open(TForm* page, const QList<int>& rightAnswers = {}, int tirage = 0)
    {
        if (!ToMenu())
            return false;
        for (int i : rightAnswers)
            Shared().Reponses[size_t(i)] = true;
        Shared().Tirage = tirage;
        return ShowForward(FormMenu, page);
    }

    // Page 5 with the name of B and D answered: the drawing now waits for a press.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openJour5Named()
    {
        if (!open(FormJour5))
            return false;
        TypeAnswer(FormJour5->Edit1, QStringLiteral("solstice"));
        return !FormJour5->PaintBox1->Enabled();
    }

    bool observerDrawn() const { return FormJour5->Canvas.Pixel(230, 150) == clRed; }

private slots:
    void initTestCase() { app = StartCourse(); }

    // -- Page 5 ------------------------------------------------------------------------------

    void nameOfBAndD_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        const QString deux = QStringLiteral(" Il n'y a que deux équinoxes ! ") + Solstices;
        QTest::addRow("solstices") << QStringLiteral("les solstices") << QStringLiteral("Bien sûr !");
        QTest::addRow("mixed case in a sentence") << QStringLiteral("Ce sont des SolStices") << QStringLiteral("Bien sûr !");
        QTest::addRow("équinoxes") << QStringLiteral("équinoxes") << deux;
        QTest::addRow("capital É") << QStringLiteral("Équinoxe") << deux;
        QTest::addRow("other word") << QStringLiteral("tropiques") << Solstices;
        QTest::addRow("empty") << QString() << Solstices;
    }

    void nameOfBAndD()
    {
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QVERIFY(open(FormJour5));
        TFormJour5* p = FormJour5;
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->Edit1);
        for (TLabel* l : { p->Label2, p->Label3, p->Label4, p->Label5, p->Label6, p->Label7 })
            QVERIFY(l->Visible());
        QVERIFY(!p->Memo2->Visible() && !p->Memo3->Visible() && !p->Memo4->Visible());

        TypeAnswer(p->Edit1, typed);
        QCOMPARE(p->Memo2->line(0), verdict);
        QVERIFY(p->Memo2->Visible() && p->Memo2->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->Edit1->Enabled());
        QVERIFY(!p->PaintBox1->Enabled());
        QCOMPARE(p->Memo2->line(7), QString());
        QVERIFY(!p->ButtonSuite->Enabled());
    }

    void pressOnTheDrawing_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<bool>("decided");
        const QString exact = QStringLiteral("C'est exact");
        const QString nonD = QStringLiteral("Non, le solstice d'hiver est D");
        QTest::addRow("on D") << QPoint(52, 249) << exact << true;
        QTest::addRow("D, upper left corner") << QPoint(48, 245) << exact << true;
        QTest::addRow("D, lower right corner") << QPoint(56, 253) << exact << true;
        QTest::addRow("right of D") << QPoint(57, 249) << CliqueBD << false;
        QTest::addRow("below D") << QPoint(52, 254) << CliqueBD << false;
        QTest::addRow("on B") << QPoint(327, 130) << nonD << true;
        QTest::addRow("B, corner") << QPoint(331, 126) << nonD << true;
        QTest::addRow("left of B") << QPoint(322, 130) << CliqueBD << false;
        QTest::addRow("on A") << QPoint(215, 249) << CliqueBD << false;
        QTest::addRow("white of the page") << QPoint(600, 300) << CliqueBD << false;
        // The letters lie over the drawing and keep the presses that land on them.
        QTest::addRow("on the label D") << QPoint(66, 242) << QString() << false;
    }

    void pressOnTheDrawing()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, feedback);
        QFETCH(bool, decided);
        QVERIFY(openJour5Named());
        TFormJour5* p = FormJour5;
        QVERIFY(!observerDrawn());
        PressAt(p, at);
        QCOMPARE(p->Memo2->line(7), feedback);
        QCOMPARE(p->ButtonSuite->Enabled(), decided);
        QCOMPARE(p->Memo3->Visible(), decided);
        QCOMPARE(p->Memo4->Visible(), decided);
        QCOMPARE(p->PaintBox1->Enabled(), decided);
        QCOMPARE(observerDrawn(), decided);
        if (!decided) {
            // A wrong place leaves the question open: D still answers it.
            PressAt(p, QPoint(52, 249));
            QCOMPARE(p->Memo2->line(7), QStringLiteral("C'est exact"));
            QVERIFY(p->ButtonSuite->Enabled());
        }
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QVERIFY(observerDrawn());
        QCOMPARE(p->Memo2->lineCount(), 8);

        // Once answered, presses change nothing, and any repaint keeps the observer.
        PressAt(p, QPoint(327, 130));
        p->FormMouseDown(327, 130);
        p->FormMouseDown(57, 249);
        QCOMPARE(p->Memo2->line(7), decided ? feedback : QStringLiteral("C'est exact"));
        p->invalidateAll();
        p->flushRepaint();
        QVERIFY(observerDrawn());
        QCOMPARE(p->Canvas.Pixel(134, 245), clSilver);
    }

    void drawingIgnoresPressesUntilTheNameIsTyped()
    {
        QVERIFY(open(FormJour5));
        TFormJour5* p = FormJour5;
        PressAt(p, QPoint(52, 249));
        QCOMPARE(p->Memo2->line(7), QString());
        // Off the drawing the press reaches the page and writes into the still hidden text.
        PressAt(p, QPoint(600, 300));
        QVERIFY(!p->Memo2->Visible());
        QCOMPARE(p->Memo2->line(7), CliqueBD);
        QVERIFY(!p->ButtonSuite->Enabled());
        // Nor can the keyboard press on the drawing yet.
        p->DefocusControl();
        for (Qt::Key k : { Qt::Key_Return, Qt::Key_Return, Qt::Key_Left })
            QTest::keyClick(p, k);
        QVERIFY(!p->ButtonSuite->Enabled());

        TypeAnswer(p->Edit1, QStringLiteral("solstices"));
        QCOMPARE(p->Memo2->line(7), CliqueBD);
        PressAt(p, QPoint(52, 249));
        QCOMPARE(p->Memo2->line(7), QStringLiteral("C'est exact"));
    }

    void secondVisitWaitsForTheNameAgain_data()
    {
        QTest::addColumn<bool>("leaveWithPrecedent");
        QTest::addRow("MENU") << false;
        QTest::addRow("PRECEDENT") << true;
    }

    void secondVisitWaitsForTheNameAgain()
    {
        QFETCH(bool, leaveWithPrecedent);
        QVERIFY(openJour5Named());
        TFormJour5* p = FormJour5;
        // The pupil leaves between the name and the press.
        if (leaveWithPrecedent) {
            p->ButtonPreced->press();
            QCOMPARE(ShownPage(), FormJour4);
            GoForward(FormJour4, p);
        } else {
            QVERIFY(open(p));
        }
        QCOMPARE(ShownPage(), p);
        p->flushRepaint();
        QVERIFY(p->PaintBox1->Enabled());
        QCOMPARE(p->Memo2->line(0), QString());
        QCOMPARE(p->Memo2->line(7), QString());
        QVERIFY(p->Edit1->Enabled() && p->Edit1->text().isEmpty());
        QVERIFY(!p->ButtonAide->Enabled());
        PressAt(p, QPoint(52, 249));
        PressAt(p, QPoint(327, 130));
        QCOMPARE(p->Memo2->line(7), QString());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(!observerDrawn());
        TypeAnswer(p->Edit1, QStringLiteral("solstice"));
        PressAt(p, QPoint(327, 130));
        QCOMPARE(p->Memo2->line(7), QStringLiteral("Non, le solstice d'hiver est D"));
    }

    void keyboardPointerPressesTheSolstice()
    {
        QVERIFY(openJour5Named());
        TFormJour5* p = FormJour5;
        // The page answers keys only while its window has the focus, as on screen.
        TPageWindow::course()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(TPageWindow::course()));
        // The name's Enter left the focus on the page itself: the first Enter shows the
        // pointer on the Earth, the arrows take it to D, the next Enter presses there.
        QVERIFY(p->hasFocus());
        QVERIFY(PressKey(p, Qt::Key_Return));
        QCOMPARE(p->Memo2->line(7), QString());
        QCOMPARE(p->keyboardPointer(), QPoint(190, 190));
        QVERIFY(PressKey(p, Qt::Key_Return));
        QCOMPARE(p->Memo2->line(7), CliqueBD);
        for (int i = 0; i < 13; ++i)
            QVERIFY(PressKey(p, Qt::Key_Left, Qt::ShiftModifier));
        for (int i = 0; i < 8; ++i)
            QVERIFY(PressKey(p, Qt::Key_Left));
        for (int i = 0; i < 6; ++i)
            QVERIFY(PressKey(p, Qt::Key_Down, Qt::ShiftModifier));
        QCOMPARE(p->keyboardPointer(), QPoint(52, 250));
        QVERIFY(PressKey(p, Qt::Key_Space));
        p->flushRepaint();
        QCOMPARE(p->Memo2->line(7), QStringLiteral("C'est exact"));
        QVERIFY(observerDrawn());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QVERIFY(PressKey(p, Qt::Key_Return));
        QCOMPARE(ShownPage(), FormJour6);
    }

    // -- Page 6 ------------------------------------------------------------------------------

    void dailyMotionThenThreeDates()
    {
        QVERIFY(open(FormJour6));
        TFormJour6* p = FormJour6;
        QVERIFY(sunAt(p, 323, 165));
        QVERIFY(p->Label2->Visible() && p->Label3->Visible());
        QVERIFY(!p->Label4->Visible());
        QVERIFY(!p->ButtonSuite->Enabled());
        for (TMemo* m : { p->Memo2, p->Memo3, p->Memo4, p->Memo5 })
            QVERIFY(!m->Visible());
        QCOMPARE(p->focusedControl(), p->Button1);

        QVERIFY(PressKey(p, Qt::Key_Return));
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(!p->Label2->Enabled() && !p->Label3->Enabled());
        // The first tick: the Sun at the right of its June path, a point of the equator below.
        p->Timer1->fire();
        QVERIFY(sunAt(p, 325, 163));
        QCOMPARE(p->Canvas.Pixel(230, 247), clBlack);
        for (int tick = 2; tick <= 62; ++tick)
            p->Timer1->fire();
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->Memo2->Visible());
        p->Timer1->fire();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QVERIFY(sunAt(p, 323, 165));
        QVERIFY(p->Memo2->Visible() && p->Button2->Visible() && p->Button2->Enabled());
        QVERIFY(!p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button2);

        QVERIFY(PressKey(p, Qt::Key_Return));
        QVERIFY(!p->Button2->Enabled());
        QVERIFY(sunAt(p, 164, 130));
        QVERIFY(p->Memo3->Visible() && p->Button3->Enabled());
        QVERIFY(p->Label2->Enabled());
        QCOMPARE(p->focusedControl(), p->Button3);

        QVERIFY(PressKey(p, Qt::Key_Return));
        QVERIFY(!p->Button3->Enabled());
        QVERIFY(sunAt(p, 52, 251));
        QCOMPARE(p->Canvas.Pixel(296, 84), clBlack);
        QVERIFY(p->Memo4->Visible() && p->Memo5->Visible());
        QVERIFY(p->Label4->Visible() && p->Label4->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);

        // A repaint draws the first picture again; the texts and buttons stay as they are.
        p->invalidateAll();
        p->flushRepaint();
        QVERIFY(sunAt(p, 323, 165));
        QVERIFY(!sunAt(p, 52, 251));
        QVERIFY(p->Memo5->Visible() && p->Label4->Visible() && p->ButtonSuite->Enabled());
    }

    void zenithRemarkRecallsVienneAndMontreal_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("remark");
        QTest::addRow("answered right") << true << QStringLiteral("Tu le savais d'ailleurs.");
        QTest::addRow("answered wrong") << false << QStringLiteral("Tu as affirmé le contraire tout à l'heure.");
    }

    void zenithRemarkRecallsVienneAndMontreal()
    {
        QFETCH(bool, right);
        QFETCH(QString, remark);
        QVERIFY(open(FormJour6, right ? QList<int> { 1 } : QList<int> { 0, 2, 3, 4, 5, 6, 7, 8, 9 }));
        TFormJour6* p = FormJour6;
        p->Button1->press();
        Fire(p->Timer1, 63);
        p->Button2->press();
        p->Button3->press();
        QCOMPARE(p->Memo5->lineCount(), 6);
        QCOMPARE(p->Memo5->line(5), remark);
    }

    void leavingDuringTheAnimation()
    {
        QVERIFY(open(FormJour6));
        TFormJour6* p = FormJour6;
        p->Button1->press();
        Fire(p->Timer1, 20);
        p->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
        // The timer runs on to its end on the hidden page, and its last step goes through.
        QVERIFY(p->Timer1->Enabled());
        for (int tick = 20; tick < 63; ++tick)
            p->Timer1->fire();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->Button2->Visible());

        // Left in the middle of the animation, the page comes back whole from the start.
        QVERIFY(open(p));
        p->Button1->press();
        p->Timer1->fire();
        p->ButtonPreced->press();
        QVERIFY(!p->Label2->Enabled());
        GoForward(ShownPage(), p);
        p->flushRepaint();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->Button1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QVERIFY(!p->Memo2->Visible() && !p->Button2->Visible());
        QVERIFY(sunAt(p, 323, 165));
        p->Button1->press();
        p->Timer1->fire();
        QVERIFY(sunAt(p, 325, 163));
    }

    // -- Page 7 ------------------------------------------------------------------------------

    void otherObserversAndTheirRemarks_data()
    {
        QTest::addColumn<QList<int>>("right");
        QTest::addColumn<int>("tirage");
        QTest::addColumn<QString>("southRemark");
        QTest::addColumn<QString>("poleRemark");
        QTest::addColumn<QString>("quitoRemark");
        const QString pasSur = QStringLiteral(" Tu n'en étais pas sûr tout à l'heure.");
        const QString connu = QStringLiteral("(Ce sont des résultats que tu connaissais déjà)");
        const QString trompe = QStringLiteral("(Tu t'es trompé tout à l'heure à ce propos.)");
        const QString juin = QStringLiteral("(Tu as dit tout à l'heure qu'à Quito le 21 juin le jour ne durait pas 12 heures !)");
        const QString decembre
            = QStringLiteral("(Tu as dit tout à l'heure qu'à Quito le 23 décembre le jour ne durait pas 12 heures !)");
        QTest::addRow("all right") << QList<int> { 0, 1, 2, 4, 5, 6 } << 2 << QString() << connu << QString();
        QTest::addRow("Moscou wrong") << QList<int> { 1, 2, 4, 5, 6 } << 0 << pasSur << connu << QString();
        QTest::addRow("Oran wrong") << QList<int> { 0, 1, 4, 5, 6 } << 1 << pasSur << connu << QString();
        QTest::addRow("Vienne wrong only") << QList<int> { 0, 2, 4, 5, 6 } << 0 << QString() << connu << QString();
        QTest::addRow("pole box unticked") << QList<int> { 0, 2, 5, 6 } << 0 << QString() << trompe << QString();
        QTest::addRow("Quito unticked, tirage 0") << QList<int> { 0, 2, 4, 5 } << 0 << QString() << trompe << juin;
        QTest::addRow("Quito unticked, tirage 1") << QList<int> { 0, 2, 4, 5 } << 1 << QString() << trompe << juin;
        QTest::addRow("Quito unticked, tirage 2") << QList<int> {} << 2 << pasSur << trompe << decembre;
    }

    void otherObserversAndTheirRemarks()
    {
        QFETCH(QList<int>, right);
        QFETCH(int, tirage);
        QFETCH(QString, southRemark);
        QFETCH(QString, poleRemark);
        QFETCH(QString, quitoRemark);
        QVERIFY(open(FormJour7, right, tirage));
        TFormJour7* p = FormJour7;
        QCOMPARE(p->Memo1->line(7), southRemark);
        QVERIFY(p->Label4->Visible());
        QVERIFY(sunAt(p, 323, 165));
        QCOMPARE(p->Canvas.Pixel(296, 296), clBlack);
        QVERIFY(!p->Memo2->Visible() && !p->Button2->Visible() && !p->Memo3->Visible());
        QVERIFY(!p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);

        QVERIFY(PressKey(p, Qt::Key_Return));
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(!p->Label4->Visible());
        QVERIFY(sunAt(p, 327, 130) && sunAt(p, 52, 249));
        QCOMPARE(p->Memo2->line(6), poleRemark);
        QVERIFY(p->Memo2->Visible() && p->Button2->Enabled());
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QCOMPARE(p->focusedControl(), p->Button2);

        QVERIFY(PressKey(p, Qt::Key_Return));
        QVERIFY(!p->Button2->Enabled());
        QVERIFY(sunAt(p, 323, 165));
        QVERIFY(!sunAt(p, 52, 249));
        QCOMPARE(p->Memo3->lineCount(), 3);
        QCOMPARE(p->Memo3->line(2), quitoRemark);
        QVERIFY(p->Memo3->Visible());
        // The pole labels are not left greyed at the end of the page.
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    void repaintAndReturnToPageSeven()
    {
        QVERIFY(open(FormJour7, { 1, 2, 4, 5, 6 }));
        TFormJour7* p = FormJour7;
        p->Button1->press();
        // A repaint draws the southern picture again under the pole texts.
        p->invalidateAll();
        p->flushRepaint();
        QCOMPARE(p->Canvas.Pixel(296, 296), clBlack);
        QVERIFY(!sunAt(p, 52, 249));
        QVERIFY(p->Memo2->Visible() && p->Button2->Enabled() && !p->Label4->Visible());
        p->Button2->press();

        // Back with PRECEDENT from page 8 and the texts, buttons and reminders start over.
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormJour8);
        FormJour8->ButtonPreced->press();
        QCOMPARE(ShownPage(), p);
        p->flushRepaint();
        QVERIFY(!p->ButtonPreced->Enabled());
        QCOMPARE(p->Memo1->line(7), QStringLiteral(" Tu n'en étais pas sûr tout à l'heure."));
        QCOMPARE(p->Memo2->line(6), QString());
        QCOMPARE(p->Memo3->line(2), QString());
        QVERIFY(!p->Memo2->Visible() && !p->Memo3->Visible() && !p->Button2->Visible());
        QVERIFY(p->Button1->Enabled() && p->Label4->Visible());
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
    }
};

QTEST_MAIN(TestJour567)
#include "test_jour567.moc"
