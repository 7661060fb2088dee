// Moon pages 3 to 6 as the pupil meets them: the chain of questions on the lunation and the
// eclipse, the two eclipses on the night sky, the Moon moved around the Earth a quarter at a
// time with its night half, and the Sun-Earth-Moon animation with the mountain on the Moon.

#include "forms/Application.h"
#include "lune/UnitLune3.h"
#include "lune/UnitLune4.h"
#include "lune/UnitLune5.h"
#include "lune/UnitLune6.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <cmath>
#include <memory>

using Points = QList<QPoint>;
// QTest stores the cells of its data tables as QVariant values, so the list type used for the
// pixel columns of page 4's table is declared as a metatype here.
Q_DECLARE_METATYPE(Points)

namespace {

// Page 5's view: the Earth's box, and the box of the Moon at each of its stops.
// Inside the sky's outline, which is drawn with whatever pen the page last used.
const QRect View5(1, 1, 318, 238);
// Its night half's diameter is drawn from the pixel just below it.
const QRect EarthBox(170, 100, 40, 41);
// The box covers centre - 10 to centre + 9 on both axes, because QRect's right and bottom edges
// are inside it. For the centre (90, 120) that is x 80 to 99 and y 110 to 129, so a pixel at x =
// 100 already counts as outside the Moon.
QRect moonBox(QPoint centre) { return QRect(centre.x() - 10, centre.y() - 10, 20, 20); }

} // namespace

// The forms are global objects built once and used by all the tests, so a test starts by showing
// its page through open() and relies on the page resetting itself. Animations are driven by firing
// the timers by hand, tick by tick, which makes the tick counts exact. A slot whose name ends in
// _data supplies the rows for the slot of the same name, which QTest runs once per row. Results
// are read from the controls and from the pixels of the page's Canvas.
class TestLune3456 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Shows a page as SUIVANT would from the page before it.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] static bool open(TForm* page)
    {
        // A failed check returns from its test at once, so an earlier test may have ended with the
        // help window still showing. It is closed first so that the page opens from a known state.
        if (FormAide->Visible())
            FormAide->pageWindow()->close();
        return OpenAsNext(page);
    }

    // The first pixel of this colour outside the given boxes, or an empty text: a flood fill
    // that leaked along the orbit or out of a half-outline would show here.
    static QString strayOutside(const TForm* page, const QRect& area, TColor colour, const QList<QRect>& boxes)
    {
        // The lambda tells StrayPixel which pixels to leave out: those inside at least one of the
        // boxes. With an empty list nothing is left out, so one pixel of the colour anywhere in
        // the area is enough to fail; the tests use that where the scene should hold no black at
        // all.
        return StrayPixel(page->Canvas, area, colour, [&boxes](QPoint p) {
            for (const QRect& b : boxes)
                if (b.contains(p))
                    return true;
            return false;
        });
    }

    // Answers page 5's typed question that is waiting, if any.
    static void answerPending()
    {
        // The two fields are never both waiting: Edit1 is disabled once answered, and Edit2 opens
        // only after the next move. After move 0 or move 3 neither is enabled and the method does
        // nothing, so callers may call it without knowing which stage the page has reached.
        TFormLune5* p = FormLune5;
        TEdit* open = p->Edit1->Enabled() ? p->Edit1 : p->Edit2->Enabled() ? p->Edit2 : nullptr;
        if (!open)
            return;
        // Both texts are ones the page accepts, so no maroon observer point is drawn on the sky
        // and the pixel checks that follow see the plain scene.
        TypeAnswer(open, open == p->Edit1 ? QStringLiteral("le soir") : QStringLiteral("une éclipse de lune"));
    }

    // Page 5 up to the end of the given move (0 to 4); the question of that last move is left
    // waiting.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool lune5UpToMove(int move)
    {
        // Failure is reported by the return value because a QVERIFY placed here would only leave
        // this helper, and the calling test would carry on with a page in the wrong state.
        if (!open(FormLune5))
            return false;
        TFormLune5* p = FormLune5;
        // The answer to the phase question is what brings up Button1, so it must come before the
        // first move. For move 0 the loop below does not run, and the page is left with its night
        // halves drawn and Button1 ready.
        p->RadioGroup1->choose(2);
        for (int m = 1; m <= move; ++m) {
            // A waiting question keeps Button1 disabled, so it has to be answered before the
            // press. For move = 2: the first pass finds no question and makes move 1, the second
            // answers Edit1 and makes move 2, and Edit2 is then left waiting for the caller.
            answerPending();
            p->Button1->press();
            // 40 is an upper limit on the ticks, not the length of a move; a timer still running
            // after it makes the helper fail instead of looping for ever.
            if (!FireUntilStopped(p->Timer1, 40))
                return false;
        }
        return true;
    }

