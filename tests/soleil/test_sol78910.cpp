// The last four pages of the sun module: the Sun's walk among the stars and the zodiac on page 7,
// the solar day and its five seconds of thought on page 8, the two spheres turning until STOP on
// page 9, and the Earth's orbit with its second drawing on page 10.

#include "forms/Application.h"
#include "forms/RunTime.h"
#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol10.h"
#include "soleil/UnitSol6.h"
#include "soleil/UnitSol7.h"
#include "soleil/UnitSol8.h"
#include "soleil/UnitSol9.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <memory>

namespace {

// Page 9's picture as its layout describes it, drawn whole on a canvas of its own: the sky,
// the circles, the axis, the Earth, then the Sun and the star at their angles. The frame takes
// the colour the pen is left in, red once the page has drawn its scene once.
QImage twoSpheres(Extended angleSoleil, Extended angleEtoile)
{
    // The steps below must stay in this order, because each shape is painted over the ones before
    // it and takes the pen and brush last set. The tests compare the result pixel by pixel with
    // the page, so a swapped step shows up wherever two shapes overlap.
    TCanvas c;
    c.Pen.setColor(clRed);
    c.Pen.setStyle(psSolid);
    c.Brush.setColor(clAqua);
    c.Rectangle(0, 0, 240, 240);
    // The brush is still aqua here, so both ellipses are filled as well as outlined. The yellow
    // one, 80 high, lies wholly inside the red one, 200 high, and has to come after it or the red
    // circle's fill would cover it.
    c.Pen.setColor(clRed);
    c.Ellipse(20, 20, 220, 220);
    c.Pen.setColor(clYellow);
    c.Ellipse(20, 80, 220, 160);
    c.Pen.setColor(clRed);
    c.MoveTo(70, 240);
    c.LineTo(168, 0);
    // From here on the pen is clear, so the Earth, the Sun and the star are plain discs with no
    // outline.
    c.Pen.setStyle(psClear);
    c.Brush.setColor(clBlue);
    c.Ellipse(117, 117, 123, 123);
    // The Sun follows the yellow ellipse, with half axes 100 and 40 about (120, 120). The sine is
    // subtracted because y grows downwards on the canvas. Angle 0 gives the centre (220, 120), and
    // 7/720 rad gives 219.995 and 119.61, truncated to (219, 119), so one step already moves the
    // disc by a pixel each way.
    const int xs = Trunc(100 * Cos(angleSoleil) + 120);
    const int ys = Trunc(120 - 40 * Sin(angleSoleil));
    c.Brush.setColor(clYellow);
    c.Ellipse(xs - 5, ys - 5, xs + 5, ys + 5);
    const Extended e = 0.40928L;
    // The star runs on an ellipse with half axes 74 and 20 about (145, 62), turned by e. At angle
    // 0, co is 74 and si is 0, which gives 145 - 67.9 = 77.1 and 62 - 29.4 = 32.6, truncated to
    // the centre (77, 32).
    const Extended co = 74 * Cos(angleEtoile);
    const Extended si = 20 * Sin(angleEtoile);
    const int xe = Trunc(145 - co * Cos(e) - si * Sin(e));
    const int ye = Trunc(62 - co * Sin(e) + si * Cos(e));
    c.Brush.setColor(clFuchsia);
    c.Ellipse(xe - 3, ye - 3, xe + 3, ye + 3);
    // The crop keeps the same 240 by 240 square that sphereDrawing() takes from the page, so the
    // two pictures have equal sizes and can be compared point by point.
    return c.image().copy(0, 0, 240, 240);
}

// The first pixel where two pictures differ, or an empty text.
QString firstDifference(const QImage& a, const QImage& b)
{
    // The scan goes row by row from the top within the bounds of the first picture, so the second
    // must be at least as large. Callers pass the page's drawing first and the expected one
    // second. They compare the answer with an empty string, so that a failure prints the place and
    // both colours in hexadecimal.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return QString();
}

} // namespace

// The course is started once and kept in app, and the pages are global objects that live through
// the whole run. What one test does to a page is therefore still there for the next, and a test
// relies on OpenAsNext to put its page back to its opening state. Qt Test runs the slots in the
// order they are declared, which matters for page 9, whose frame changes colour for good at its
// first tick.
class TestSol78910 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // The coordinates are those of the whole page, not of one paint box, so a drawing placed lower
    // down on the page is probed with its offset included.
    TColor pixel(const TForm* page, int x, int y) const { return page->Canvas.Pixel(x, y); }

    // Page 7 up to its first question: the Sun walks from 15 April to 31 May.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool walkTheSun()
    {
        // A failed QVERIFY only returns from the function it stands in. Inside a helper it would
        // let the test go on with a page that never opened, so the helpers hand back a bool and
        // the test wraps the call in its own QVERIFY.
        if (!OpenAsNext(FormSol7))
            return false;
        FormSol7->ButtonSuite1->press();
        // The ticks are fired by hand rather than waited for. The walk takes 47 of them: 16 days
        // from 15 to 30 April, then the 31 days of May. One tick fewer and the question below
        // would not have appeared.
        Fire(FormSol7->Timer1, 47);
        FormSol7->flushRepaint();
        return FormSol7->RadioGroup1->Enabled();
    }

    // Types an answer as the pupil would: an ordinary key only edits the text, Enter submits.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] static bool answer(TEdit* box, const QString& text)
    {
        // A hidden or locked box means the page has not reached this question, and typing into it
        // would prove nothing.
        if (!box->Visible() || !box->Enabled())
            return false;
        box->setText(text);
        // The extra key must make the text one character longer and leave the box open. A page
        // that took any key for Enter would lock the box here, with the wrong text in it.
        box->typeKey('A');
        if (box->text().size() != text.size() + 1 || !box->Enabled())
            return false;
        // The answer is given afresh, so the stray letter is gone. After Enter the box has to be
        // locked and still hold exactly what was typed, which also holds for an empty answer.
        TypeAnswer(box, text);
        return !box->Enabled() && box->text() == text;
    }

    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool startTheSpheres(int ticks)
    {
        if (!OpenAsNext(FormSol9))
            return false;
        FormSol9->Button1->press();
        // With ticks at 0 nothing is fired: the page is started but still shows its opening
        // picture. That lets a test count its own ticks from the very first.
        Fire(FormSol9->Timer1, ticks);
        FormSol9->flushRepaint();
        return true;
    }

    // This copies the page's canvas as it stands, without asking for a repaint. Callers that have
    // invalidated part of the page need to flush the repaint first.
    QImage sphereDrawing() const { return FormSol9->Canvas.image().copy(0, 0, 240, 240); }

