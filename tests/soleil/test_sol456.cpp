// Pages 4 to 6 of the sun module as the pupil meets them: the night, day and night over the
// tree and the star's return; the circumpolar stars and the setting-time problem in its three
// variants; the sunset, the stars turned back and the Sun's place among them.

#include "forms/Application.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol1.h"
#include "soleil/UnitSol4.h"
#include "soleil/UnitSol5.h"
#include "soleil/UnitSol6.h"
#include "soleil/UnitSol7.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <memory>
#include <set>
#include <utility>

namespace {

// The pixels of a rectangle of the page that are not of the given colour.
std::set<std::pair<int, int>> pixelsOtherThan(const TForm* page, const QRect& r, TColor c)
{
    // QRect's right() and bottom() are the last column and row inside the rectangle, so both loops
    // run with <=. QRect(0, 0, 377, 170) therefore scans columns 0 to 376 and rows 0 to 169. The
    // set holds (x, y) pairs, so two skies can be compared directly and a single pixel looked up
    // with count().
    std::set<std::pair<int, int>> found;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (page->Canvas.Pixel(x, y) != c)
                found.insert({ x, y });
    return found;
}

// Turns a pixel set into text such as "(12, 321) (40, 325)". Comparing that text with an empty
// string makes a failing check name the stray pixels instead of only saying that there are some.
QString describe(const std::set<std::pair<int, int>>& pixels)
{
    QStringList s;
    for (const auto& [x, y] : pixels)
        s << QStringLiteral("(%1, %2)").arg(x).arg(y);
    return s.join(QLatin1Char(' '));
}

// Page 4's sky, and page 6's sky band with the white page below it.
const QRect Sky4(0, 0, 377, 249);
// The two rectangles meet at the horizon: the band holds rows 184 to 319 and the strip below
// starts at row 320. A star drawn one row too low thus falls out of the first set and into the
// second.
const QRect Band6(0, 184, 320, 136);
const QRect BelowBand6(0, 320, 330, 30);

// Second feedback line of page 4's time question for the wrong answers; the right answer leaves
// that line empty.
const QString Exacte = QStringLiteral("La réponse exacte est 2h 56 min.");
const QString Rotation = QStringLiteral("C'est à cause de la rotation de la Terre autour du Soleil, On y reviendra !");

} // namespace

// The pages are global forms that outlive a single test, so a test may find them as the previous
// one left them. Each test therefore begins by reaching its page through open() or openSol5(). The
// helpers return bool instead of using QVERIFY, which would only leave the helper and let the
// calling test go on.
class TestSol456 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // A page of the module reached with SUIVANT, its drawing painted.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool open(TForm* page)
    {
        // Going by the menu and the module's first page gives the same route whatever page the
        // last test stopped on. The first page must be the one shown before ShowForward goes on to
        // the wanted page.
        if (!PressMenu())
            return false;
        FormMenu->Button1->press();
        return ShownPage() == FormSol1 && ShowForward(FormSol1, page);
    }

    // Page 4 from "Suite" to the end of the second night.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool runSol4Sequence()
    {
        // The five stages are chained: the end of one timer starts the next, in the order 1, 4, 3,
        // 5, 2 and not in number order. The || operators keep that order and stop at the first
        // wrong tick count. In full: 100 ticks of night, 140 of dawn, 143 of Sun, 140 of dusk,
        // then 100 of night again.
        FormSol4->ButtonSuite1->press();
        if (RunToEnd(FormSol4->Timer1) != 100 || RunToEnd(FormSol4->Timer4) != 140 || RunToEnd(FormSol4->Timer3) != 143
            || RunToEnd(FormSol4->Timer5) != 140)
            return false;
        // The end of dusk asks for the night scene to be repainted. It is painted here, before the
        // star of the second night starts to move over it.
        FormSol4->flushRepaint();
        if (RunToEnd(FormSol4->Timer2) != 100)
            return false;
        FormSol4->flushRepaint();
        return true;
    }

    // Page 5 shown again until it has drawn the wanted variant, told by its question's date.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openSol5(int variante)
    {
        // Indexed by the variant number used throughout the page 5 tests: 0 sets at 17h, 1 at 18h,
        // 2 at 17h 30. The order must match the data rows and the conclusions array in
        // sol5SettingTime. The text is UTF-8 because of "août", hence fromUtf8 at each use.
        static const char* const dates[] = { "29 septembre ?", "30 août ?", "13 septembre ?" };
        if (!open(FormSol5))
            return false;
        // The variant is drawn when the page is shown, so the loop goes back to page 4 and forward
        // again until the wanted date turns up. The variant already drawn by open() is tried
        // first. With three equally likely variants, 200 failures in a row would have a chance of
        // about 1 in 10^35.
        for (int i = 0; i < 200 && !Has(FormSol5->Memo5->line(0), QString::fromUtf8(dates[variante])); ++i) {
            GoToPage(FormSol5, FormSol4);
            GoForward(FormSol4, FormSol5);
        }
        // The loop also ends when its tries run out, so the date is looked at once more to tell
        // success from giving up.
        return Has(FormSol5->Memo5->line(0), QString::fromUtf8(dates[variante]));
    }

    // Page 6 from "Suite" to the stars an hour after sunset.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool runSunset()
    {
        // Covers the sunset only. The stars turned back need ButtonSuite2 pressed afterwards,
        // which the callers do when they want it.
        FormSol6->ButtonSuite1->press();
        if (RunToEnd(FormSol6->Timer1) != 140)
            return false;
        FormSol6->flushRepaint();
        return true;
    }