private slots:
    // QTest calls this slot once, before the first test. The course is kept in a member so that
    // the pages outlive the single tests, which is also why state left by one test can reach the
    // next.
    void initTestCase() { app = StartCourse(); }

    // -- Page 3 -----------------------------------------------------------------------------

    void lune3QuestionsChainWithTheirFeedback_data()
    {
        // Each row holds one item index per question, counted from 0, and the expected first line
        // of the matching memo. An empty string is a real expectation: answering "oui" to the
        // third question brings up a memo whose first line is blank.
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QStringList>("feedback"); // line 0 of Memo2 to Memo5

        const QString sidereal = QStringLiteral("Non, cette période n'est pas la période de révolution sidérale.");
        const QString exact = QStringLiteral("C'est exact");
        const QString look = QStringLiteral("Il faut regarder la lune plus souvent. Profite des vacances pour regarder le ciel!");
        const QString spring = QStringLiteral("NON, ce nom désigne une période de l'année, au printemps.");
        const QString honey = QStringLiteral("NON, le septième ciel peut avoir un sens en littérature, mais pas en astronomie.");
        const QString dictionary = QStringLiteral("NON, consulte ton dictionnaire !");
        const QString notRare
            = QStringLiteral("Ce n'est pourtant pas un évènement rare ! Regarde les prochaines (un bon calendrier t'en donnera les dates).");
        const QString vrai = QStringLiteral("C'est vrai");
        const QString distrait = QStringLiteral("Il y a bien longtemps que tu n'as pas vu d'éclipse de lune, ou alors tu étais distrait !");
        const QString nextOne = QStringLiteral("Il faut vraiment que tu regardes la prochaine éclipse de lune !");

        QTest::addRow("27, lune rousse, oui, pleine lune")
            << QList<int> { 0, 0, 0, 0 } << QStringList { sidereal, spring, QString(), vrai };
        QTest::addRow("28, lune de miel, non, pleine lune")
            << QList<int> { 1, 1, 1, 0 } << QStringList { sidereal, honey, notRare, vrai };
        // The last feedback depends on two answers. A wrong phase gives the "distrait" text after
        // "oui" to the third question and the "prochaine éclipse" text after "non", while the
        // right phase gives "C'est vrai" in both cases. The rows pair both third answers with
        // right and wrong phases to cover this.
        QTest::addRow("29, lunaison, oui, dernier quartier")
            << QList<int> { 2, 2, 0, 1 } << QStringList { exact, QStringLiteral("OUI"), QString(), distrait };
        QTest::addRow("30, lunette, non, nouvelle lune")
            << QList<int> { 3, 3, 1, 2 } << QStringList { exact, dictionary, notRare, nextOne };
        QTest::addRow("31, lunule, oui, premier quartier")
            << QList<int> { 4, 4, 0, 3 } << QStringList { look, dictionary, QString(), distrait };
        QTest::addRow("32, lunaison, non, dernier quartier")
            << QList<int> { 5, 2, 1, 1 } << QStringList { look, QStringLiteral("OUI"), notRare, nextOne };
    }
    void lune3QuestionsChainWithTheirFeedback()
    {
        QFETCH(QList<int>, choices);
        QFETCH(QStringList, feedback);
        QVERIFY(open(FormLune3));
        TFormLune3* p = FormLune3;
        // The two arrays run in parallel: the memo at index q holds the feedback of the group at
        // index q. Keep them in the order in which the page asks its questions.
        TRadioGroup* groups[] = { p->RadioGroup1, p->RadioGroup2, p->RadioGroup3, p->RadioGroup4 };
        TMemo* memos[] = { p->Memo2, p->Memo3, p->Memo4, p->Memo5 };
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        for (int q = 0; q < 4; ++q) {
            // These checks come before the answer, so they show that the group was opened by the
            // previous question, that its feedback is not yet visible and that the page cannot be
            // left early.
            QVERIFY(groups[q]->Visible() && groups[q]->Enabled());
            QVERIFY(!memos[q]->Visible());
            QVERIFY(!p->ButtonSuite->Enabled());
            groups[q]->choose(choices[q]);
            QVERIFY(!groups[q]->Enabled());
            QCOMPARE(groups[q]->itemIndex(), choices[q]);
            QVERIFY(memos[q]->Visible() && memos[q]->Enabled());
            QCOMPARE(memos[q]->line(0), feedback[q]);
            // An answered group takes no second answer.
            groups[q]->choose((choices[q] + 1) % groups[q]->count());
            QCOMPARE(memos[q]->line(0), feedback[q]);
            // Only the first three answers hand the focus to another group. The fourth hands it to
            // ButtonSuite, which is checked after the loop.
            if (q < 3)
                QCOMPARE(p->focusedControl(), groups[q + 1]);
        }
        QCOMPARE(p->Memo3->line(3), QStringLiteral("Changeons de sujet, as-tu déjà observé une éclipse de lune ? "));
        QCOMPARE(p->Memo5->line(1), QStringLiteral("C'est bien sûr pendant la pleine lune qu'une éclipse de lune peut avoir lieu."));
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    void lune3ShownAgainForgetsTheEclipseAnswer()
    {
        QVERIFY(open(FormLune3));
        TFormLune3* p = FormLune3;
        p->RadioGroup1->choose(2);
        p->RadioGroup2->choose(2);
        // "non" here and a wrong phase next are chosen on purpose: the "non" is the answer that
        // must not survive when the page is shown again.
        p->RadioGroup3->choose(1);
        p->RadioGroup4->choose(1);
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormLune4);
        FormLune4->ButtonPreced->press();
        QCOMPARE(ShownPage(), p);
        // The page has just been reached by going back, and it does not offer a second step back.
        QVERIFY(!p->ButtonPreced->Enabled());
        QVERIFY(p->RadioGroup1->Enabled());
        for (TRadioGroup* g : { p->RadioGroup1, p->RadioGroup2, p->RadioGroup3, p->RadioGroup4 })
            QCOMPARE(g->itemIndex(), -1);
        // The list type is written out because the elements are a mix of TRadioGroup and TMemo
        // pointers, from which the compiler could not deduce a common type. The loop above needs
        // no such help, since its elements share one type.
        for (TControl* c : std::initializer_list<TControl*> { p->RadioGroup2, p->RadioGroup3, p->RadioGroup4, p->Memo2,
                 p->Memo3, p->Memo4, p->Memo5 })
            QVERIFY(!c->Visible() && !c->Enabled());
        for (TMemo* m : { p->Memo2, p->Memo3, p->Memo4, p->Memo5 })
            QCOMPARE(m->line(0), QString());
        QVERIFY(!p->ButtonSuite->Enabled());
        // "non" was answered last time; this time "oui" leaves the pupil counted as a watcher.
        p->RadioGroup1->choose(2);
        p->RadioGroup2->choose(2);
        p->RadioGroup3->choose(0);
        QCOMPARE(p->Memo4->line(0), QString());
        // A wrong phase is needed here. The right one gives "C'est vrai" after either eclipse
        // answer, so it could not show whether the earlier "non" had been forgotten.
        p->RadioGroup4->choose(2);
        QCOMPARE(p->Memo5->line(0),
            QStringLiteral("Il y a bien longtemps que tu n'as pas vu d'éclipse de lune, ou alors tu étais distrait !"));
    }

    // -- Page 4 -----------------------------------------------------------------------------

    void lune4TotalEclipseCoversThenUncoversTheMoon_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<Points>("lit");
        QTest::addColumn<Points>("dark");
        // The centre of the Moon and a point near its edge on each of the four sides. Total cover
        // is accepted only if all five are dark, so a shadow that is too small or off centre is
        // noticed.
        const Points moon { { 42, 50 }, { 50, 50 }, { 57, 50 }, { 50, 42 }, { 50, 57 } };
        QTest::addRow("before the start") << 0 << moon << Points {};
        // The first shadow's box starts left of the page, at x = -1: the canvas clips it.
        QTest::addRow("shadow at the left edge") << 1 << moon << Points { { 0, 50 }, { 30, 50 } };
        // The shadow travels from left to right, so the left side goes dark first: at tick 15 x =
        // 42 and 45 are navy while x = 55 and 57 are still white. At tick 50 the order is the same
        // for the light, which comes back on the left first.
        QTest::addRow("left side covered") << 15 << Points { { 57, 50 }, { 55, 45 } } << Points { { 42, 50 }, { 45, 50 } };
        // Ticks 26 and 42 are the first and last ticks checked with the Moon fully covered. The
        // repaint test below counts on tick 42 still belonging to the totality and on tick 43
        // drawing again.
        QTest::addRow("totality begins") << 26 << Points {} << moon;
        QTest::addRow("totality ends") << 42 << Points {} << moon;
        QTest::addRow("left side uncovered") << 50 << Points { { 42, 50 }, { 44, 50 } } << Points { { 52, 50 }, { 57, 50 } };
        // The points at x = 62 and 79 lie on the shadow's way past the Moon. They must be navy at
        // the end, so no pixel of another colour may be left behind there.
        QTest::addRow("shadow gone") << 62 << moon << Points { { 62, 50 }, { 79, 50 } };
    }
    void lune4TotalEclipseCoversThenUncoversTheMoon()
    {
        QFETCH(int, ticks);
        QFETCH(Points, lit);
        QFETCH(Points, dark);
        QVERIFY(open(FormLune4));
        TFormLune4* p = FormLune4;
        QCOMPARE(p->focusedControl(), p->Button2);
        p->Button2->press();
        QVERIFY(!p->Button2->Enabled());
        // The first row fires no tick at all: it checks the picture after the button is pressed
        // but before the shadow has been drawn.
        Fire(p->Timer1, ticks);
        QCOMPARE(WrongPixels(p->Canvas, lit, clWhite), QString());
        QCOMPARE(WrongPixels(p->Canvas, dark, clNavy), QString());
        // 62 is the tick that ends the eclipse. The other rows stop earlier, and for them the same
        // four checks require a running timer, disabled help and no button for the second eclipse.
        const bool done = ticks == 62;
        QCOMPARE(p->Timer1->Enabled(), !done);
        QCOMPARE(p->ButtonAide->Enabled(), done);
        QCOMPARE(p->Button1->Visible(), done);
        QCOMPARE(p->Button1->Enabled(), done);
        if (done)
            QCOMPARE(p->focusedControl(), p->Button1);
    }

    void lune4RepaintDuringTotalityShowsTheMoonUntilTheShadowMoves()
    {
        QVERIFY(open(FormLune4));
        TFormLune4* p = FormLune4;
        p->Button2->press();
        Fire(p->Timer1, 30);
        QCOMPARE(WrongPixels(p->Canvas, { { 50, 50 } }, clNavy), QString());
        // The repaint is asked for and then carried out at once, so that the next check sees its
        // result. It draws the starting scene and ignores how far the eclipse has got, hence the
        // white Moon in the middle of the totality.
        p->invalidateAll();
        p->flushRepaint();
        QCOMPARE(WrongPixels(p->Canvas, { { 50, 50 }, { 57, 50 } }, clWhite), QString());
        // 30 + 12 = 42, the last tick of the totality. Because these ticks leave the canvas alone,
        // the Moon put back by the repaint stays white.
        Fire(p->Timer1, 12); // the rest of the totality draws nothing
        QCOMPARE(WrongPixels(p->Canvas, { { 50, 50 }, { 57, 50 } }, clWhite), QString());
        // Tick 43 draws the shadow again. It has only just begun to leave on the left, so the
        // centre and the right side are both navy.
        p->Timer1->fire();
        QCOMPARE(WrongPixels(p->Canvas, { { 50, 50 }, { 57, 50 } }, clNavy), QString());
    }

    void lune4PartialEclipseNeverReachesTheMoonsTop()
    {
        QVERIFY(open(FormLune4));
        TFormLune4* p = FormLune4;
        p->Button2->press();
        // The total eclipse has to be played to its end first, because that is when Button1, which
        // starts the partial one, appears.
        QVERIFY(FireUntilStopped(p->Timer1, 62));
        p->Button1->press();
        QCOMPARE(p->Memo1->line(2), QStringLiteral("ou partielle."));
        QCOMPARE(p->Memo1->line(4), QString());
        QVERIFY(!p->Button1->Enabled() && !p->ButtonAide->Enabled());
        bool lowerCovered = false;
        // The timer must be enabled before each of the 62 ticks and disabled after the last, which
        // fixes the length of the partial eclipse at exactly 62 ticks.
        for (int i = 0; i < 62; ++i) {
            QVERIFY(p->Timer2->Enabled());
            p->Timer2->fire();
            // Checked after each tick and not only at the end, since the shadow passes: a top
            // covered for a few ticks would be white again by tick 62.
            QCOMPARE(WrongPixels(p->Canvas, { { 50, 41 }, { 50, 43 }, { 45, 43 } }, clWhite), QString());
            // Remembers whether the lower edge was dark at any tick. Without it, a shadow that
            // missed the Moon altogether would satisfy the checks on the top.
            lowerCovered = lowerCovered || p->Canvas.Pixel(50, 57) == clNavy;
        }
        QVERIFY(lowerCovered);
        QVERIFY(!p->Timer2->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QCOMPARE(p->Memo1->lineCount(), 5);
        QCOMPARE(p->Memo1->line(2), QStringLiteral("ou partielle."));
        QCOMPARE(p->Memo1->line(4), QStringLiteral("A ton avis, y a-t-il une éclipse de lune à chaque pleine lune ?"));
        QVERIFY(p->RadioGroup1->Visible() && p->RadioGroup1->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
    }

    void lune4QuestionsAfterTheEclipses_data()
    {
        QTest::addColumn<int>("answer"); // the same item for the three questions
        QTest::addColumn<QStringList>("feedback");
        QTest::addRow("oui") << 0
                             << QStringList { QStringLiteral("NON, il n'y a pas une éclipse chaque mois !"),
                                    QStringLiteral("Tu as eu beaucoup de chance si tu étais dans la zone d'éclipse totale et "
                                                   "s'il n'y avait pas de nuages ..."),
                                    QStringLiteral("C'est faux") };
        // The leading space and the small letter of the first text are part of what is compared;
        // the page's text must match them exactly.
        QTest::addRow("non") << 1
                             << QStringList { QStringLiteral(" c'est vrai"),
                                    QStringLiteral("Dommage, la prochaine en France aura lieu à la fin du XXIème siècle ..."),
                                    QStringLiteral("C'est juste") };
    }
    void lune4QuestionsAfterTheEclipses()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, feedback);
        QVERIFY(open(FormLune4));
        TFormLune4* p = FormLune4;
        p->Button2->press();
        // The questions open only when both eclipses have been played, so the two animations are
        // run through here. The limit of 62 ticks is just enough for each.
        QVERIFY(FireUntilStopped(p->Timer1, 62));
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer2, 62));
        TRadioGroup* groups[] = { p->RadioGroup1, p->RadioGroup2, p->RadioGroup3 };
        TMemo* memos[] = { p->Memo2, p->Memo3, p->Memo4 };
        for (int q = 0; q < 3; ++q) {
            QVERIFY(groups[q]->Visible() && groups[q]->Enabled());
            QVERIFY(!memos[q]->Visible());
            groups[q]->choose(answer);
            QVERIFY(!groups[q]->Enabled());
            QVERIFY(memos[q]->Visible() && memos[q]->Enabled());
            QCOMPARE(memos[q]->line(0), feedback[q]);
            // The last answer opens no further group; the focus then goes to ButtonSuite, checked
            // below.
            if (q < 2)
                QCOMPARE(p->focusedControl(), groups[q + 1]);
        }
        QCOMPARE(p->Memo4->line(4), QStringLiteral("Expliquons maintenant ces diverses observations."));
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    // -- Page 5 -----------------------------------------------------------------------------

    void lune5PhaseQuestionBlackensTheNightHalves_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("feedback");
        QTest::addRow("pleine lune") << 0 << QStringLiteral("Non, Regarde le dessin.");
        QTest::addRow("dernier quartier") << 1 << QStringLiteral("Non, Regarde le dessin.");
        // Only this item earns "Oui."; the other three share one text. The drawing is expected to
        // change in the same way for all four, so the pixel checks of the test do not depend on
        // the row.
        QTest::addRow("nouvelle lune") << 2 << QStringLiteral("Oui.");
        QTest::addRow("premier quartier") << 3 << QStringLiteral("Non, Regarde le dessin.");
    }
    void lune5PhaseQuestionBlackensTheNightHalves()
    {
        QFETCH(int, choice);
        QFETCH(QString, feedback);
        QVERIFY(open(FormLune5));
        TFormLune5* p = FormLune5;
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->Button1->Visible());
        // The points at x = 95 and 98 on the Moon and x = 200 on the Earth lie in the halves that
        // turn black after the answer. Finding them white and blue first proves that the answer
        // causes the change.
        QCOMPARE(WrongPixels(p->Canvas, { { 84, 120 }, { 95, 120 }, { 98, 120 } }, clWhite), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 180, 120 }, { 200, 120 } }, clBlue), QString());
        p->RadioGroup1->choose(choice);
        QVERIFY(!p->RadioGroup1->Enabled());
        QCOMPARE(p->Memo2->line(0), feedback);
        QVERIFY(p->Memo2->Visible() && p->Memo2->Enabled());
        QVERIFY(p->Button1->Visible() && p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        // The halves turned away from the Sun, on the right, are black; the sunlit ones stay.
        QCOMPARE(WrongPixels(p->Canvas, { { 84, 120 }, { 88, 115 } }, clWhite), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 95, 120 }, { 98, 120 }, { 93, 114 }, { 93, 126 } }, clBlack), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 175, 120 }, { 185, 110 } }, clBlue), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 200, 120 }, { 207, 120 }, { 195, 105 }, { 195, 135 } }, clBlack), QString());
        // Had a fill followed the white orbit out of the Moon, the orbit would be black here.
        QCOMPARE(strayOutside(p, View5, clBlack, { moonBox({ 90, 120 }), EarthBox }), QString());
    }

    void lune5EachMoveEndsWithTheNightHalvesAndTheArrow_data()
    {
        QTest::addColumn<int>("move");
        QTest::addColumn<QPoint>("moon");
        // The second column is the centre of the Moon when the move ends. The test derives its
        // sample points from it: for (188, 199) it expects white at x = 182 and black at x = 193
        // and 196, all at y = 199.
        QTest::addRow("first quarter") << 1 << QPoint(188, 199);
        QTest::addRow("full moon") << 2 << QPoint(289, 118);
        QTest::addRow("last quarter") << 3 << QPoint(190, 40);
        // The last move ends at (90, 126), six pixels below the starting place at (90, 120), so
        // the two positions are not interchangeable in the checks.
        QTest::addRow("new moon") << 4 << QPoint(90, 126);
    }
    void lune5EachMoveEndsWithTheNightHalvesAndTheArrow()
    {
        QFETCH(int, move);
        QFETCH(QPoint, moon);
        QVERIFY(lune5UpToMove(move - 1));
        // lune5UpToMove leaves the question of its last move open, and Button1 stays disabled
        // until it is answered. For the first and last rows no question is waiting and the call
        // changes nothing.
        answerPending();
        TFormLune5* p = FormLune5;
        QVERIFY(p->Button1->Enabled());
        p->Button1->press();
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(p->Timer1->Enabled());
        // One tick is enough to see the moving scene: (10, 5), which lies on a ray, takes the
        // sky's colour, and no black may be left anywhere in the view.
        p->Timer1->fire();
        // While the Moon moves, the rays and the night halves are gone.
        QCOMPARE(WrongPixels(p->Canvas, { { 10, 5 } }, clAqua), QString());
        QCOMPARE(strayOutside(p, View5, clBlack, {}), QString());
        QVERIFY(FireUntilStopped(p->Timer1, 40));
        QCOMPARE(WrongPixels(p->Canvas, { { moon.x() - 6, moon.y() } }, clWhite), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { moon.x() + 5, moon.y() }, { moon.x() + 8, moon.y() } }, clBlack), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 200, 120 } }, clBlack), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 180, 120 } }, clBlue), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 10, 5 }, { 69, 235 } }, clYellow), QString());
        // This pixel is on the arrow drawn at the end of a move. The repaint test further down
        // expects the sky's colour at the same place, since the starting scene has no arrow.
        QCOMPARE(WrongPixels(p->Canvas, { { 168, 139 } }, clRed), QString());
        QCOMPARE(strayOutside(p, View5, clBlack, { moonBox(moon), EarthBox }), QString());
    }

    void lune5FirstQuarterAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("le soir") << QStringLiteral("le soir") << true;
        QTest::addRow("l'après-midi") << QStringLiteral("l'après-midi") << true;
        QTest::addRow("APRES MIDI") << QStringLiteral("APRES MIDI") << true;
        QTest::addRow("au début de la nuit") << QStringLiteral("au début de la nuit") << true;
        // Accents may be left out: this row and "au début de la nuit" are both accepted. The rows
        // above show the same tolerance for the hyphen and for capital letters in "après-midi".
        QTest::addRow("debut de nuit") << QStringLiteral("debut de nuit") << true;
        QTest::addRow("quand la nuit commence") << QStringLiteral("quand la nuit commence") << true;
        QTest::addRow("à la fin du jour") << QStringLiteral("à la fin du jour") << true;
        QTest::addRow("le matin") << QStringLiteral("le matin") << false;
        QTest::addRow("empty") << QString() << false;
        // The single word is not enough, although "APRES MIDI" is accepted: the match must not
        // rest on "midi" alone.
        QTest::addRow("midi alone") << QStringLiteral("à midi") << false;
        // Upper-casing leaves accented letters alone: a typed capital É matches no keyword.
        QTest::addRow("DÉBUT DE NUIT") << QStringLiteral("DÉBUT DE NUIT") << false;
    }
    void lune5FirstQuarterAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QVERIFY(lune5UpToMove(1));
        TFormLune5* p = FormLune5;
        QVERIFY(p->Memo3->Visible() && p->Edit1->Visible() && p->Edit1->Enabled());
        QCOMPARE(p->focusedControl(), p->Edit1);
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(!p->Button1->Enabled());
        p->Edit1->setText(typed);
        // The field already holds the full answer when an ordinary key is typed. It must stay
        // enabled, because only the Return key submits the answer, not the text reaching an
        // acceptable state.
        p->Edit1->typeKey('A');
        QVERIFY(p->Edit1->Enabled());
        TypeAnswer(p->Edit1, typed);
        QCOMPARE(p->Memo4->line(0),
            accepted ? QStringLiteral("On voit effectivement la lune le soir et en début de nuit")
                     : QStringLiteral("Pour l'observateur (point marron) le jour se lève et il ne voit pas la lune. C'est "
                                      "le soir et au début de la nuit que l'on voit la lune dans son premier quartier."));
        // The pixel lies just above the Earth's box, which starts at y = 100. A refused answer
        // marks the observer there in maroon, as the feedback text mentions; after an accepted one
        // the sky's colour remains.
        QCOMPARE(WrongPixels(p->Canvas, { { 185, 99 } }, accepted ? clAqua : clMaroon), QString());
        QVERIFY(!p->Edit1->Enabled());
        // The field keeps the pupil's own spelling, so the upper-casing done for the comparison
        // must not be written back to it.
        QCOMPARE(p->Edit1->text(), typed);
        QVERIFY(p->Memo4->Visible() && p->Memo4->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        // The next "Suite" is the second move.
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer1, 40));
        QVERIFY(p->Memo5->Visible() && p->Edit2->Enabled());
        QCOMPARE(p->focusedControl(), p->Edit2);
    }

    void lune5AlignmentAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("feedback");
        // The explanation shared by the vague and the wrong answers. Only the words put in front
        // of it differ, so the rows build their expected text from a prefix and this string.
        const QString e = QStringLiteral("L'ombre de la terre couvre la lune qui n'est donc plus éclairée. Il y a éclipse de LUNE.");
        const QString good = QStringLiteral("C'est effectivement une éclipse de lune.");
        QTest::addRow("éclipse de lune") << QStringLiteral("éclipse de lune") << good;
        QTest::addRow("ECLIPSE DE LA LUNE") << QStringLiteral("ECLIPSE DE LA LUNE") << good;
        QTest::addRow("éclipse de soleil") << QStringLiteral("éclipse de soleil")
                                           << QStringLiteral("De la terre on voit très bien le soleil. C'est éclipse de lune qu'il fallait dire.");
        // Naming an eclipse without saying clearly of which body counts as imprecise, and so does
        // naming both bodies, as in the next row. An answer without the word, or an empty one,
        // gets "NON." instead.
        QTest::addRow("une éclipse") << QStringLiteral("une éclipse") << QStringLiteral("Précision insuffisante ! ") + e;
        QTest::addRow("both bodies") << QStringLiteral("eclipse du soleil par la lune") << QStringLiteral("Précision insuffisante ! ") + e;
        QTest::addRow("l'ombre") << QStringLiteral("l'ombre") << QStringLiteral("NON. ") + e;
        QTest::addRow("empty") << QString() << QStringLiteral("NON. ") + e;
    }
    void lune5AlignmentAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, feedback);
        // On the way to the second move the helper has already answered the first typed question,
        // so Edit2 is the only field open here.
        QVERIFY(lune5UpToMove(2));
        TFormLune5* p = FormLune5;
        QCOMPARE(p->focusedControl(), p->Edit2);
        QVERIFY(!p->ButtonAide->Enabled());
        TypeAnswer(p->Edit2, typed);
        QCOMPARE(p->Memo6->line(0), feedback);
        QVERIFY(!p->Edit2->Enabled());
        QVERIFY(p->Memo6->Visible());
        QVERIFY(p->ButtonAide->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        // Moves 3 and 4 end the page.
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer1, 40));
        // The third move asks nothing: its memo appears and Button1 is ready again straight away.
        // Only the fourth move opens ButtonSuite and retires Button1.
        QVERIFY(p->Memo7->Visible());
        QVERIFY(p->ButtonAide->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(!p->ButtonSuite->Enabled());
        p->Button1->press();
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(FireUntilStopped(p->Timer1, 40));
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    void lune5RepaintShowsTheStartingScene()
    {
        QVERIFY(lune5UpToMove(2));
        TFormLune5* p = FormLune5;
        // The repaint does not redraw the stage reached. After two moves the Moon was at (289,
        // 118) with its night half black; now it is back at (90, 120), all white, and both its
        // last place and the arrow have become sky.
        p->invalidateAll();
        p->flushRepaint();
        QCOMPARE(WrongPixels(p->Canvas, { { 95, 120 }, { 84, 120 } }, clWhite), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 200, 120 } }, clBlue), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 295, 118 }, { 168, 139 } }, clAqua), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 10, 5 } }, clYellow), QString());
        QCOMPARE(strayOutside(p, View5, clBlack, {}), QString());
    }

    void lune5ShownAgainStartsOver()
    {
        // All four moves are needed because ButtonSuite, pressed next, is disabled until the last
        // one has ended.
        QVERIFY(lune5UpToMove(4));
        TFormLune5* p = FormLune5;
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormLune6);
        FormLune6->ButtonPreced->press();
        QCOMPARE(ShownPage(), p);
        QVERIFY(!p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->RadioGroup1->Enabled());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->Button1, p->Memo3, p->Edit1, p->Memo4, p->Memo5,
                 p->Edit2, p->Memo6, p->Memo7 })
            QVERIFY(!c->Visible() && !c->Enabled());
        for (TMemo* m : { p->Memo2, p->Memo4, p->Memo6 })
            QCOMPARE(m->line(0), QString());
        QCOMPARE(p->Edit1->text(), QString());
        QCOMPARE(p->Edit2->text(), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 95, 120 } }, clWhite), QString());
        // Back at the first stage: "Suite" makes the first quarter move again.
        p->RadioGroup1->choose(2);
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer1, 40));
        QVERIFY(p->Edit1->Visible() && p->Edit1->Enabled());
    }

    // -- Page 6 -----------------------------------------------------------------------------

    void lune6RevolutionAndTheRotationQuestion_data()
    {
        QTest::addColumn<int>("rotates"); // the item chosen: 0 "oui", 1 "non"
        QTest::addRow("oui skips the non-rotating Moon") << 0;
        QTest::addRow("non shows the non-rotating Moon") << 1;
    }
    void lune6RevolutionAndTheRotationQuestion()
    {
        QFETCH(int, rotates);
        QVERIFY(open(FormLune6));
        TFormLune6* p = FormLune6;
        QCOMPARE(p->focusedControl(), p->Button1);
        QCOMPARE(WrongPixels(p->Canvas, { { 130, 100 } }, clWhite), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 170, 100 } }, clBlue), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 20, 100 } }, clYellow), QString());
        p->Button1->press();
        QVERIFY(!p->Button1->Enabled() && !p->ButtonAide->Enabled());
        // 124 ticks leave the timer running and one more stops it, so the revolution lasts exactly
        // 125 ticks. The same pattern below fixes 7 ticks for the second part and 133 for the last
        // animation.
        Fire(p->Timer1, 124);
        QVERIFY(p->Timer1->Enabled());
        p->Timer1->fire();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->Memo2->Visible() && p->ButtonAide->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        p->Button1->press();
        Fire(p->Timer1, 6);
        QVERIFY(p->Timer1->Enabled());
        p->Timer1->fire();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->Memo3->Visible() && p->RadioGroup1->Visible() && p->RadioGroup1->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        // Memo5 is still hidden before the answer, so finding it visible later can only come from
        // the path taken after the choice.
        QVERIFY(!p->Memo5->Visible());

        p->RadioGroup1->choose(rotates);
        QVERIFY(!p->RadioGroup1->Enabled());
        // "non" leads through an extra animation, started with Button2, of a Moon that does not
        // rotate. "oui" goes straight to the next question. Both paths must reach the same state
        // after this block: Memo5 visible and RadioGroup2 holding the focus.
        if (rotates == 1) {
            QVERIFY(p->Memo4->Visible() && p->Button2->Visible() && p->Button2->Enabled());
            QVERIFY(!p->Memo5->Visible() && !p->RadioGroup2->Visible());
            QCOMPARE(p->focusedControl(), p->Button2);
            // Back to the starting picture, with the mountain just below the Moon.
            QCOMPARE(WrongPixels(p->Canvas, { { 130, 100 } }, clWhite), QString());
            QCOMPARE(WrongPixels(p->Canvas, { { 170, 100 } }, clBlue), QString());
            QCOMPARE(WrongPixels(p->Canvas, { { 130, 106 } }, clBlack), QString());
            p->Button2->press();
            QVERIFY(!p->Button2->Enabled() && !p->ButtonAide->Enabled());
            QVERIFY(FireUntilStopped(p->Timer1, 133));
            QVERIFY(p->ButtonAide->Enabled());
        } else {
            QVERIFY(!p->Memo4->Visible() && !p->Button2->Visible());
        }
        QVERIFY(p->Memo5->Visible() && p->RadioGroup2->Visible() && p->RadioGroup2->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup2);
        p->RadioGroup2->choose(1);
        QVERIFY(p->Button3->Visible() && p->Button3->Enabled());
        QCOMPARE(p->focusedControl(), p->Button3);
        p->Button3->press();
        QVERIFY(!p->ButtonAide->Enabled());
        // Stopping one tick before the end shows that ButtonSuite is still disabled at that point;
        // the 133rd tick stops the timer and opens it.
        Fire(p->Timer1, 132);
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        p->Timer1->fire();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->Memo7->Visible() && p->ButtonAide->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    void lune6RotationPeriodFeedback_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("feedback");
        // The first and last items share a text, being both far from the right value, while the
        // third has one of its own because it is close.
        QTest::addRow("1 jour") << 0 << QStringLiteral("Tu es loin du compte !");
        QTest::addRow("27 jours et demi") << 1 << QStringLiteral("C'est bien");
        QTest::addRow("entre 29 et 30 jours") << 2 << QStringLiteral("Pas exactement");
        QTest::addRow("un an") << 3 << QStringLiteral("Tu es loin du compte !");
    }
    void lune6RotationPeriodFeedback()
    {
        QFETCH(int, choice);
        QFETCH(QString, feedback);
        QVERIFY(open(FormLune6));
        TFormLune6* p = FormLune6;
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer1, 125));
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer1, 7));
        // "oui" is the shorter way to the second question: it skips the animation of the
        // non-rotating Moon, so no further ticks are needed.
        p->RadioGroup1->choose(0);
        p->RadioGroup2->choose(choice);
        QVERIFY(!p->RadioGroup2->Enabled());
        QCOMPARE(p->Memo6->line(0), feedback);
        QCOMPARE(p->Memo6->line(1),
            QStringLiteral("La lune tourne sur elle-même avec la période de sa révolution sidérale, c'est à dire en 27,32 jours en moyenne."));
        QVERIFY(p->Memo6->Visible() && p->Memo6->Enabled());
        // Answering also puts back the starting picture: the Moon at (130, 100) with the mountain
        // six pixels below its centre.
        QCOMPARE(WrongPixels(p->Canvas, { { 130, 106 } }, clBlack), QString());
        QCOMPARE(WrongPixels(p->Canvas, { { 130, 100 } }, clWhite), QString());
    }

    void lune6TheMountainShowsWhetherTheMoonRotates_data()
    {
        QTest::addColumn<bool>("synchronous");
        QTest::addRow("a Moon that does not rotate") << false;
        QTest::addRow("the real rotation") << true;
    }
    void lune6TheMountainShowsWhetherTheMoonRotates()
    {
        QFETCH(bool, synchronous);
        QVERIFY(open(FormLune6));
        TFormLune6* p = FormLune6;
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer1, 125));
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer1, 7));
        p->RadioGroup1->choose(1);
        // The two animations differ in how they are reached. Button2 is ready after the "non"
        // above; for Button3 the first animation must be played out and the second question
        // answered.
        TButton* start = p->Button2;
        if (synchronous) {
            p->Button2->press();
            QVERIFY(FireUntilStopped(p->Timer1, 133));
            p->RadioGroup2->choose(1);
            start = p->Button3;
        }
        start->press();
        // Angles between the way to the Earth and the way to the mountain, seen from the Moon,
        // and the mountain's way on the screen.
        const QRect view(0, 0, 250, 150);
        // The starting values lie outside the range of an angle, -pi to pi, so the first sample
        // replaces all four.
        double minRel = 10, maxRel = -10, minScreen = 10, maxScreen = -10;
        // 132 ticks are one fewer than the animation lasts, so the last tick, which ends it, is
        // not taken.
        for (int i = 0; i < 132; ++i) {
            p->Timer1->fire();
            // Only one tick in eleven is measured: i = 0, 11, 22 and so on up to 121, which gives
            // twelve samples spread over the orbit.
            if (i % 11)
                continue;
            const QPointF moon = Centroid(p->Canvas, view, clWhite);
            const QPointF earth = Centroid(p->Canvas, view, clBlue);
            const QPointF mountain = Centroid(p->Canvas, view, clBlack);
            QVERIFY(mountain.x() >= 0);
            const QPointF toEarth = earth - moon;
            const QPointF toMountain = mountain - moon;
            // Screen y grows downwards, so an angle of pi / 2 means straight below the Moon and
            // not above it.
            const double screen = std::atan2(toMountain.y(), toMountain.x());
            double rel = screen - std::atan2(toEarth.y(), toEarth.x());
            // Brings the difference back between -pi and pi. With the mountain at 3.0 and the
            // Earth at -3.0 the raw difference is 6.0, but the two directions are only 0.28 apart;
            // remainder gives 6.0 - 6.28 = -0.28.
            rel = std::remainder(rel, 2 * M_PI);
            minRel = std::min(minRel, rel);
            maxRel = std::max(maxRel, rel);
            minScreen = std::min(minScreen, screen);
            maxScreen = std::max(maxScreen, screen);
        }
        // The two cases are told apart by which angle stays nearly constant. With the real
        // rotation it is the one measured from the Earth's direction, which may spread by less
        // than 0.6 radian, while the direction on the screen swings by more than 2. Without
        // rotation it is the other way round. Checking both angles also rules out a Moon that does
        // not move at all.
        if (synchronous) {
            QVERIFY2(maxRel - minRel < 0.6, qPrintable(QStringLiteral("%1 to %2").arg(minRel).arg(maxRel)));
            QVERIFY(maxScreen - minScreen > 2);
        } else {
            // Always straight below the Moon, so it turns away from the Earth.
            QVERIFY2(std::abs(minScreen - M_PI / 2) < 0.3 && std::abs(maxScreen - M_PI / 2) < 0.3,
                qPrintable(QStringLiteral("%1 to %2").arg(minScreen).arg(maxScreen)));
            QVERIFY(maxRel - minRel > 2);
        }
    }

    // -- Leaving in the middle ------------------------------------------------------------

    void leavingMidAnimationComesBackToAFreshPage_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("endsWhileHidden");
        // The order must match the case numbers of the switch in the test, since the index in this
        // array is what the row passes on. The sixth name belongs to the default branch.
        const char* const scenes[] = { "page 4, total eclipse", "page 4, partial eclipse", "page 5, first move",
            "page 5, third move", "page 6, revolution", "page 6, non-rotating Moon" };
        // Six scenes with two endings each give twelve rows. The second column tells whether the
        // animation is left running when the page is shown again or has already finished behind
        // the menu.
        for (int s = 0; s < 6; ++s) {
            QTest::addRow("%s, back at once", scenes[s]) << s << false;
            QTest::addRow("%s, ends while hidden", scenes[s]) << s << true;
        }
    }
    void leavingMidAnimationComesBackToAFreshPage()
    {
        QFETCH(int, scene);
        QFETCH(bool, endsWhileHidden);
        // Each branch sets both pointers, so the part after the switch can treat the scenes alike:
        // the page through its common base class and the one timer that is running.
        TModulePage* page = nullptr;
        TTimer* running = nullptr;
        switch (scene) {
        case 0:
            QVERIFY(open(FormLune4));
            FormLune4->Button2->press();
            Fire(FormLune4->Timer1, 10);
            page = FormLune4;
            running = FormLune4->Timer1;
            break;
        case 1:
            QVERIFY(open(FormLune4));
            FormLune4->Button2->press();
            QVERIFY(FireUntilStopped(FormLune4->Timer1, 62));
            FormLune4->Button1->press();
            Fire(FormLune4->Timer2, 10);
            page = FormLune4;
            running = FormLune4->Timer2;
            break;
        case 2:
            // Move 0 answers only the phase question, so the press on Button1 starts the first
            // move.
            QVERIFY(lune5UpToMove(0));
            FormLune5->Button1->press();
            Fire(FormLune5->Timer1, 10);
            page = FormLune5;
            running = FormLune5->Timer1;
            break;
        case 3:
            QVERIFY(lune5UpToMove(2));
            // Return on the empty field is taken as an answer, a wrong one, and that is enough to
            // free Button1 for the third move.
            FormLune5->Edit2->typeKey(KeyReturn);
            FormLune5->Button1->press();
            Fire(FormLune5->Timer1, 10);
            page = FormLune5;
            running = FormLune5->Timer1;
            break;
        case 4:
            QVERIFY(open(FormLune6));
            FormLune6->Button1->press();
            Fire(FormLune6->Timer1, 10);
            page = FormLune6;
            running = FormLune6->Timer1;
            break;
        default:
            QVERIFY(open(FormLune6));
            FormLune6->Button1->press();
            QVERIFY(FireUntilStopped(FormLune6->Timer1, 125));
            FormLune6->Button1->press();
            QVERIFY(FireUntilStopped(FormLune6->Timer1, 7));
            FormLune6->RadioGroup1->choose(1);
            FormLune6->Button2->press();
            Fire(FormLune6->Timer1, 10);
            page = FormLune6;
            running = FormLune6->Timer1;
            break;
        }
        // Makes sure the scene really is in mid-animation: a timer that had already stopped would
        // turn the rest into a test of a page at rest. Help is disabled at this time, but the menu
        // button must still work.
        QVERIFY(running->Enabled());
        QVERIFY(!page->ButtonAide->Enabled());
        page->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
        // Kept to compare later: when an animation ends on the visible page it moves the focus to
        // the next control, which must not happen while the menu is showing.
        QWidget* menuFocus = TPageWindow::course()->focusWidget();
        if (endsWhileHidden) {
            // The animation goes on on the hidden page and ends there without taking the focus.
            QVERIFY(FireUntilStopped(running, 200));
            QCOMPARE(TPageWindow::course()->focusWidget(), menuFocus);
            QCOMPARE(ShownPage(), FormMenu);
        }
        GoForward(FormMenu, page);
        QCOMPARE(ShownPage(), page);
        page->flushRepaint();
        // The same state is expected for both endings. Coming back must stop a timer that is still
        // running, and must also undo what a finished animation has opened in the meantime.
        QVERIFY(page->ButtonAide->Enabled());
        QVERIFY(!page->ButtonSuite->Enabled());
        if (page == FormLune4) {
            QVERIFY(!FormLune4->Timer1->Enabled() && !FormLune4->Timer2->Enabled());
            QVERIFY(FormLune4->Button2->Enabled());
            QVERIFY(!FormLune4->Button1->Visible() && !FormLune4->RadioGroup1->Visible());
            QCOMPARE(FormLune4->Memo1->line(2), QString());
            QCOMPARE(FormLune4->Memo1->line(4), QString());
            QCOMPARE(WrongPixels(page->Canvas, { { 42, 50 }, { 57, 50 } }, clWhite), QString());
            // The eclipse starts again from the shadow at the left edge.
            FormLune4->Button2->press();
            // After 15 ticks from a fresh start the left side is dark and the right side still
            // white, as in the table for page 4. A count carried over from the ten ticks before
            // leaving would stand at 25, one tick short of the totality.
            Fire(FormLune4->Timer1, 15);
            QCOMPARE(WrongPixels(page->Canvas, { { 42, 50 } }, clNavy), QString());
            QCOMPARE(WrongPixels(page->Canvas, { { 57, 50 } }, clWhite), QString());
        } else if (page == FormLune5) {
            QVERIFY(!FormLune5->Timer1->Enabled());
            QVERIFY(!FormLune5->Button1->Visible() && !FormLune5->Edit1->Visible() && !FormLune5->Memo7->Visible());
            QVERIFY(FormLune5->RadioGroup1->Enabled());
            QCOMPARE(WrongPixels(page->Canvas, { { 95, 120 } }, clWhite), QString());
            QCOMPARE(strayOutside(page, View5, clBlack, {}), QString());
        } else {
            QVERIFY(!FormLune6->Timer1->Enabled());
            QVERIFY(FormLune6->Button1->Enabled());
            QCOMPARE(FormLune6->focusedControl(), FormLune6->Button1);
            QVERIFY(!FormLune6->Memo2->Visible() && !FormLune6->RadioGroup1->Visible() && !FormLune6->Button2->Visible());
            QCOMPARE(WrongPixels(page->Canvas, { { 130, 100 } }, clWhite), QString());
        }
    }

    void helpInTheMiddleLeavesThePageAsItStood()
    {
        QVERIFY(lune5UpToMove(1));
        TFormLune5* p = FormLune5;
        // A refused answer leaves more on the page to preserve: the maroon point on the sky and
        // the long text in Memo4.
        TypeAnswer(p->Edit1, QStringLiteral("le matin"));
        QVERIFY(p->ButtonAide->Enabled());
        const QImage before = p->Canvas.image().copy(View5);
        p->ButtonAide->press();
        QVERIFY(CloseHelp());
        // Carries out any repaint that closing the help may have caused. A repaint brings back the
        // starting scene on this page, so it would show as a difference in the image comparison
        // that follows.
        p->flushRepaint();
        QCOMPARE(p->Canvas.image().copy(View5), before);
        // The first 18 characters are exactly "Pour l'observateur", enough to recognise the text
        // of the refused answer.
        QCOMPARE(p->Memo4->line(0).left(18), QStringLiteral("Pour l'observateur"));
        QVERIFY(p->Button1->Enabled());
        // The page must also go on from where it was: the next press makes the second move, whose
        // question is the one in Edit2.
        p->Button1->press();
        QVERIFY(FireUntilStopped(p->Timer1, 40));
        QVERIFY(p->Edit2->Enabled());
    }
};

// Generates main() with the application object that widgets need, then runs the slots in the order
// in which they are declared. The moc file has to be included after the class because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestLune3456)
#include "test_lune3456.moc"