private slots:
    // Qt Test calls this once before the other slots. The course has to exist before a test
    // touches one of the global pages.
    void initTestCase() { app = StartCourse(); }

    // -- Page 9 first: its frame is black only until the page has drawn its scene once. ------

    void spheresFrameIsBlackAtTheFirstPaintAndRedOnceTheSkyTurns()
    {
        QVERIFY(OpenAsNext(FormSol9));
        TFormSol9* p = FormSol9;
        QCOMPARE(ColourName(pixel(p, 0, 0)), ColourName(clBlack));
        QCOMPARE(ColourName(pixel(p, 239, 239)), ColourName(clBlack));
        // The first tick draws the scene at angle 0 and does not advance beforehand, so the
        // expected picture is twoSpheres(0, 0). Only the frame has changed since the page was
        // opened.
        p->Button1->press();
        p->Timer1->fire();
        p->flushRepaint();
        QCOMPARE(ColourName(pixel(p, 0, 0)), ColourName(clRed));
        QCOMPARE(ColourName(pixel(p, 239, 120)), ColourName(clRed));
        QCOMPARE(firstDifference(sphereDrawing(), twoSpheres(0, 0)), QString());
        // Opening the page again does not bring the black frame back, because the pen keeps its
        // last colour. The tests further down compare with twoSpheres(), which draws a red frame,
        // and spheresStartAtAngleZero does so before any tick of its own. This test must therefore
        // stay ahead of it.
        QVERIFY(OpenAsNext(FormSol9));
        QCOMPARE(ColourName(pixel(p, 0, 0)), ColourName(clRed));
    }

    // -- Page 7 -----------------------------------------------------------------------------

    void sunWalksAmongTheStarsDayByDay()
    {
        QVERIFY(OpenAsNext(FormSol7));
        TFormSol7* p = FormSol7;
        QCOMPARE(p->focusedControl(), p->ButtonSuite1);
        QVERIFY(!p->Labeldate->Visible());
        QVERIFY(!p->ButtonSuite->Enabled());
        // The five stars are sampled at single points, and the navy probes that follow cover the
        // middle and two corners of the sky. Its square is 300 wide, so x = 299 is still night
        // while x = 300 already shows the white page.
        const QPoint stars[] = { { 102, 2 }, { 14, 20 }, { 190, 196 }, { 26, 260 }, { 230, 298 } };
        for (QPoint s : stars)
            QCOMPARE(ColourName(pixel(p, s.x(), s.y())), ColourName(clWhite));
        QCOMPARE(ColourName(pixel(p, 150, 150)), ColourName(clNavy));
        QCOMPARE(ColourName(pixel(p, 0, 0)), ColourName(clNavy));
        QCOMPARE(ColourName(pixel(p, 299, 299)), ColourName(clNavy));
        QCOMPARE(ColourName(pixel(p, 300, 150)), ColourName(clWhite));

        p->ButtonSuite1->press();
        QVERIFY(!p->ButtonSuite1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(p->Labeldate->Visible());
        QVERIFY(p->Timer1->Enabled());
        QCOMPARE(p->Timer1->interval(), 150);

        // The chosen ticks are the two first days, both sides of the change of month, and the end.
        // Tick 16 is 15 + 15 = 30 April, and tick 17 has to give 1 May and not a 31 April.
        const QHash<int, QString> dates { { 1, QStringLiteral("15 avril") }, { 2, QStringLiteral("16 avril") },
            { 16, QStringLiteral("30 avril") }, { 17, QStringLiteral("1 mai") }, { 47, QStringLiteral("31 mai") } };
        for (int tick = 1; tick <= 47; ++tick) {
            // The question must stay hidden before each tick, the 47th included, since it is that
            // last tick that brings it up.
            QVERIFY(!p->RadioGroup1->Visible());
            p->Timer1->fire();
            p->flushRepaint();
            if (dates.contains(tick))
                QCOMPARE(p->Labeldate->caption(), dates.value(tick));
            // The disc of the day, and yesterday's gone back to the night.
            const int x = 12 + 6 * (tick - 1);
            // The disc's corner starts at (12, 80) and moves 6 right and 3 down a day, with its
            // centre 5 further on each way. At tick 2 the corner is (18, 83), so the point (x - 1,
            // y + 2) is (17, 85), exactly the centre of the day before, which must be navy again.
            const int y = 80 + 3 * (tick - 1);
            QCOMPARE(ColourName(pixel(p, x + 5, y + 5)), ColourName(clYellow));
            if (tick > 1)
                QCOMPARE(ColourName(pixel(p, x - 1, y + 2)), ColourName(clNavy));
        }
        // This is the centre of the last disc: 12 + 6 * 46 + 5 = 293 and 80 + 3 * 46 + 5 = 223.
        // The last day is not wiped when the walk ends.
        QCOMPARE(ColourName(pixel(p, 293, 223)), ColourName(clYellow));
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Memo2->Visible() && p->Memo2->Enabled());
        QVERIFY(p->Label3->Visible());
        QVERIFY(p->RadioGroup1->Visible() && p->RadioGroup1->Enabled());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->ButtonSuite->Enabled());
        // The timer is off: a stray tick draws no further day.
        p->Timer1->fire();
        QCOMPARE(p->Labeldate->caption(), QStringLiteral("31 mai"));
    }

    void circleIsNamedOrGiven_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("feedback");
        // There are three grades of answer besides admitting that one does not know. The full word
        // is accepted with e, E or é in front, even inside a sentence. The word with its first
        // letter missing, or with a capital É, is nearly right. Anything else, an empty answer
        // included, is wrong.
        const QString presque = QStringLiteral("C'est presque cela, le mot exact est ECLIPTIQUE");
        const QString bien = QStringLiteral("C'EST BIEN");
        const QString non = QStringLiteral("NON,Ce cercle est l'ECLIPTIQUE.");
        // Choice 1 is the pupil who does not know. The page then gives the name itself and there
        // is no box to type in, so the typed column is left empty and is not used.
        QTest::addRow("does not know it") << 1 << QString() << QStringLiteral("Ce cercle est l'ECLIPTIQUE.");
        QTest::addRow("ecliptique") << 0 << QStringLiteral("ecliptique") << bien;
        QTest::addRow("écliptique in lower case") << 0 << QStringLiteral("écliptique") << bien;
        QTest::addRow("in a sentence") << 0 << QStringLiteral("c'est l'Ecliptique !") << bien;
        QTest::addRow("without its first letter") << 0 << QStringLiteral("cliptique") << presque;
        QTest::addRow("accented capital") << 0 << QStringLiteral("ÉCLIPTIQUE") << presque;
        QTest::addRow("misspelt") << 0 << QStringLiteral("eclyptique") << non;
        QTest::addRow("another circle") << 0 << QStringLiteral("l'équateur") << non;
        QTest::addRow("empty") << 0 << QString() << non;
    }
    void circleIsNamedOrGiven()
    {
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(QString, feedback);
        QVERIFY(walkTheSun());
        TFormSol7* p = FormSol7;
        p->RadioGroup1->choose(choice);
        QVERIFY(!p->RadioGroup1->Enabled());
        const bool knows = choice == 0;
        QCOMPARE(p->Label4->Visible(), knows);
        QCOMPARE(p->Edit1->Visible(), knows);
        if (knows) {
            // The reply memo must wait until the name has been typed. For the pupil who does not
            // know, it appears straight from the choice, and both ways meet again at the checks
            // below.
            QVERIFY(!p->Memo3->Visible());
            QCOMPARE(p->focusedControl(), p->Edit1);
            QVERIFY(!p->ButtonAide->Enabled());
            QVERIFY(answer(p->Edit1, typed));
        }
        // The memo holds the reply on its first line and the next question on its third, so the
        // second question depends on the first reply having been written, whichever reply it was.
        QCOMPARE(p->Memo3->line(0), feedback);
        QCOMPARE(p->Memo3->line(2), QStringLiteral("En une année le soleil se déplace parmi douze constellations. Cites-en une"));
        QVERIFY(p->Memo3->Visible() && p->Memo3->Enabled());
        QVERIFY(p->Edit2->Visible() && p->Edit2->Enabled());
        QCOMPARE(p->focusedControl(), p->Edit2);
        // A pupil who typed the name keeps AIDE locked until the constellation is given.
        QCOMPARE(p->ButtonAide->Enabled(), !knows);
        QVERIFY(!p->Memo4->Visible());
        // The question is answered once.
        p->RadioGroup1->choose(1 - choice);
        QCOMPARE(p->Memo3->line(0), feedback);
    }

    void constellationFeedback_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("feedback");
        const QString dessin = QStringLiteral("OUI, le Bélier et le Taureau sont les deux constellations qui figurent sur le dessin ci-dessus");
        const QString aussi = QStringLiteral("OUI, tu aurais pu citer aussi le Bélier ou le Taureau qui figurent sur le dessin ci-dessus.");
        // The text is compared exactly, and the space at its start is part of what the page shows.
        const QString effort = QStringLiteral(" Encore un petit effort ! tu aurais au moins pu citer le Bélier ou le Taureau qui figurent sur le dessin ci-dessus.");
        QTest::addRow("le bélier") << QStringLiteral("le bélier") << dessin;
        QTest::addRow("Belier") << QStringLiteral("Belier") << dessin;
        QTest::addRow("taureau") << QStringLiteral("taureau") << dessin;
        QTest::addRow("les gémeaux") << QStringLiteral("les gémeaux") << aussi;
        QTest::addRow("GEMEAUX") << QStringLiteral("GEMEAUX") << aussi;
        QTest::addRow("le lion") << QStringLiteral("le lion") << aussi;
        QTest::addRow("capricorne") << QStringLiteral("capricorne") << aussi;
        // An answer that fits both lists gets the reply for the two constellations in the drawing,
        // so those have to be looked for before the other ten.
        QTest::addRow("both lists") << QStringLiteral("vierge ou taureau") << dessin;
        QTest::addRow("not of the zodiac") << QStringLiteral("la Grande Ourse") << effort;
        QTest::addRow("empty") << QString() << effort;
    }
    void constellationFeedback()
    {
        QFETCH(QString, typed);
        QFETCH(QString, feedback);
        QVERIFY(walkTheSun());
        TFormSol7* p = FormSol7;
        // This takes the longer way, with the circle's name typed, so that AIDE is locked when the
        // constellation is asked. The check further down that AIDE is open again would prove
        // nothing after the shorter way.
        p->RadioGroup1->choose(0);
        QVERIFY(answer(p->Edit1, QStringLiteral("écliptique")));
        QVERIFY(answer(p->Edit2, typed));
        QCOMPARE(p->Memo4->line(0), feedback);
        QCOMPARE(p->Memo4->line(2), QStringLiteral("Sais-tu le nom que l'on donne à l'ensemble de ces douze constellations ?"));
        QVERIFY(p->Memo4->Visible() && p->Memo4->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->RadioGroup2->Visible() && p->RadioGroup2->Enabled());
        QCOMPARE(p->RadioGroup2->itemIndex(), -1);
        QCOMPARE(p->focusedControl(), p->RadioGroup2);
        QVERIFY(!p->ButtonSuite->Enabled());
    }

    void zodiacEndsThePage_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("feedback");
        // An empty label column means that Label6 stays hidden, as no typed answer was judged. An
        // empty feedback column means that the first line of the memo is blank, which is the case
        // for a right answer.
        QTest::addRow("does not know it") << 1 << QString() << QString() << QStringLiteral("Leur ensemble est le ZODIAQUE.");
        QTest::addRow("le zodiaque") << 0 << QStringLiteral("le zodiaque") << QStringLiteral("OK") << QString();
        QTest::addRow("wrong") << 0 << QStringLiteral("l'horoscope") << QStringLiteral("NON")
                               << QStringLiteral("la réponse correcte est le ZODIAQUE");
        QTest::addRow("empty") << 0 << QString() << QStringLiteral("NON") << QStringLiteral("la réponse correcte est le ZODIAQUE");
    }
    void zodiacEndsThePage()
    {
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(QString, label);
        QFETCH(QString, feedback);
        QVERIFY(walkTheSun());
        TFormSol7* p = FormSol7;
        // Choosing that one does not know skips the first box and leads straight to the
        // constellation, the shortest way to the question tested here.
        p->RadioGroup1->choose(1);
        QVERIFY(answer(p->Edit2, QStringLiteral("lion")));
        p->RadioGroup2->choose(choice);
        QVERIFY(!p->RadioGroup2->Enabled());
        if (choice == 0) {
            QVERIFY(p->Label5->Visible());
            QCOMPARE(p->focusedControl(), p->Edit3);
            QVERIFY(!p->ButtonAide->Enabled());
            QVERIFY(!p->ButtonSuite->Enabled());
            QVERIFY(answer(p->Edit3, typed));
        }
        QCOMPARE(p->Label6->Visible(), !label.isEmpty());
        if (!label.isEmpty())
            QCOMPARE(p->Label6->caption(), label);
        // The first line depends on the answer, but the second is the same for all. Right, wrong
        // or not known, the page ends here and SUIVANT opens.
        QCOMPARE(p->Memo5->line(0), feedback);
        QCOMPARE(p->Memo5->line(1), QStringLiteral("Chacune des douze constellations est \"un signe\" du zodiaque."));
        QVERIFY(p->Memo5->Visible() && p->Memo5->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormSol8);
    }

    void comingBackToTheSunsWalkStartsItAgain_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("answered");
        // The two rows leave the page in very different states: one with the timer still running
        // and the sky half crossed, the other with the timer stopped and the boxes and memos
        // filled. The same checks must hold for both.
        QTest::addRow("left in the middle of the walk") << 20 << false;
        QTest::addRow("left with every answer given") << 47 << true;
    }
    void comingBackToTheSunsWalkStartsItAgain()
    {
        QFETCH(int, ticks);
        QFETCH(bool, answered);
        QVERIFY(OpenAsNext(FormSol7));
        TFormSol7* p = FormSol7;
        p->ButtonSuite1->press();
        Fire(p->Timer1, ticks);
        if (answered) {
            p->RadioGroup1->choose(0);
            // The replies mix nearly right, right and wrong answers, so that the memos and Label6
            // all hold something the return has to clear.
            QVERIFY(answer(p->Edit1, QStringLiteral("cliptique")));
            QVERIFY(answer(p->Edit2, QStringLiteral("poissons")));
            p->RadioGroup2->choose(0);
            QVERIFY(answer(p->Edit3, QStringLiteral("rien")));
            p->ButtonSuite->press();
        } else {
            // SUIVANT is still locked in the middle of the walk, so the page is left by MENU and
            // page 8 is opened directly. Both ways end on page 8, from where PRECEDENT leads back.
            p->ButtonMenu->press();
            QVERIFY(OpenAsNext(FormSol8));
        }
        QCOMPARE(ShownPage(), FormSol8);
        FormSol8->ButtonPreced->press();
        QCOMPARE(ShownPage(), p);
        p->flushRepaint();
        // Reached with PRECEDENT: that way back is closed; AIDE is open again.
        QVERIFY(!p->ButtonPreced->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->ButtonSuite1->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite1);
        QVERIFY(!p->Labeldate->Visible());
        QCOMPARE(p->Labeldate->caption(), QString());
        // Everything the walk and the questions bring up one after the other has to be hidden
        // together. One control left visible would show a reply before its question was asked.
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->Label3, p->RadioGroup1, p->Label4, p->Edit1,
                 p->Memo3, p->Edit2, p->Memo4, p->RadioGroup2, p->Label5, p->Edit3, p->Label6, p->Memo5 })
            QVERIFY(!c->Visible());
        for (TRadioGroup* g : { p->RadioGroup1, p->RadioGroup2 })
            QCOMPARE(g->itemIndex(), -1);
        for (TEdit* e : { p->Edit1, p->Edit2, p->Edit3 }) {
            // Hiding a box is not enough: it must also be locked and emptied, or the old answer
            // would be there when the question comes up again.
            QVERIFY(!e->Enabled());
            QCOMPARE(e->text(), QString());
        }
        for (TMemo* m : { p->Memo3, p->Memo4, p->Memo5 })
            QCOMPARE(m->line(0), QString());
        // The star field is whole again, and the walk starts on 15 April at its first place.
        QCOMPARE(ColourName(pixel(p, 12 + 6 * (ticks - 1) + 5, 80 + 3 * (ticks - 1) + 5)), ColourName(clNavy));
        p->ButtonSuite1->press();
        p->Timer1->fire();
        QCOMPARE(p->Labeldate->caption(), QStringLiteral("15 avril"));
        QCOMPARE(ColourName(pixel(p, 17, 85)), ColourName(clYellow));
    }

    // -- Page 8 -----------------------------------------------------------------------------

    void timeAnswersGetTheirFeedback_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("feedback");
        // Items 0, 2, 4 and 6 share one reply. Item 1 gets its own because it is the star's time,
        // and item 3 because it is the right one.
        const QString nuit = QStringLiteral("Si tu as raison, il fera bientôt jour en pleine nuit !");
        QTest::addRow("14H 54 min") << 0 << nuit;
        QTest::addRow("14H 56 mim, as for a star")
            << 1 << QStringLiteral("Mais non, on vient de voir que le soleil n'a pas une position fixe par rapport aux étoiles !");
        QTest::addRow("14H 58 min") << 2 << nuit;
        QTest::addRow("15H") << 3 << QStringLiteral("Evidemment, sinon une journée ne durerait pas 24 heures !");
        QTest::addRow("15H 2 min") << 4 << nuit;
        QTest::addRow("15H 6 min") << 6 << nuit;
    }
    void timeAnswersGetTheirFeedback()
    {
        QFETCH(int, item);
        QFETCH(QString, feedback);
        QVERIFY(OpenAsNext(FormSol8));
        TFormSol8* p = FormSol8;
        QCOMPARE(p->RadioGroup1->count(), 7);
        // The item is compared exactly, with the spelling the page shows.
        QCOMPARE(p->RadioGroup1->item(1), QStringLiteral("14H 56 mim"));
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->Memo2->Visible() && !p->ButtonSuite1->Visible());
        p->RadioGroup1->choose(item);
        QVERIFY(!p->RadioGroup1->Enabled());
        QCOMPARE(p->Memo2->line(0), feedback);
        QCOMPARE(p->Memo2->lineCount(), 7);
        QVERIFY(p->Memo2->Visible() && p->Memo2->Enabled());
        QVERIFY(p->ButtonSuite1->Visible() && p->ButtonSuite1->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite1);
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        // A second choice must change nothing. The remainder keeps the index inside the seven
        // items: after item 6 it tries item 0, and the item tried is never the one already chosen.
        p->RadioGroup1->choose((item + 1) % 7);
        QCOMPARE(p->Memo2->line(0), feedback);
    }

    void fiveSecondsOfThoughtThenSuivant()
    {
        QVERIFY(OpenAsNext(FormSol8));
        TFormSol8* p = FormSol8;
        p->RadioGroup1->choose(3);
        p->ButtonSuite1->press();
        QVERIFY(!p->ButtonSuite1->Enabled());
        QVERIFY(p->Memo3->Visible() && p->Memo3->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(p->Timer1->Enabled());
        // The five seconds are checked as the timer's interval and then cut short by firing it by
        // hand, so the test does not wait for them.
        QCOMPARE(p->Timer1->interval(), 5000);
        QVERIFY(!p->Memo4->Visible() && !p->Memo5->Visible());
        p->Timer1->fire();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Memo4->Visible() && p->Memo4->Enabled());
        QVERIFY(p->Memo5->Visible() && p->Memo5->Enabled());
        QCOMPARE(p->Memo5->lineCount(), 8);
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        // The timer ran once: nothing more happens.
        p->Timer1->fire();
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    void thoughtTimerEndingOnAHiddenPageLeavesTheFocusAlone_data()
    {
        QTest::addColumn<bool>("toMenu");
        QTest::addRow("left with MENU") << true;
        QTest::addRow("left with PRECEDENT") << false;
    }
    void thoughtTimerEndingOnAHiddenPageLeavesTheFocusAlone()
    {
        QFETCH(bool, toMenu);
        QVERIFY(OpenAsNext(FormSol8));
        TFormSol8* p = FormSol8;
        p->RadioGroup1->choose(0);
        p->ButtonSuite1->press();
        (toMenu ? p->ButtonMenu : p->ButtonPreced)->press();
        TForm* now = ShownPage();
        QCOMPARE(now, toMenu ? static_cast<TForm*>(FormMenu) : static_cast<TForm*>(FormSol7));
        // The focus of the whole window is noted before the timer fires. At its end the step hands
        // the focus to SUIVANT when its page is showing, and on a hidden page that would pull the
        // keyboard away from the page the pupil is now on.
        QWidget* focus = TPageWindow::course()->focusWidget();
        // Leaving the page does not stop the timer. It is still running here, which is what makes
        // the late tick possible.
        QVERIFY(p->Timer1->Enabled());
        p->Timer1->fire();
        // The rest of the step ran on the hidden page; the pupil's focus stayed where it was.
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->Memo4->Visible() && p->Memo5->Visible());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), nullptr);
        QCOMPARE(TPageWindow::course()->focusWidget(), focus);
        QCOMPARE(ShownPage(), now);

        // The late tick has left SUIVANT open and the memos shown on the hidden page. Opening it
        // again must undo all this, or the pupil could pass on without answering.
        QVERIFY(OpenAsNext(FormSol8));
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->RadioGroup1->Enabled());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->Memo2->line(0), QString());
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->ButtonSuite1, p->Memo3, p->Memo4, p->Memo5 })
            QVERIFY(!c->Visible() && !c->Enabled());
    }

    void leavingTheThoughtUnlocksAide()
    {
        QVERIFY(OpenAsNext(FormSol8));
        TFormSol8* p = FormSol8;
        p->RadioGroup1->choose(5);
        p->ButtonSuite1->press();
        QVERIFY(!p->ButtonAide->Enabled());
        // Here the timer does not fire between leaving and coming back. The tick that normally
        // unlocks AIDE never comes, so showing the page has to unlock it and stop the timer
        // itself.
        p->ButtonMenu->press();
        QVERIFY(OpenAsNext(FormSol8));
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->Timer1->Enabled());
    }

    // -- Page 9 -----------------------------------------------------------------------------

    void spheresStartAtAngleZero()
    {
        QVERIFY(OpenAsNext(FormSol9));
        TFormSol9* p = FormSol9;
        // No tick has been fired since the page was opened, so this is the picture of the page's
        // own repaint. It must agree with what the first tick draws, or the sky would jump at the
        // start.
        QCOMPARE(firstDifference(sphereDrawing(), twoSpheres(0, 0)), QString());
        // The star at angle 0, the Sun, the Earth.
        QCOMPARE(ColourName(pixel(p, 77, 32)), ColourName(clFuchsia));
        QCOMPARE(ColourName(pixel(p, 220, 120)), ColourName(clYellow));
        QCOMPARE(ColourName(pixel(p, 120, 120)), ColourName(clBlue));
        QVERIFY(p->Label3->Visible());
        QVERIFY(!p->Memo1->Visible() && !p->ButtonStop->Visible());
        QVERIFY(p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(!p->ButtonSuite->Enabled());

        p->Button1->press();
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(p->ButtonStop->Visible() && p->ButtonStop->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonStop);
        QVERIFY(p->Memo1->Visible() && p->Memo1->Enabled());
        QCOMPARE(p->Memo1->lineCount(), 17);
        QVERIFY(!p->Label3->Visible());
        QVERIFY(p->Timer1->Enabled());
        QCOMPARE(p->Timer1->interval(), 10);
    }

    void eachTickShowsTheWholeSkyAtItsNewAngles_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("repaintHalfway");
        QTest::addRow("one tick") << 1 << false;
        QTest::addRow("two ticks") << 2 << false;
        // After 36 ticks the star has turned 0.36 rad and the Sun 0.35: the 37th draws them so.
        QTest::addRow("37 ticks") << 37 << false;
        // The star turns 0.01 rad a tick, so the 158th tick draws it at 1.57 rad, about a quarter
        // turn. The 700th draws it at 6.99 rad, beyond the 6.28 of a whole turn, where the angles
        // simply go on growing.
        QTest::addRow("a quarter turn") << 158 << false;
        QTest::addRow("past a whole turn") << 700 << false;
        QTest::addRow("a repaint in the middle") << 60 << true;
    }
    void eachTickShowsTheWholeSkyAtItsNewAngles()
    {
        QFETCH(int, ticks);
        QFETCH(bool, repaintHalfway);
        QVERIFY(startTheSpheres(0));
        TFormSol9* p = FormSol9;
        for (int i = 1; i <= ticks; ++i) {
            p->Timer1->fire();
            if (repaintHalfway && i == ticks / 2) {
                // A repaint over part of the drawing brings back the discs at angle 0 there.
                p->invalidate(QRect(60, 0, 180, 130));
                p->flushRepaint();
            }
        }
        p->flushRepaint();
        // A tick draws first and turns afterwards, so after n + 1 ticks the picture shows n steps.
        // The Sun's step is 7/720 rad, a little less than the star's 0.01, and so it slowly falls
        // behind the star.
        const int n = ticks - 1;
        QCOMPARE(firstDifference(sphereDrawing(), twoSpheres(n * 7.0L / 720.0L, n * 0.01L)), QString());
        QVERIFY(p->Timer1->Enabled());
    }

    void skyTurnsUntilStop_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addRow("at once") << 0;
        QTest::addRow("after a while") << 100;
        // At 0.01 rad a tick this is about 50 rad, nearly eight turns of the star, enough to show
        // that no count or angle ends the movement.
        QTest::addRow("after many turns") << 5000;
    }
    void skyTurnsUntilStop()
    {
        QFETCH(int, ticks);
        QVERIFY(startTheSpheres(ticks));
        TFormSol9* p = FormSol9;
        // No end of its own.
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        // The picture is kept before STOP so that the stray tick fired afterwards can be shown to
        // draw nothing, even with the handler called directly.
        const QImage before = sphereDrawing();
        p->ButtonStop->press();
        QVERIFY(!p->ButtonStop->Enabled());
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QVERIFY(!p->Button1->Enabled());
        p->Timer1->fire();
        p->flushRepaint();
        QCOMPARE(sphereDrawing(), before);
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormSol10);
    }

    void leavingTheTurningSkyAndComingBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addRow("PRECEDENT") << QStringLiteral("PRECEDENT");
        QTest::addRow("MENU") << QStringLiteral("MENU");
    }
    void leavingTheTurningSkyAndComingBack()
    {
        QFETCH(QString, way);
        QVERIFY(startTheSpheres(50));
        TFormSol9* p = FormSol9;
        QVERIFY(!p->ButtonAide->Enabled());
        (way == QLatin1String("MENU") ? p->ButtonMenu : p->ButtonPreced)->press();
        QVERIFY(!p->Visible());
        // The sky goes on turning on the hidden page, drawing nothing the pupil sees.
        Fire(p->Timer1, 200);
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(ShownPage() != p);

        QVERIFY(OpenAsNext(FormSol9));
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(!p->ButtonStop->Visible() && !p->ButtonStop->Enabled());
        QVERIFY(!p->Memo1->Visible() && !p->Memo1->Enabled());
        QVERIFY(p->Label3->Visible());
        QCOMPARE(firstDifference(sphereDrawing(), twoSpheres(0, 0)), QString());
        // The next start turns from angle 0 again, with no disc left from before.
        p->Button1->press();
        // Two ticks are needed to tell a fresh start from an old angle being kept: the first draws
        // angle 0, the second one step further, 7/720 rad for the Sun and 0.01 for the star.
        p->Timer1->fire();
        p->Timer1->fire();
        QCOMPARE(firstDifference(sphereDrawing(), twoSpheres(7.0L / 720.0L, 0.01L)), QString());
    }

    // -- Page 10 ----------------------------------------------------------------------------

    void orbitDrawingThenTheSecondDrawingAfterSuite()
    {
        QVERIFY(OpenAsNext(FormSol10));
        TFormSol10* p = FormSol10;
        // This is the last page of the module and it has no SUIVANT button at all: the pointer is
        // null, so code that handles the pages alike must test it before use.
        QVERIFY(!p->ButtonSuite);
        QVERIFY(p->ButtonPreced && p->ButtonMenu && p->ButtonAide);
        QCOMPARE(p->focusedControl(), p->ButtonSuite1);
        // A spot pairs a point of the page with the colour it must have. The loops below name the
        // failing point and the colour found there, which a bare comparison in a loop would not
        // tell.
        struct Spot {
            QPoint at;
            TColor colour;
        };
        const Spot first[] = { { { 0, 0 }, clBlack }, { { 5, 240 }, clAqua }, { { 100, 150 }, clYellow },
            { { 65, 217 }, clBlue }, { { 155, 205 }, clBlue }, { { 154, 50 }, clBlack }, { { 20, 70 }, clBlack },
            { { 100, 100 }, clAqua } };
        for (const Spot& s : first)
            QVERIFY2(pixel(p, s.at.x(), s.at.y()) == s.colour,
                qPrintable(QStringLiteral("(%1, %2) is %3").arg(s.at.x()).arg(s.at.y()).arg(ColourName(pixel(p, s.at.x(), s.at.y())))));
        // Nothing of the second drawing yet.
        for (int y = 300; y < 500; y += 7)
            for (int x = 0; x < 200; x += 7)
                QCOMPARE(ColourName(pixel(p, x, y)), ColourName(clWhite));
        // The second paint box is itself a hidden control until SUITE is pressed, which is why the
        // page is still white where its drawing will come.
        for (TControl* c : std::initializer_list<TControl*> { p->PaintBox2, p->Memo2, p->Label6, p->Label7 })
            QVERIFY(!c->Visible());

        p->ButtonSuite1->press();
        p->flushRepaint();
        QVERIFY(!p->ButtonSuite1->Enabled());
        QVERIFY(p->PaintBox2->Visible() && p->PaintBox2->Enabled());
        QVERIFY(p->Memo2->Visible() && p->Memo2->Enabled());
        QCOMPARE(p->Memo2->lineCount(), 10);
        QVERIFY(p->Label6->Visible());
        QCOMPARE(p->Label6->caption(), QStringLiteral("Fin du premier module."));
        QVERIFY(p->Label7->Visible());
        // With no next page to go to, the focus passes to MENU, so that Enter alone takes the
        // pupil out of the module.
        QCOMPARE(p->focusedControl(), p->ButtonMenu);
        QVERIFY(p->ButtonAide->Enabled());
        // The Sun, the two Earths, the arrows and the dotted line from position 2 to the Sun,
        // whose gaps take the aqua of the brush.
        const Spot second[] = { { { 0, 300 }, clBlack }, { { 100, 400 }, clYellow }, { { 100, 475 }, clBlue },
            { { 113, 474 }, clBlue }, { { 99, 465 }, clBlack }, { { 112, 464 }, clBlack }, { { 107, 451 }, clBlack },
            { { 107, 450 }, clAqua }, { { 5, 490 }, clAqua } };
        for (const Spot& s : second)
            QVERIFY2(pixel(p, s.at.x(), s.at.y()) == s.colour,
                qPrintable(QStringLiteral("(%1, %2) is %3").arg(s.at.x()).arg(s.at.y()).arg(ColourName(pixel(p, s.at.x(), s.at.y())))));
        // The first drawing is untouched.
        QCOMPARE(ColourName(pixel(p, 100, 150)), ColourName(clYellow));
        p->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
    }

    void lessonTextAcceptsTypingAndNothingAnswers()
    {
        QVERIFY(OpenAsNext(FormSol10));
        TFormSol10* p = FormSol10;
        const QStringList before = p->Memo1->lines();
        QCOMPARE(before.size(), 11);
        // The memo needs the focus before the keys are sent. The text must really change, which
        // shows that the keys arrived, while the rest of the page stays as it was.
        p->Memo1->SetFocus();
        QTest::keyClicks(p->Memo1, QStringLiteral("bonjour"));
        QVERIFY(p->Memo1->lines() != before);
        QVERIFY(p->ButtonSuite1->Enabled());
        QVERIFY(!p->Memo2->Visible() && !p->PaintBox2->Visible());
    }

    void showingPageTenAgainHidesTheSecondDrawing()
    {
        QVERIFY(OpenAsNext(FormSol10));
        TFormSol10* p = FormSol10;
        p->ButtonSuite1->press();
        p->flushRepaint();
        p->ButtonPreced->press();
        QCOMPARE(ShownPage(), FormSol9);
        QVERIFY(OpenAsNext(FormSol10));
        // The page was reached going forward this time, so PRECEDENT is open again although it has
        // just been used.
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(p->ButtonSuite1->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite1);
        for (TControl* c : std::initializer_list<TControl*> { p->PaintBox2, p->Memo2 })
            QVERIFY(!c->Visible() && !c->Enabled());
        QVERIFY(!p->Label6->Visible() && !p->Label7->Visible());
        // The Sun of the second drawing has to be gone from the canvas, not just its box hidden,
        // while the Sun of the first drawing is still there.
        QCOMPARE(ColourName(pixel(p, 100, 400)), ColourName(clWhite));
        QCOMPARE(ColourName(pixel(p, 100, 150)), ColourName(clYellow));
    }

    // -- The keyboard alone, from page 7 to the menu -----------------------------------------

    void theKeyboardAloneGoesThroughTheLastPages()
    {
        TPageWindow* window = TPageWindow::course();
        window->activateWindow();
        // QApplication::focusWidget() gives null as long as no window of the program is active, so
        // without this wait the keys below would have nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // A key, or a text and Enter, where the focus is; false when nothing has the focus.
        const auto key = [](Qt::Key k) {
            // The key goes to whatever has the focus at that moment and not to a named control. A
            // page that puts the focus in the wrong place therefore fails here, just as it would
            // for a pupil without a mouse.
            QWidget* w = QApplication::focusWidget();
            if (w)
                QTest::keyClick(w, k);
            return w != nullptr;
        };
        const auto type = [](const QString& text) {
            QWidget* w = QApplication::focusWidget();
            if (!w)
                return false;
            QTest::keyClicks(w, text);
            QTest::keyClick(w, Qt::Key_Return);
            return true;
        };

        QVERIFY(OpenAsNext(FormSol7));
        TFormSol7* p7 = FormSol7;
        QVERIFY(key(Qt::Key_Return));
        QVERIFY(p7->Timer1->Enabled());
        // The timer is the one thing not driven by the keyboard. It is fired by hand so that the
        // test does not wait through 47 intervals of 150 milliseconds.
        Fire(p7->Timer1, 47);
        QVERIFY(key(Qt::Key_Space)); // "oui"
        QCOMPARE(p7->focusedControl(), p7->Edit1);
        QVERIFY(type(QStringLiteral("l'ecliptique")));
        QCOMPARE(p7->Memo3->line(0), QStringLiteral("C'EST BIEN"));
        QCOMPARE(p7->focusedControl(), p7->Edit2);
        QVERIFY(type(QStringLiteral("le taureau")));
        QCOMPARE(p7->focusedControl(), p7->RadioGroup2);
        // The arrow goes from the first item to the second before Space chooses it. Taking "non"
        // skips the last box, so the focus lands on SUIVANT at once.
        QVERIFY(key(Qt::Key_Right));
        QVERIFY(key(Qt::Key_Space)); // "non"
        QCOMPARE(p7->Memo5->line(0), QStringLiteral("Leur ensemble est le ZODIAQUE."));
        QCOMPARE(p7->focusedControl(), p7->ButtonSuite);
        QVERIFY(key(Qt::Key_Return));

        TFormSol8* p8 = FormSol8;
        QCOMPARE(ShownPage(), p8);
        QVERIFY(key(Qt::Key_Space)); // "14H 54 min"
        QCOMPARE(p8->RadioGroup1->itemIndex(), 0);
        QCOMPARE(p8->focusedControl(), p8->ButtonSuite1);
        QVERIFY(key(Qt::Key_Return));
        p8->Timer1->fire();
        QCOMPARE(p8->focusedControl(), p8->ButtonSuite);
        QVERIFY(key(Qt::Key_Return));

        TFormSol9* p9 = FormSol9;
        QCOMPARE(ShownPage(), p9);
        QVERIFY(key(Qt::Key_Return));
        QCOMPARE(p9->focusedControl(), p9->ButtonStop);
        // One tick is enough: STOP is open from the start, and the focus must still be on it after
        // the sky has moved.
        p9->Timer1->fire();
        QVERIFY(key(Qt::Key_Return));
        QVERIFY(!p9->Timer1->Enabled());
        QCOMPARE(p9->focusedControl(), p9->ButtonSuite);
        QVERIFY(key(Qt::Key_Return));

        TFormSol10* p10 = FormSol10;
        QCOMPARE(ShownPage(), p10);
        // Space has to press a button just as Enter did on the pages before.
        QVERIFY(key(Qt::Key_Space));
        QVERIFY(p10->Label6->Visible());
        QCOMPARE(p10->focusedControl(), p10->ButtonMenu);
        QVERIFY(key(Qt::Key_Return));
        QCOMPARE(ShownPage(), FormMenu);
    }
};

// The macro supplies the main function, with the application object that widgets need, and runs
// the slots above. The class is defined in this source file and not in a header, so the moc output
// has to be included after it.
QTEST_MAIN(TestSol78910)
#include "test_sol78910.moc"