private slots:
    // One running course serves all the tests. It is kept in a member so that it lives until the
    // test object is destroyed, since the forms are used in each slot.
    void initTestCase() { app = StartCourse(); }

    // -- Page 4 -----------------------------------------------------------------------------

    void sol4NightDayNightOverTheTree()
    {
        QVERIFY(open(FormSol4));
        QCOMPARE(FormSol4->Caption(), QStringLiteral("SOLEIL_4"));
        QCOMPARE(CounterOf(FormSol4), QStringLiteral("4/10"));
        QCOMPARE(FormSol4->Canvas.Pixel(140, 30), clYellow);
        QCOMPARE(FormSol4->Canvas.Pixel(0, 0), clNavy);
        // The sky ends exactly here: (376, 248) is its last pixel, and x = 377 on the next check
        // is already the white page.
        QCOMPARE(FormSol4->Canvas.Pixel(376, 248), clNavy);
        QCOMPARE(FormSol4->Canvas.Pixel(377, 100), clWhite);
        QVERIFY(FormSol4->Image1->Visible() && !FormSol4->Image2->Visible());
        QCOMPARE(FormSol4->focusedControl(), FormSol4->ButtonSuite1);
        // SUIVANT stays locked until both questions of the page are answered; the "Suite" button
        // inside the page is the one that starts the sequence.
        QVERIFY(!FormSol4->ButtonSuite->Enabled());

        FormSol4->ButtonSuite1->press();
        QVERIFY(!FormSol4->ButtonSuite1->Visible() && !FormSol4->ButtonSuite1->Enabled());
        // Help is locked while the animation runs and comes back only with the question at the end
        // of the second night.
        QVERIFY(!FormSol4->ButtonAide->Enabled());
        QVERIFY(FormSol4->Memo2->Visible());
        QCOMPARE(FormSol4->Memo2->line(1), QStringLiteral("La nuit s'écoule..."));

        // The first night: the star leaves (140, 30) and goes down to the left, one pixel lit.
        FormSol4->Timer1->fire();
        QCOMPARE(FormSol4->Canvas.Pixel(140, 30), clNavy);
        // With the tick fired by hand above, this makes the 100 ticks of the first night that
        // runSol4Sequence() also expects. The other counts in this test are split in the same way.
        QCOMPARE(RunToEnd(FormSol4->Timer1), 99);
        QCOMPARE(FormSol4->Canvas.Pixel(22, 166), clYellow);
        // A single pixel that is not navy proves that each earlier position of the star was
        // erased. The rectangle stops at row 169 so that the tree lower down is not counted.
        QCOMPARE(pixelsOtherThan(FormSol4, QRect(0, 0, 377, 170), clNavy).size(), size_t(1));
        // The new sentence is added to the same memo line, not written on the next one; dusk adds
        // a third piece to it later.
        QCOMPARE(FormSol4->Memo2->line(1), QStringLiteral("La nuit s'écoule... Puis un jour passe..."));
        QVERIFY(FormSol4->Timer4->Enabled());

        // Dawn from shade 100 to 239 covers the star and the tree.
        FormSol4->Timer4->fire();
        // The colours of the sky fit Rgb(254 - s, 3 + s, 253) for a shade s. Shade 100 gives (154,
        // 103, 253), the colour expected here, and shade 239 gives (15, 242, 253), the one
        // expected at the end of dawn.
        QCOMPARE(FormSol4->Canvas.Pixel(22, 166), Rgb(154, 103, 253));
        QCOMPARE(FormSol4->Canvas.Pixel(144, 220), Rgb(154, 103, 253));
        // Shades 100 to 239 inclusive are 140 values, one per tick: one fired above and 139 here.
        QCOMPARE(RunToEnd(FormSol4->Timer4), 139);
        QCOMPARE(FormSol4->Canvas.Pixel(10, 10), Rgb(15, 242, 253));
        QVERIFY(FormSol4->Timer3->Enabled());

        // The Sun's course, its disc erased behind it with shade 240.
        FormSol4->Timer3->fire();
        QCOMPARE(FormSol4->Canvas.Pixel(338, 60), clYellow);
        QCOMPARE(RunToEnd(FormSol4->Timer3), 142);
        // Its path stays one shade lighter than the sky around it.
        QCOMPARE(FormSol4->Canvas.Pixel(338, 60), Rgb(14, 243, 253));
        // A point 20 pixels below the path was never touched by the disc, so it still has dawn's
        // last shade, 239, beside the 240 left on the path.
        QCOMPARE(FormSol4->Canvas.Pixel(338, 80), Rgb(15, 242, 253));
        QVERIFY(FormSol4->Timer5->Enabled());
        QVERIFY(!FormSol4->ButtonAide->Enabled());

        // Dusk from shade 240 down to 101, then the night and the people under the tree.
        FormSol4->Timer5->fire();
        QCOMPARE(FormSol4->Canvas.Pixel(10, 10), Rgb(14, 243, 253));
        // Shades 240 down to 101 inclusive are again 140 ticks. The last tick switches the second
        // image on and starts the second night.
        QCOMPARE(RunToEnd(FormSol4->Timer5), 139);
        QVERIFY(FormSol4->Image1->Visible() && FormSol4->Image2->Visible());
        QCOMPARE(FormSol4->Memo2->line(1),
            QStringLiteral("La nuit s'écoule... Puis un jour passe...Et la nuit revient..."));
        QVERIFY(FormSol4->Timer2->Enabled());
        // The pixels can only be read as night once the pending repaint has been carried out;
        // without this line the canvas could still show the last shade of dusk.
        FormSol4->flushRepaint();
        QCOMPARE(FormSol4->Canvas.Pixel(10, 10), clNavy);
        QCOMPARE(FormSol4->Canvas.Pixel(300, 200), clNavy);

        // The second night brings the star back one step short of where it was seen.
        FormSol4->Timer2->fire();
        QCOMPARE(FormSol4->Canvas.Pixel(317, 63), clYellow);
        FormSol4->Timer2->fire();
        // The first tick lit (317, 63) and the second must put it out again, so the star leaves no
        // trail from its very first step.
        QCOMPARE(FormSol4->Canvas.Pixel(317, 63), clNavy);
        // The question must stay hidden while the star is still on its way; showing it early would
        // let the pupil answer in the middle of the animation.
        QVERIFY(FormSol4->RadioGroup1->Visible() == false);
        QCOMPARE(RunToEnd(FormSol4->Timer2), 98);
        FormSol4->flushRepaint();
        // The star first stood at (140, 30) and now stops at (141, 29), one pixel to the right and
        // one up, which is the position just before it on a path going down to the left.
        QCOMPARE(FormSol4->Canvas.Pixel(141, 29), clYellow);
        QCOMPARE(pixelsOtherThan(FormSol4, QRect(0, 0, 377, 170), clNavy).size(), size_t(1));
        QCOMPARE(FormSol4->Memo2->line(3), QStringLiteral("A ton avis, à quelle heure observera-t-on à nouveau"));
        QCOMPARE(FormSol4->Memo2->line(4), QStringLiteral("l'étoile à la verticale de l'arbre ?"));
        QVERIFY(FormSol4->Memo3->Visible());
        QVERIFY(FormSol4->RadioGroup1->Visible() && FormSol4->RadioGroup1->Enabled());
        QCOMPARE(FormSol4->focusedControl(), FormSol4->RadioGroup1);
        QVERIFY(FormSol4->ButtonAide->Enabled());
        QVERIFY(!FormSol4->ButtonSuite->Enabled());

        // The help over the question brings the page back as it stood.
        const QImage before = FormSol4->Canvas.image().copy(Sky4);
        FormSol4->ButtonAide->press();
        QVERIFY(CloseHelp());
        // Closing the help leaves the page to be repainted. The star was drawn tick by tick, so
        // this checks that a repaint at rest puts back the star, the night and the tree alike.
        FormSol4->flushRepaint();
        QCOMPARE(FormSol4->Canvas.image().copy(Sky4), before);
        QVERIFY(FormSol4->RadioGroup1->Enabled());
    }

    void sol4TimeOfTheReturn_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("line2");
        const QString presque = QStringLiteral(
            "C'est presque exact, deux passages successifs à une même position étant séparés d'un peu moins de 24 "
            "heures.");
        const QString trois = QStringLiteral("NON, si une étoile faisait un tour en 24 heures, on verrait tout au long "
                                             "de l'année les mêmes étoiles, ce qui est faux.");
        const QString plus = QStringLiteral(
            "NON, deux passages successifs à une même position sont séparés d'un peu moins de 24 heures, et non d'un "
            "peu plus.");
        // A star returns about 4 minutes earlier each day, so from 3h the answer is 2h 56. Answers
        // 2 minutes off on either side are "presque exact", 3h means a turn of exactly 24 hours,
        // and later times mean a turn of more than 24 hours. Each of these three errors has its
        // own text.
        QTest::addRow("2H 54 min") << 0 << presque << Exacte;
        QTest::addRow("2H 56 min") << 1 << QStringLiteral("TRES BIEN") << QString();
        QTest::addRow("2H58 min") << 2 << presque << Exacte;
        QTest::addRow("3H") << 3 << trois << Exacte;
        QTest::addRow("3H 2 min") << 4 << plus << Exacte;
        QTest::addRow("3H 6 min") << 6 << plus << Exacte;
    }
    void sol4TimeOfTheReturn()
    {
        QFETCH(int, item);
        QFETCH(QString, line1);
        QFETCH(QString, line2);
        QVERIFY(open(FormSol4));
        // The radio group is only shown and enabled at the end of the sequence, so the whole
        // animation has to be played before an answer can be given.
        QVERIFY(runSol4Sequence());
        FormSol4->RadioGroup1->choose(item);
        QCOMPARE(FormSol4->Memo3->line(1), line1);
        QCOMPARE(FormSol4->Memo3->line(2), line2);
        // The group is locked as soon as a choice is made, right or wrong, and the second question
        // opens in both cases.
        QVERIFY(!FormSol4->RadioGroup1->Enabled());
        QCOMPARE(FormSol4->Label1->caption(),
            QStringLiteral("Sais-tu pourquoi l'étoile ne fait pas un tour en exactement 24 heures ?"));
        QVERIFY(FormSol4->Label1->Visible());
        QVERIFY(FormSol4->RadioGroup2->Visible() && FormSol4->RadioGroup2->Enabled());
        QCOMPARE(FormSol4->focusedControl(), FormSol4->RadioGroup2);
        QVERIFY(!FormSol4->ButtonSuite->Enabled());
        // The answer is final.
        FormSol4->RadioGroup1->choose((item + 1) % 7);
        // The modulo keeps the second try inside the seven items and different from the first:
        // item 6 tries item 0. Neither the choice nor the feedback may move.
        QCOMPARE(FormSol4->RadioGroup1->itemIndex(), item);
        QCOMPARE(FormSol4->Memo3->line(1), line1);
    }

    void sol4TheReason_data()
    {
        // A row that does not know the reason types nothing, so its text is empty and the feedback
        // comes straight from choosing "non".
        QTest::addColumn<bool>("knows");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("feedback");
        // The space at the end belongs to the expected text, as the comparison is exact.
        const QString vrai = QStringLiteral("C'est vrai, mais cela demande à être précisé. On y reviendra ");
        const QString non = QStringLiteral("NON, c'est à cause de la rotation de la Terre autour du Soleil, On y reviendra !");
        QTest::addRow("does not know") << false << QString() << Rotation;
        // The rows accepted here hold different words for a movement, in small letters, in
        // capitals and in the middle of a sentence, so neither the case nor the words around
        // decide.
        QTest::addRow("turns round the sun") << true << QStringLiteral("la terre tourne autour du soleil") << vrai;
        QTest::addRow("moves") << true << QStringLiteral("Elle se meut") << vrai;
        QTest::addRow("movement") << true << QStringLiteral("le MOUVEMENT de la terre") << vrai;
        QTest::addRow("rotation") << true << QStringLiteral("rotation") << vrai;
        QTest::addRow("plain DEPLACEMENT") << true << QStringLiteral("DEPLACEMENT") << vrai;
        // Accents matter here. The accented word is accepted when "de la terre" follows it and
        // refused when it stands alone, as the next row shows, while the unaccented DEPLACEMENT is
        // accepted by itself.
        QTest::addRow("déplacement of the earth") << true << QStringLiteral("déplacement de la terre") << vrai;
        QTest::addRow("déplacement alone") << true << QStringLiteral("déplacement") << non;
        QTest::addRow("capital accent") << true << QStringLiteral("DÉPLACEMENT") << non;
        // Enter on an empty box counts as an answer: it gets the NON text and closes the question
        // like any other.
        QTest::addRow("empty") << true << QString() << non;
    }
    void sol4TheReason()
    {
        QFETCH(bool, knows);
        QFETCH(QString, typed);
        QFETCH(QString, feedback);
        QVERIFY(open(FormSol4));
        QVERIFY(runSol4Sequence());
        FormSol4->RadioGroup1->choose(1);
        // Item 0 is "oui" and leads to the text box; item 1 is "non" and gives the explanation at
        // once.
        FormSol4->RadioGroup2->choose(knows ? 0 : 1);
        QVERIFY(!FormSol4->RadioGroup2->Enabled());
        QVERIFY(FormSol4->Memo4->Visible());
        QCOMPARE(FormSol4->Label2->Visible(), knows);
        QCOMPARE(FormSol4->Edit1->Visible(), knows);
        if (knows) {
            QVERIFY(FormSol4->Edit1->Enabled());
            QCOMPARE(FormSol4->focusedControl(), FormSol4->Edit1);
            // While the box waits for its text, both the help and SUIVANT are locked. Enter is
            // what unlocks them.
            QVERIFY(!FormSol4->ButtonAide->Enabled());
            QVERIFY(!FormSol4->ButtonSuite->Enabled());
            // Keys other than Enter only edit the text.
            FormSol4->Edit1->typeKey('a');
            QVERIFY(FormSol4->Edit1->Enabled());
            QCOMPARE(FormSol4->Memo4->line(1), QString());
            TypeAnswer(FormSol4->Edit1, typed);
            QVERIFY(!FormSol4->Edit1->Enabled());
            // The letter typed just before has gone: TypeAnswer replaces what the box held, so the
            // text judged is exactly the one of the data row.
            QCOMPARE(FormSol4->Edit1->text(), typed);
        }
        // Both routes meet here. Whether the reason was typed or not known, the feedback is in the
        // same line and the page is finished.
        QCOMPARE(FormSol4->Memo4->line(1), feedback);
        QVERIFY(FormSol4->ButtonAide->Enabled());
        QVERIFY(FormSol4->ButtonSuite->Enabled());
        QCOMPARE(FormSol4->focusedControl(), FormSol4->ButtonSuite);
        FormSol4->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormSol5);
    }

    void sol4ComingBackShowsTheStartingNight_data()
    {
        // Stages 1 to 5 are the number of the timer that is interrupted, not its rank in the
        // sequence. Stage 6 is reached after all five timers have run.
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("viaMenu");
        // Stages: 1 first night, 4 dawn, 3 Sun, 5 dusk, 2 second night, 6 typing the reason.
        QTest::addRow("first night, menu") << 1 << true;
        QTest::addRow("dawn, menu") << 4 << true;
        QTest::addRow("the Sun, menu") << 3 << true;
        QTest::addRow("dusk, menu") << 5 << true;
        QTest::addRow("second night, menu") << 2 << true;
        QTest::addRow("typing the reason, back from page 5") << 6 << false;
    }
    void sol4ComingBackShowsTheStartingNight()
    {
        QFETCH(int, stage);
        QFETCH(bool, viaMenu);
        QVERIFY(open(FormSol4));
        FormSol4->ButtonSuite1->press();
        // In the order the stages follow one another; both loops below depend on it, because a
        // timer only starts when the one before it has finished.
        TTimer* order[] = { FormSol4->Timer1, FormSol4->Timer4, FormSol4->Timer3, FormSol4->Timer5, FormSol4->Timer2 };
        TTimer* running = nullptr;
        // Timers before the wanted one run to their end, and the wanted one gets 5 ticks before
        // the loop breaks off. For stage 3 that means 100 ticks of Timer1, 140 of Timer4, then 5
        // of Timer3. Stage 6 matches none of them, so all five run through and running stays null.
        for (TTimer* t : order) {
            const bool stopHere = (stage == 1 && t == FormSol4->Timer1) || (stage == 4 && t == FormSol4->Timer4)
                || (stage == 3 && t == FormSol4->Timer3) || (stage == 5 && t == FormSol4->Timer5)
                || (stage == 2 && t == FormSol4->Timer2);
            if (stopHere) {
                Fire(t, 5);
                running = t;
                break;
            }
            RunToEnd(t);
            FormSol4->flushRepaint();
        }
        if (stage == 6) {
            // A wrong time is chosen on purpose: it fills two feedback lines, which the page has
            // to empty when it is shown again.
            FormSol4->RadioGroup1->choose(3);
            FormSol4->RadioGroup2->choose(0);
            // Text set without Enter leaves the box open and the help locked. Coming back must
            // clear the text and free the help.
            FormSol4->Edit1->setText(QStringLiteral("parce que"));
            QVERIFY(!FormSol4->ButtonAide->Enabled());
        }
        if (viaMenu) {
            FormSol4->ButtonMenu->press();
            // The animation goes on ticking on the hidden page, stage after stage, to its end.
            for (TTimer* t : order)
                RunToEnd(t);
            // The menu rows all stop in the middle of an animation, so a null pointer here would
            // mean that no timer matched the stage and the test had checked nothing.
            QVERIFY(running);
            FormMenu->Button1->press();
            GoForward(FormSol1, FormSol4);
        } else {
            // Leaves the half-answered page for page 5 and returns with PRECEDENT, the other way
            // in which the page can be shown again.
            GoForward(FormSol4, FormSol5);
            FormSol5->ButtonPreced->press();
        }
        QCOMPARE(ShownPage(), FormSol4);
        FormSol4->flushRepaint();

        // Showing the page must leave all the timers stopped; one still running would move the
        // star over the fresh starting night.
        for (TTimer* t : order)
            QVERIFY(!t->Enabled());
        // The two routes differ in this one button: it is enabled when the page is reached going
        // forward from the menu and disabled after coming back with PRECEDENT.
        QCOMPARE(FormSol4->ButtonPreced->Enabled(), viaMenu);
        QVERIFY(FormSol4->ButtonAide->Enabled());
        QVERIFY(!FormSol4->ButtonSuite->Enabled());
        QVERIFY(FormSol4->ButtonSuite1->Visible() && FormSol4->ButtonSuite1->Enabled());
        QCOMPARE(FormSol4->focusedControl(), FormSol4->ButtonSuite1);
        // The element type is written out because the controls are of different classes, and a
        // bare braced list needs them all to have one type. Being hidden is not enough: each must
        // be disabled as well, so that it cannot be answered out of turn.
        for (TControl* c : std::initializer_list<TControl*> { FormSol4->Memo2, FormSol4->Memo3, FormSol4->RadioGroup1,
                 FormSol4->RadioGroup2, FormSol4->Edit1, FormSol4->Memo4 })
            QVERIFY(!c->Visible() && !c->Enabled());
        QVERIFY(!FormSol4->Label1->Visible() && !FormSol4->Label2->Visible());
        // An index of -1 means that nothing is chosen. Without this reset the earlier answer would
        // still be marked when the group appears again.
        QCOMPARE(FormSol4->RadioGroup1->itemIndex(), -1);
        QCOMPARE(FormSol4->RadioGroup2->itemIndex(), -1);
        QCOMPARE(FormSol4->Edit1->text(), QString());
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(FormSol4->Memo2->line(i), QString());
        QCOMPARE(FormSol4->Memo3->line(1), QString());
        QCOMPARE(FormSol4->Memo4->line(1), QString());
        // The starting night: the star above the tree, the tree alone.
        QVERIFY(FormSol4->Image1->Visible() && !FormSol4->Image2->Visible());
        QCOMPARE(FormSol4->Canvas.Pixel(140, 30), clYellow);
        QCOMPARE(pixelsOtherThan(FormSol4, QRect(0, 0, 377, 170), clNavy).size(), size_t(1));

        // And the sequence runs again from its start.
        QVERIFY(runSol4Sequence());
        // runSol4Sequence() checks the exact tick counts, so it also proves that the counters were
        // reset. A first night left at tick 5, for instance, would end after 95 ticks and not 100.
        QVERIFY(FormSol4->RadioGroup1->Enabled());
        QCOMPARE(FormSol4->Canvas.Pixel(141, 29), clYellow);
    }

    void sol4FromTheKeyboardAlone()
    {
        QVERIFY(open(FormSol4));
        TPageWindow* window = TPageWindow::course();
        // Qt only has a focus widget while one of its windows is active. The keys below go to that
        // widget, so the test waits for the window and fails here if it does not become active.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The focus widget is looked up anew for each key, because the page moves the focus after
        // each answer. A widget remembered from the start would get keys meant for the next
        // control.
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        key(Qt::Key_Space);
        QVERIFY(FormSol4->Timer1->Enabled());
        // The ticks are driven by hand so that the test does not wait for real time. The counts
        // are not checked, as the mouse version of the sequence does that.
        for (TTimer* t : { FormSol4->Timer1, FormSol4->Timer4, FormSol4->Timer3, FormSol4->Timer5, FormSol4->Timer2 })
            RunToEnd(t);
        // An arrow goes from nothing chosen to the second time, the right one, and Space
        // chooses it; then to "non".
        key(Qt::Key_Right);
        key(Qt::Key_Space);
        QCOMPARE(FormSol4->RadioGroup1->itemIndex(), 1);
        QCOMPARE(FormSol4->Memo3->line(1), QStringLiteral("TRES BIEN"));
        key(Qt::Key_Right);
        key(Qt::Key_Space);
        QCOMPARE(FormSol4->RadioGroup2->itemIndex(), 1);
        QCOMPARE(FormSol4->Memo4->line(1), Rotation);
        QCOMPARE(FormSol4->focusedControl(), FormSol4->ButtonSuite);
        // Return reaches SUIVANT because the last answer gave it the focus.
        key(Qt::Key_Return);
        QCOMPARE(ShownPage(), FormSol5);
    }

    // -- Page 5 -----------------------------------------------------------------------------

    void sol5StartsOnTheFirstQuestionOnly()
    {
        // Left at the hours box, with the boxes enabled; the page is then shown again.
        QVERIFY(open(FormSol5));
        // Item 1, "non", skips the name of the stars and goes straight to the problem, which opens
        // the hours box.
        FormSol5->RadioGroup1->choose(1);
        // A first wrong hour leaves the box enabled and "Recommence" displayed. That is the state
        // with the most to undo, and so a good one to leave from.
        TypeAnswer(FormSol5->Edit2, QStringLiteral("99"));
        QVERIFY(FormSol5->Edit2->Enabled());
        FormSol5->ButtonMenu->press();
        QVERIFY(open(FormSol5));
        QCOMPARE(FormSol5->Caption(), QStringLiteral("Soleil_5"));
        QCOMPARE(CounterOf(FormSol5), QStringLiteral("5/10"));
        QVERIFY(FormSol5->RadioGroup1->Enabled() && FormSol5->RadioGroup1->Visible());
        QCOMPARE(FormSol5->RadioGroup1->itemIndex(), -1);
        QCOMPARE(FormSol5->focusedControl(), FormSol5->RadioGroup1);
        // No hidden answer box can take the keyboard.
        for (TEdit* e : { FormSol5->Edit1, FormSol5->Edit2, FormSol5->Edit3 }) {
            QVERIFY(!e->Visible());
            QVERIFY(!e->Enabled());
            QCOMPARE(e->text(), QString());
        }
        // Written with its type for the same reason as on page 4; the boxes and labels around it
        // share one class each and need no type.
        for (TControl* c : std::initializer_list<TControl*> {
                 FormSol5->Memo2, FormSol5->Memo3, FormSol5->Memo5, FormSol5->Memo4 })
            QVERIFY(!c->Visible() && !c->Enabled());
        for (TLabel* l : { FormSol5->Label1, FormSol5->Labelh, FormSol5->Labelmin, FormSol5->LabelRep })
            QVERIFY(!l->Visible());
        QVERIFY(FormSol5->ButtonAide->Enabled());
        QVERIFY(!FormSol5->ButtonSuite->Enabled());
        QVERIFY(FormSol5->ButtonPreced->Enabled());
    }

    void sol5NameOfTheStars_data()
    {
        // As on page 4, knows picks "oui" or "non", and typed is used only with "oui".
        QTest::addColumn<bool>("knows");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("feedback");
        const QString juste = QStringLiteral("C'EST JUSTE");
        const QString non = QStringLiteral("NON, On les appelle étoiles circumpolaires.");
        // Differs from the text given for "non", which has neither the leading NON nor the final
        // full stop. Mixing up the two routes would therefore be seen.
        QTest::addRow("does not know") << false << QString() << QStringLiteral("On les appelle étoiles circumpolaires");
        QTest::addRow("circumpolaires") << true << QStringLiteral("circumpolaires") << juste;
        QTest::addRow("in a sentence") << true << QStringLiteral("des étoiles CircumPolaires !") << juste;
        // The locale's upper-casing turns the dotless i into I as well.
        QTest::addRow("full upper-casing") << true << QStringLiteral("cırcumpolaıres") << juste;
        // The end of the word is not enough; "circum" must be there too.
        QTest::addRow("polaire only") << true << QStringLiteral("polaires") << non;
        QTest::addRow("empty") << true << QString() << non;
    }
    void sol5NameOfTheStars()
    {
        QFETCH(bool, knows);
        QFETCH(QString, typed);
        QFETCH(QString, feedback);
        QVERIFY(open(FormSol5));
        FormSol5->RadioGroup1->choose(knows ? 0 : 1);
        QVERIFY(!FormSol5->RadioGroup1->Enabled());
        QVERIFY(FormSol5->Memo2->Visible());
        QCOMPARE(FormSol5->Label1->Visible(), knows);
        QCOMPARE(FormSol5->Edit1->Visible(), knows);
        if (knows) {
            QVERIFY(FormSol5->Edit1->Enabled());
            QCOMPARE(FormSol5->focusedControl(), FormSol5->Edit1);
            QVERIFY(!FormSol5->ButtonAide->Enabled());
            // With "oui" the problem stays hidden until the name has been entered. With "non" it
            // appears at once, so this is checked on this branch only.
            QVERIFY(!FormSol5->Memo3->Visible());
            TypeAnswer(FormSol5->Edit1, typed);
            QVERIFY(!FormSol5->Edit1->Enabled());
        }
        // From here both routes must have led to the same state. The verdict on the name, right or
        // wrong, does not stop the problem from being asked.
        QCOMPARE(FormSol5->Memo2->line(1), feedback);
        // The problem is asked: the hours box first, the minutes box shown but waiting.
        QVERIFY(FormSol5->Memo3->Visible() && FormSol5->Memo5->Visible());
        QVERIFY(FormSol5->Labelh->Visible() && FormSol5->Labelmin->Visible());
        QVERIFY(FormSol5->Edit2->Visible() && FormSol5->Edit2->Enabled());
        QVERIFY(FormSol5->Edit3->Visible() && !FormSol5->Edit3->Enabled());
        // The minutes box is enabled only by a right hour, so the focus has just one answer box to
        // go to.
        QCOMPARE(FormSol5->focusedControl(), FormSol5->Edit2);
        QVERIFY(!FormSol5->ButtonAide->Enabled());
        QVERIFY(!FormSol5->ButtonSuite->Enabled());
    }

    void sol5SettingTime_data()
    {
        // The hours and minutes are lists of successive tries, each entered with Enter. The last
        // two columns are what the boxes must show at the end.
        QTest::addColumn<int>("variante");
        QTest::addColumn<QStringList>("hours");
        QTest::addColumn<QStringList>("minutes");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("hoursShown");
        QTest::addColumn<QString>("minutesShown");
        // The star sets 4 minutes earlier each day, and each variant spans 90 days, which makes
        // 360 minutes or 6 hours. From 23h 30 on 15 June that gives 17h 30 on 13 September;
        // likewise 23h on 1 July gives 17h and midnight on 1 June gives 18h.
        QTest::addRow("13 September, right") << 2 << QStringList { "17" } << QStringList { "30" } << "OUI" << "17"
                                             << "30";
        // A unit written after the number is accepted, and the boxes end up showing the numbers
        // alone.
        QTest::addRow("29 September, 17h and 00 min")
            << 0 << QStringList { "17h" } << QStringList { "00 min" } << "OUI" << "17" << "00";
        // A space before the number makes the hour wrong and uses up the first try. The minutes
        // may be given as 0 as well as 00.
        QTest::addRow("30 August, a space before the hour, then right")
            << 1 << QStringList { " 18", "18" } << QStringList { "0" } << "OUI" << "18" << "0";
        // Two wrong hours end the exercise: the minutes are never asked, which the empty list
        // stands for, and an empty entry counts as a wrong try.
        QTest::addRow("29 September, two wrong hours")
            << 0 << QStringList { "16", "" } << QStringList {} << "NON" << "" << "";
        // The right hour stays displayed while the minutes fail. The first wrong entry is cleared
        // for the second try, but the last one, 5, remains beside the verdict.
        QTest::addRow("30 August, two wrong minutes")
            << 1 << QStringList { "18" } << QStringList { "30", "5" } << "NON" << "18" << "5";
        // The value 0 is right for the other two variants, so this row checks that the minutes are
        // judged against the variant drawn.
        QTest::addRow("13 September, 0 is not 30 there, then right")
            << 2 << QStringList { "17" } << QStringList { "0", "30" } << "OUI" << "17" << "30";
    }
    void sol5SettingTime()
    {
        QFETCH(int, variante);
        QFETCH(QStringList, hours);
        QFETCH(QStringList, minutes);
        QFETCH(QString, verdict);
        QFETCH(QString, hoursShown);
        QFETCH(QString, minutesShown);
        // The variant has to be known before anything is typed, since the same entry can be right
        // in one and wrong in another.
        QVERIFY(openSol5(variante));
        FormSol5->RadioGroup1->choose(1);
        // Each try but the last must be met by "Recommence". With "16" then an empty entry, the
        // checks inside run after the 16 only, and the closed box is checked after the loop.
        for (int i = 0; i < hours.size(); ++i) {
            TypeAnswer(FormSol5->Edit2, hours.at(i));
            if (i + 1 < hours.size()) {
                // The first wrong hour is a second chance.
                QCOMPARE(FormSol5->LabelRep->caption(), QStringLiteral("Recommence"));
                QVERIFY(FormSol5->LabelRep->Visible());
                QCOMPARE(FormSol5->Edit2->text(), QString());
                QVERIFY(FormSol5->Edit2->Enabled());
                QCOMPARE(FormSol5->focusedControl(), FormSol5->Edit2);
                QVERIFY(!FormSol5->ButtonSuite->Enabled());
            }
        }
        // The hours box is closed in both outcomes, after a right hour and after the second wrong
        // one.
        QVERIFY(!FormSol5->Edit2->Enabled());
        // Reached only when the hour was right. "Recommence" must have been wiped and the
        // conclusion must still be hidden, as the minutes remain to be given.
        if (!minutes.isEmpty()) {
            QVERIFY(FormSol5->Edit3->Enabled());
            QCOMPARE(FormSol5->focusedControl(), FormSol5->Edit3);
            QCOMPARE(FormSol5->LabelRep->caption(), QString());
            QVERIFY(!FormSol5->Memo4->Visible());
        }
        for (int i = 0; i < minutes.size(); ++i) {
            TypeAnswer(FormSol5->Edit3, minutes.at(i));
            if (i + 1 < minutes.size()) {
                QCOMPARE(FormSol5->LabelRep->caption(), QStringLiteral("Recommence"));
                QCOMPARE(FormSol5->Edit3->text(), QString());
                QVERIFY(FormSol5->Edit3->Enabled());
                QCOMPARE(FormSol5->focusedControl(), FormSol5->Edit3);
            }
        }
        // One verdict covers the whole answer: OUI needs both the hour and the minutes.
        QCOMPARE(FormSol5->LabelRep->caption(), verdict);
        QVERIFY(FormSol5->LabelRep->Visible());
        QCOMPARE(FormSol5->Edit2->text(), hoursShown);
        QCOMPARE(FormSol5->Edit3->text(), minutesShown);
        QVERIFY(!FormSol5->Edit3->Enabled());
        // The minutes box remains visible even when two wrong hours kept it from ever being
        // enabled.
        QVERIFY(FormSol5->Edit3->Visible());
        QVERIFY(FormSol5->Memo4->Visible() && FormSol5->Memo4->Enabled());
        QVERIFY(FormSol5->ButtonAide->Enabled());
        QVERIFY(FormSol5->ButtonSuite->Enabled());
        QCOMPARE(FormSol5->focusedControl(), FormSol5->ButtonSuite);
        // In variant order, like the dates in openSol5(). The conclusion is given after OUI and
        // after NON alike; the double spaces are part of the page's text.
        static const char* const conclusions[] = {
            "C'est pourquoi le 29 septembre l'étoile se couchera à 17H.",
            "C'est pourquoi le 30 août l'étoile se couchera à  18H",
            "C'est pourquoi le 13 septembre l'étoile se couchera à  17H 30",
        };
        QCOMPARE(FormSol5->Memo4->line(2), QString::fromUtf8(conclusions[variante]));
        QCOMPARE(FormSol5->Memo4->line(1).isEmpty(), false);
        FormSol5->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormSol6);
    }

    void sol5EachVariantTellsItsProblem_data()
    {
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("question");
        // The pieces common to the three variants are written once, so a row holds only its own
        // dates and times. In each example the setting time falls by 4 minutes a day, as in 23H,
        // 22H 56, 22H 52.
        const QString lead = QStringLiteral("Par exemple une étoile qui se couche à ");
        const QString ask = QStringLiteral("A quelle heure cette étoile se couchera-t-elle le ");
        const QString digits = QStringLiteral(" Ecris tes réponses en chiffre(s).");
        QTest::addRow("1 July")
            << 0 << lead + QStringLiteral("23 heures le 1er juillet se couche à 22H 56 min le 2 juillet et à 22H 52 min le 3 juillet")
            << ask + QStringLiteral("29 septembre ?") + digits;
        QTest::addRow("1 June")
            << 1 << lead + QStringLiteral("minuit le soir du 1er juin se couche à 23H 56 min le 2 juin et à 23H 52 min le 3 juin")
            << ask + QStringLiteral("30 août ?") + digits;
        // Three days running in June: the third is 17 June.
        QTest::addRow("15 June")
            << 2 << lead + QStringLiteral("23H 30 min  le 15 juin se couche à 23H 26 min le 16 juin et à 23H 22 min le 17 juin")
            << ask + QStringLiteral("13 septembre ?") + digits;
    }
    void sol5EachVariantTellsItsProblem()
    {
        QFETCH(int, variante);
        QFETCH(QString, example);
        QFETCH(QString, question);
        // openSol5() looks at the date of the question only. The example in the other memo must
        // come from the same draw, otherwise the problem would not match its answer.
        QVERIFY(openSol5(variante));
        QCOMPARE(FormSol5->Memo3->line(4), example);
        QCOMPARE(FormSol5->Memo5->line(0), question);
        QCOMPARE(FormSol5->Memo3->line(0), QStringLiteral("Circumpolaire veut dire qui TOURNE autour de la POLAIRE."));
        // The page may have been shown many times before the variant came up, so a fixed count of
        // 7 also proves that lines do not pile up from one showing to the next.
        QCOMPARE(FormSol5->Memo3->lineCount(), 7);
    }

    void sol5DrawsAVariantAtEveryShowing()
    {
        QVERIFY(open(FormSol5));
        std::set<QString> seen;
        // The question is noted before leaving, so 60 showings are sampled. With three equally
        // likely variants, the chance of missing one of them is below 1 in 10^10.
        for (int i = 0; i < 60; ++i) {
            seen.insert(FormSol5->Memo5->line(0));
            GoToPage(FormSol5, FormSol4);
            GoForward(FormSol4, FormSol5);
        }
        // Exactly three: a variant that never comes up and an unexpected fourth question would
        // both fail.
        QCOMPARE(seen.size(), size_t(3));
    }

    void sol5FromTheKeyboardAlone()
    {
        // Variant 2 is needed because 17 and 30, typed below, are right for 13 September only.
        QVERIFY(openSol5(2));
        TPageWindow* window = TPageWindow::course();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        // Looks up the focus at each call, like key, so that the text goes into the box the page
        // has just opened.
        const auto typeText = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text)); };
        // Space answers "oui", the name is typed, then the hours and the minutes.
        key(Qt::Key_Space);
        QCOMPARE(FormSol5->RadioGroup1->itemIndex(), 0);
        QCOMPARE(FormSol5->focusedControl(), FormSol5->Edit1);
        typeText("circumpolaires");
        key(Qt::Key_Return);
        QCOMPARE(FormSol5->Memo2->line(1), QStringLiteral("C'EST JUSTE"));
        QCOMPARE(FormSol5->focusedControl(), FormSol5->Edit2);
        typeText("17");
        key(Qt::Key_Return);
        QCOMPARE(FormSol5->focusedControl(), FormSol5->Edit3);
        typeText("30");
        key(Qt::Key_Return);
        QCOMPARE(FormSol5->LabelRep->caption(), QStringLiteral("OUI"));
        // The Enter that gave the answer has not also pressed SUIVANT.
        QCOMPARE(ShownPage(), FormSol5);
        // SUIVANT already has the focus when the last answer is judged, which is why one Enter
        // doing two things is a real risk here. It takes a second Enter to leave.
        QCOMPARE(FormSol5->focusedControl(), FormSol5->ButtonSuite);
        key(Qt::Key_Return);
        QCOMPARE(ShownPage(), FormSol6);
    }

    // -- Page 6 -----------------------------------------------------------------------------

    void sol6SunsetAndTheStarsTurnedBack()
    {
        QVERIFY(open(FormSol6));
        QCOMPARE(FormSol6->Caption(), QStringLiteral("Soleil_6"));
        QCOMPARE(CounterOf(FormSol6), QStringLiteral("6/10"));
        // By day: the light sky and the Sun touching the horizon.
        QCOMPARE(FormSol6->Canvas.Pixel(5, 190), Rgb(14, 243, 253));
        // The last pixel of the sky band, right on the horizon row. Together with (240, 320)
        // below, it fixes where the sky stops.
        QCOMPARE(FormSol6->Canvas.Pixel(319, 319), Rgb(14, 243, 253));
        QCOMPARE(FormSol6->Canvas.Pixel(240, 315), clYellow);
        // Five rows below the yellow point the page is white, so the Sun does not spill over the
        // horizon.
        QCOMPARE(FormSol6->Canvas.Pixel(240, 320), clWhite);
        QCOMPARE(FormSol6->focusedControl(), FormSol6->ButtonSuite1);

        FormSol6->ButtonSuite1->press();
        QVERIFY(FormSol6->Memo2->Visible());
        QVERIFY(!FormSol6->ButtonAide->Enabled());
        QVERIFY(!FormSol6->ButtonSuite1->Enabled());
        FormSol6->Timer1->fire();
        QCOMPARE(FormSol6->Canvas.Pixel(5, 190), Rgb(14, 243, 253));
        // The Sun turns white as it sinks below the horizon.
        QCOMPARE(FormSol6->Canvas.Pixel(240, 315), clWhite);
        FormSol6->Timer1->fire();
        // The first tick painted shade 240, the colour of the day, and the second paints 239. One
        // shade per tick down to 101 makes the 140 ticks of runSunset(): two fired by hand and 138
        // here.
        QCOMPARE(FormSol6->Canvas.Pixel(5, 190), Rgb(15, 242, 253));
        QCOMPARE(RunToEnd(FormSol6->Timer1), 138);
        FormSol6->flushRepaint();

        // An hour after sunset: white stars on the night, none on the page below the horizon.
        const auto stars = pixelsOtherThan(FormSol6, Band6, clNavy);
        // The number of stars is bounded and not fixed, because the sky is drawn anew at each
        // showing and only some of its pixels can be known in advance.
        QVERIFY(!stars.empty() && stars.size() <= 20);
        for (const auto& [x, y] : stars)
            QCOMPARE(FormSol6->Canvas.Pixel(x, y), clWhite);
        // The fixed star (-50, -190) at the angle pi/24.
        QVERIFY(stars.count({ 125, 305 }));
        // Compared as text so that a failure lists the pixels found below the horizon.
        QCOMPARE(describe(pixelsOtherThan(FormSol6, BelowBand6, clWhite)), QString());
        QVERIFY(FormSol6->ButtonSuite2->Visible() && FormSol6->ButtonSuite2->Enabled());
        QCOMPARE(FormSol6->focusedControl(), FormSol6->ButtonSuite2);
        QVERIFY(FormSol6->Memo5->Visible());
        QVERIFY(FormSol6->ButtonAide->Enabled());

        // The help in the middle: the night comes back with its stars.
        FormSol6->ButtonAide->press();
        QVERIFY(CloseHelp());
        FormSol6->flushRepaint();
        // The same set as before the help: a repaint must reuse the sky already drawn. New stars
        // here would change the sky under the pupil's eyes.
        QCOMPARE(pixelsOtherThan(FormSol6, Band6, clNavy), stars);

        FormSol6->ButtonSuite2->press();
        QVERIFY(!FormSol6->ButtonSuite2->Enabled());
        // Locked again for the turning back and the twinkling, and freed when the question
        // appears.
        QVERIFY(!FormSol6->ButtonAide->Enabled());
        // The stars turn back step by step; the star that sets where the Sun set crosses the
        // horizon between steps 12 and 13, and nothing is ever drawn below it.
        for (int pas = 29; pas >= 0; --pas) {
            // The timer must still be running before each of the 30 ticks, and the check after the
            // loop finds it stopped. Together they fix the number of steps at exactly 30.
            QVERIFY(FormSol6->Timer2->Enabled());
            FormSol6->Timer2->fire();
            QVERIFY2(pixelsOtherThan(FormSol6, BelowBand6, clWhite).empty(),
                qPrintable(QStringLiteral("step %1: %2").arg(pas).arg(describe(pixelsOtherThan(FormSol6, BelowBand6, clWhite)))));
            QVERIFY(pixelsOtherThan(FormSol6, Band6, clNavy).size() <= 20);
            // Row 319 is the last one above the horizon. At step 12 the star has just risen onto
            // it at (249, 319), and at step 11 it has moved on and its old pixel is night again.
            if (pas == 12)
                QCOMPARE(FormSol6->Canvas.Pixel(249, 319), clWhite);
            if (pas == 11)
                QCOMPARE(FormSol6->Canvas.Pixel(249, 319), clNavy);
        }
        QVERIFY(!FormSol6->Timer2->Enabled());
        // The last step back starts the twinkling without any button being pressed.
        QVERIFY(FormSol6->Timer3->Enabled());
        // At sunset the star stands at the Sun's place; then it twinkles.
        QCOMPARE(FormSol6->Canvas.Pixel(240, 315), clWhite);
        FormSol6->Timer3->fire();
        QCOMPARE(FormSol6->Canvas.Pixel(240, 315), clNavy);
        FormSol6->Timer3->fire();
        QCOMPARE(FormSol6->Canvas.Pixel(240, 315), clYellow);
        QVERIFY(!FormSol6->RadioGroup1->Visible());
        // Odd ticks put the star out and even ticks light it in yellow. The 100 ticks, two by hand
        // and 98 here, end on an even one, so the star is left lit for the question.
        QCOMPARE(RunToEnd(FormSol6->Timer3), 98);
        QCOMPARE(FormSol6->Canvas.Pixel(240, 315), clYellow);
        QVERIFY(FormSol6->Memo3->Visible());
        QVERIFY(FormSol6->RadioGroup1->Visible() && FormSol6->RadioGroup1->Enabled());
        QCOMPARE(FormSol6->focusedControl(), FormSol6->RadioGroup1);
        QVERIFY(FormSol6->ButtonAide->Enabled());
        QVERIFY(!FormSol6->ButtonSuite->Enabled());
    }

    void sol6SunsAmongTheStars_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("line0");
        QTest::addColumn<QString>("line1");
        // The page numbers its answers from 1, so "la 3" is item 2 of the group.
        const QString trois = QStringLiteral("La bonne réponse est la 3.");
        QTest::addRow("always the same") << 0
                                         << QStringLiteral("Si tu avais raison, chaque jour serait identique au "
                                                           "précédent et il n'y aurait pas de saisons.")
                                         << trois;
        QTest::addRow("very diverse") << 1 << QStringLiteral("Je sais bien qu'il n'y a plus de saisons, mais quand même !")
                                      << trois;
        QTest::addRow("close to each other") << 2 << QStringLiteral("BIEN SUR") << QString();
    }
    void sol6SunsAmongTheStars()
    {
        QFETCH(int, item);
        QFETCH(QString, line0);
        QFETCH(QString, line1);
        QVERIFY(open(FormSol6));
        QVERIFY(runSunset());
        FormSol6->ButtonSuite2->press();
        // The tick counts are left unchecked here, since the full run of the page checks them;
        // these lines only bring the question up.
        RunToEnd(FormSol6->Timer2);
        RunToEnd(FormSol6->Timer3);
        QCOMPARE(FormSol6->RadioGroup1->item(0), QStringLiteral("1 - Toujours la mëme position ?"));
        FormSol6->RadioGroup1->choose(item);
        QCOMPARE(FormSol6->Memo4->line(0), line0);
        QCOMPARE(FormSol6->Memo4->line(1), line1);
        QVERIFY(FormSol6->Memo4->Visible());
        QVERIFY(!FormSol6->RadioGroup1->Enabled());
        // One answer is enough to open SUIVANT, right or wrong, as the three rows show.
        QVERIFY(FormSol6->ButtonSuite->Enabled());
        QCOMPARE(FormSol6->focusedControl(), FormSol6->ButtonSuite);
        FormSol6->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormSol7);
    }

    void sol6ComingBackShowsTheDayAndANewSky_data()
    {
        // The stages add up: each one goes through those before it and then a little further,
        // unlike page 4, where the numbers name timers.
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("viaMenu");
        QTest::addRow("during the sunset") << 1 << true;
        QTest::addRow("stars shown") << 2 << true;
        QTest::addRow("stars turning back") << 3 << true;
        QTest::addRow("twinkling") << 4 << true;
        QTest::addRow("answered, back from page 7") << 5 << false;
    }
    void sol6ComingBackShowsTheDayAndANewSky()
    {
        QFETCH(int, stage);
        QFETCH(bool, viaMenu);
        QVERIFY(open(FormSol6));
        QVERIFY(runSunset());
        // Kept to be compared at the end with the sky of a later showing. It must be taken after
        // the sunset, when the stars are visible.
        const auto firstSky = pixelsOtherThan(FormSol6, Band6, clNavy);
        QVERIFY(open(FormSol6));
        FormSol6->ButtonSuite1->press();
        Fire(FormSol6->Timer1, 5);
        // Stage 1 stops 5 ticks into the sunset. From stage 2 on, the remaining 135 ticks are
        // played before going further.
        if (stage >= 2)
            RunToEnd(FormSol6->Timer1);
        if (stage >= 3) {
            FormSol6->ButtonSuite2->press();
            FormSol6->Timer2->fire();
        }
        if (stage >= 4) {
            RunToEnd(FormSol6->Timer2);
            FormSol6->Timer3->fire();
        }
        if (stage >= 5) {
            RunToEnd(FormSol6->Timer3);
            // A wrong answer, because it fills both lines of the feedback and gives the page more
            // to clear.
            FormSol6->RadioGroup1->choose(0);
        }
        if (viaMenu) {
            FormSol6->ButtonMenu->press();
            // The ticks go on after the page is hidden, in the order in which the stages follow
            // one another, and must not spoil the next showing.
            for (TTimer* t : { FormSol6->Timer1, FormSol6->Timer2, FormSol6->Timer3 })
                RunToEnd(t);
            FormMenu->Button1->press();
            GoForward(FormSol1, FormSol6);
        } else {
            FormSol6->ButtonSuite->press();
            // Page 7 is asked for its button by the text on it, so the test does not depend on the
            // name of that page's member.
            NavButtonOf(FormSol7, "PRECEDENT")->press();
        }
        QCOMPARE(ShownPage(), FormSol6);
        FormSol6->flushRepaint();

        for (TTimer* t : { FormSol6->Timer1, FormSol6->Timer2, FormSol6->Timer3 })
            QVERIFY(!t->Enabled());
        // As on page 4, PRECEDENT is enabled after going forward and disabled after coming back
        // with it.
        QCOMPARE(FormSol6->ButtonPreced->Enabled(), viaMenu);
        QVERIFY(FormSol6->ButtonAide->Enabled());
        QVERIFY(!FormSol6->ButtonSuite->Enabled());
        QVERIFY(FormSol6->ButtonSuite1->Enabled());
        QCOMPARE(FormSol6->focusedControl(), FormSol6->ButtonSuite1);
        QVERIFY(!FormSol6->ButtonSuite2->Visible());
        for (TControl* c : std::initializer_list<TControl*> {
                 FormSol6->Memo2, FormSol6->Memo3, FormSol6->Memo4, FormSol6->Memo5, FormSol6->RadioGroup1 })
            QVERIFY(!c->Visible() && !c->Enabled());
        QCOMPARE(FormSol6->RadioGroup1->itemIndex(), -1);
        QCOMPARE(FormSol6->Memo4->line(0), QString());
        QCOMPARE(FormSol6->Memo4->line(1), QString());
        // The rectangle covers rows 184 to 309 only, which leaves out the Sun low on the horizon
        // at (240, 315). Above it the sky must be plain day, with no star or darker shade left
        // over.
        QCOMPARE(pixelsOtherThan(FormSol6, QRect(0, 184, 320, 126), Rgb(14, 243, 253)).size(), size_t(0));
        QCOMPARE(FormSol6->Canvas.Pixel(240, 315), clYellow);

        // Each showing draws a western sky of its own.
        QVERIFY(runSunset());
        const auto sky = pixelsOtherThan(FormSol6, Band6, clNavy);
        // This star belongs to each sky, so its presence shows that the second set really is a
        // starry night before the two are compared.
        QVERIFY(sky.count({ 125, 305 }));
        // The fixed star is common to both sets, so the difference must come from the stars drawn
        // at random for the showing.
        QVERIFY(sky != firstSky);
    }
};

// Provides main(), creates the application object and runs the private slots, each _data slot
// feeding the test of the same name. The .moc file is included because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestSol456)
#include "test_sol456.moc"
