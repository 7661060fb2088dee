// The first two planet pages as the pupil meets them: the trail over the starry sky, the names
// of the inferior planets with their second chances, the superior planets carried from page 1
// to page 2, the count and list of page 2 and its copy question.

#include "forms/Application.h"
#include "shell/Course.h"
#include "tests/support/CourseSupport.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan1.h"
#include "planetes/UnitPlan2.h"
#include "planetes/UnitPlan3.h"

#include <QTest>

#include <memory>

namespace {

// The tests compare these texts letter for letter with the captions, so the double space in "nom
// d'une" has to stay.
const QString Planete = QStringLiteral("Tu ne donnes pas correctement le nom  d'une planète.");
const QString AutrePlanete = QStringLiteral("Tu ne donnes pas correctement le nom  d'une autre planète.");
// Opens with a space because it is appended to another sentence, as LesDeux and Oublie are. It
// also steers inferiorPlanetsAndSecondChances: a reply that ends with it means the box must still
// be open.
const QString Recommence = QStringLiteral(" Recommence !");
const QString LesDeux = QStringLiteral(" Les planètes inférieures sont Mercure et Vénus.");
const QString Oublie = QStringLiteral(" (Figurent en majuscules celle(s) que tu as oublié de citer).");

// Builds the reply to a superior planet offered as an inferior one. Callers pass the name in lower
// case because the page echoes it that way: "Pluton ?" is answered with "pluton". QLatin1String
// suits plain ASCII names only; an accented name in this source would come out garbled.
QString NonInferieure(const char* name)
{
    return QStringLiteral("Non, %1 n'est pas une planète inférieure.").arg(QLatin1String(name));
}

} // namespace

// The forms are globals shared by all tests, so a test inherits whatever page and state the one
// before it left. Tests that answer questions or read pixels therefore come in through openPlan1
// or toPlan2, which show page 1 afresh. The helpers return bool because QVERIFY only returns from
// the function it stands in, so inside a helper it could not end the test.
class TestPlan12 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Page 1 from the menu, its sky painted.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openPlan1()
    {
        // Whatever page the previous test ended on, the way in starts from the menu.
        if (!PressMenu())
            return false;
        FormMenu->Button4->press();
        if (ShownPage() != FormPlan1)
            return false;
        // Pixels are read straight from the canvas, so the pending paint has to be carried out
        // before a test looks at it.
        FormPlan1->flushRepaint();
        return true;
    }

    // Runs the trail animation to its end, as the timer would.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool runTrail()
    {
        // The run is capped at 100 ticks, the same limit as the loops written out in the tests
        // below, so a timer that never stops cannot hang the test.
        FormPlan1->Button1->press();
        return FireUntilStopped(FormPlan1->Timer1, 100);
    }

    // Works page 1 through with the given answers, then moves on to page 2.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool toPlan2(const QStringList& box1, const QStringList& box2)
    {
        // The answers have to finish page 1: a right name in the first box, then a right name or
        // two failures in the second, or else two failures in the first box with box2 left empty.
        // The first box comes first because the second stays disabled until a right answer opens
        // it.
        if (!openPlan1() || !runTrail())
            return false;
        for (const QString& a : box1)
            TypeAnswer(FormPlan1->Edit1, a);
        for (const QString& a : box2)
            TypeAnswer(FormPlan1->Edit2, a);
        // SUIVANT is still locked when the answers did not finish the page; the helper then
        // reports failure here instead of pressing a disabled button.
        if (!FormPlan1->ButtonSuite->Enabled())
            return false;
        FormPlan1->ButtonSuite->press();
        return ShownPage() == FormPlan2;
    }

private slots:
    void initTestCase()
    {
        // Kept in a member so that the course outlives this function; every test below works on
        // its forms.
        app = StartCourse();
    }

    // A screen reader tells the answer boxes apart by what each one asks for.
    void answerBoxesAreNamedAfterTheirQuestion()
    {
        QStringList names;
        // Page 2 lists Edit2 before Edit1 because that is the order in which its questions are
        // asked. Each name is checked against those collected so far, so two equal names fail at
        // the second one.
        for (TEdit* box : { FormPlan1->Edit1, FormPlan1->Edit2, FormPlan2->Edit2, FormPlan2->Edit1 }) {
            QVERIFY(!names.contains(box->accessibleName()));
            names << box->accessibleName();
        }
        // Four distinct names could still include one box left with this general wording, which
        // says nothing about its question.
        QVERIFY(!names.contains(QStringLiteral("Zone de réponse")));
    }

    // Follows the animation by single pixels. Tick n draws the first trail's point at x = 9 * (n -
    // 1) until the loop: tick 1 at x = 0, tick 9 at 72, tick 10 at 81. The slope falls 3 pixels
    // for every 9, hence 174 + 8 * 3 = 198 at x = 72.
    void skyAndTrailsArePaintedPointByPoint()
    {
        QVERIFY(openPlan1());
        TCanvas& c = FormPlan1->Canvas;
        // The sky covers x 0 to 299 and y 120 to 419, both ends included; the column at 300 is
        // already the white page.
        QCOMPARE(c.Pixel(0, 120), clNavy);
        QCOMPARE(c.Pixel(299, 419), clNavy);
        QCOMPARE(c.Pixel(300, 120), clWhite);
        QCOMPARE(c.Pixel(102, 122), clWhite); // the first star
        QCOMPARE(c.Pixel(230, 418), clWhite); // the last star
        // The place of the first trail point is still empty sky, so the yellow found there later
        // must come from the animation.
        QCOMPARE(c.Pixel(0, 174), clNavy);
        QVERIFY(FormPlan1->Button1->Enabled());
        QVERIFY(FormPlan1->ButtonAide->Enabled());

        FormPlan1->Button1->press();
        QVERIFY(!FormPlan1->Button1->Enabled());
        // AIDE is locked from the start of the animation until both names have been dealt with.
        QVERIFY(!FormPlan1->ButtonAide->Enabled());
        Fire(FormPlan1->Timer1, 10);
        QCOMPARE(c.Pixel(0, 174), clYellow); // both trails start on the left edge
        QCOMPARE(c.Pixel(0, 255), clYellow);
        QCOMPARE(c.Pixel(72, 198), clYellow); // the last point of the first slope
        QCOMPARE(c.Pixel(81, 202), clYellow); // the loop begins
        // This is the eleventh point and only ten ticks have been fired. The tick after the
        // repaint draws it.
        QCOMPARE(c.Pixel(90, 208), clNavy);

        // A repaint shows the empty sky again; the animation goes on where it was.
        FormPlan1->invalidateAll();
        FormPlan1->flushRepaint();
        QCOMPARE(c.Pixel(0, 174), clNavy);
        QCOMPARE(c.Pixel(81, 202), clNavy);
        FormPlan1->Timer1->fire();
        QCOMPARE(c.Pixel(90, 208), clYellow);
        // A tick adds its own points and does not redraw the earlier ones, so what the repaint
        // wiped stays wiped.
        QCOMPARE(c.Pixel(0, 174), clNavy);

        // The cap of 100 ends the loop even if the timer never stops; the checks on the end of the
        // animation then fail instead of the test hanging.
        for (int tick = 0; tick < 100 && FormPlan1->Timer1->Enabled(); ++tick)
            FormPlan1->Timer1->fire();
        QCOMPARE(c.Pixel(81, 201), clYellow); // the loop closes just above where it began
        QCOMPARE(c.Pixel(90, 203), clYellow); // the first trail goes on past the loop
        // Past the loop the trail keeps its slope: from (90, 203), 23 steps of 9 across and 3 down
        // give (297, 272).
        QCOMPARE(c.Pixel(297, 272), clYellow);
        QCOMPARE(c.Pixel(297, 354), clYellow); // the straight trail ends lower
        // The straight trail's next point would be x = 297 + 9 and y = 354 + 3, beyond the right
        // edge of the sky. It must stay white: the animation stops before leaving the sky.
        QCOMPARE(c.Pixel(306, 357), clWhite);

        // The end of the animation asks for the first name; the second box waits its turn.
        QVERIFY(FormPlan1->Memo2->Visible() && FormPlan1->Memo2->Enabled());
        QVERIFY(FormPlan1->Edit1->Visible() && FormPlan1->Edit1->Enabled());
        QVERIFY(FormPlan1->Edit2->Visible() && !FormPlan1->Edit2->Enabled());
        QCOMPARE(FormPlan1->focusedControl(), FormPlan1->Edit1);
        QVERIFY(!FormPlan1->ButtonAide->Enabled());
        QVERIFY(!FormPlan1->ButtonSuite->Enabled());
    }

    // A repaint shows the empty sky again, so the trails last only as long as nothing repaints the
    // page. This test makes sure that opening and closing the help does not cause such a repaint.
    void closingTheHelpLeavesTheTrails()
    {
        QVERIFY(openPlan1());
        QVERIFY(runTrail());
        // Counts the yellow pixels of the whole sky; each comparison adds 0 or 1. The limits are
        // those of the sky, 300 by 300 pixels from y = 120.
        const auto yellow = [] {
            int n = 0;
            for (int y = 120; y < 420; ++y)
                for (int x = 0; x < 300; ++x)
                    n += FormPlan1->Canvas.Pixel(x, y) == clYellow;
            return n;
        };
        const int trails = yellow();
        // Without this lower bound an empty sky before and after would compare equal, 0 with 0,
        // and the test would prove nothing.
        QVERIFY(trails > 70);
        FormAide->Show();
        QVERIFY(CloseHelp());
        // Any repaint the help left pending is carried out now. Counting earlier would miss a
        // repaint that wipes the trails a moment later.
        FormPlan1->flushRepaint();
        QCoreApplication::processEvents();
        QCOMPARE(yellow(), trails);
    }

    // Each box allows two tries. A right name closes its box, a first failure empties it for
    // another try, and a second failure ends the page with the answer. The replies list therefore
    // needs exactly one entry for each answer in box1 and box2 together.
    void inferiorPlanetsAndSecondChances_data()
    {
        QTest::addColumn<QStringList>("box1");
        QTest::addColumn<QStringList>("box2");
        // Label2 after each Enter, first box then second box.
        QTest::addColumn<QStringList>("replies");

        const QString nommeMercure = QStringLiteral("Mercure est une planète inférieure. Nomme la seconde.");
        const QString nommeVenus = QStringLiteral("Vénus est une planète inférieure. Nomme la seconde.");
        const QString bienVenus = QStringLiteral("Vénus est la deuxième planète inférieure. C'est bien.");
        const QString bienMercure = QStringLiteral("Mercure est la deuxième planète inférieure. C'est bien.");

        QTest::addRow("lower case, no accent") << QStringList { "mercure" } << QStringList { "venus" }
                                               << QStringList { nommeMercure, bienVenus };
        // The name is found inside a longer phrase and in mixed case.
        QTest::addRow("accented, then mixed case") << QStringList { "Vénus" } << QStringList { "la planète MeRcUrE" }
                                                   << QStringList { nommeVenus, bienMercure };
        QTest::addRow("both in the first box count as Mercure")
            << QStringList { "Mercure et Vénus" } << QStringList { "VéNuS" }
            << QStringList { nommeMercure, bienVenus };
        // VÉNUS with a capital É is not taken for the planet, while "venus", "Vénus" and "VéNuS"
        // are. Two such tries use up the first box, so the second is never opened and box2 is
        // empty.
        QTest::addRow("capital É twice in the first box")
            << QStringList { "VÉNUS", "VÉNUS" } << QStringList {}
            << QStringList { Planete + Recommence, Planete + LesDeux };
        QTest::addRow("capital É, then lower-case é in the second box")
            << QStringList { "mercure" } << QStringList { "VÉNUS", "vénus" }
            << QStringList { nommeMercure, AutrePlanete + Recommence, bienVenus };
        // The second failure in the second box names only the planet still missing, where a second
        // failure in the first box gives both.
        QTest::addRow("the planet already named does not count twice")
            << QStringList { "Mercure" } << QStringList { "mercure", "MERCURE" }
            << QStringList { nommeMercure, AutrePlanete + Recommence,
                   AutrePlanete + QStringLiteral(" L'autre planète inférieure est Vénus.") };
        QTest::addRow("superior planets in the second box after Vénus")
            << QStringList { "venus" } << QStringList { "saturne", "Pluton ?" }
            << QStringList { nommeVenus, NonInferieure("saturne") + Recommence,
                   NonInferieure("pluton") + QStringLiteral(" L'autre planète inférieure est Mercure.") };
        QTest::addRow("Mars, then Jupiter in the first box")
            << QStringList { "Mars", "Jupiter" } << QStringList {}
            << QStringList { NonInferieure("mars") + Recommence, NonInferieure("jupiter") + LesDeux };
        // With two superior planets in one answer the reply names only Mars. An empty answer uses
        // up a try like any other failure and gets the general sentence.
        QTest::addRow("Mars and Jupiter together, then nothing")
            << QStringList { "mars et jupiter", "" } << QStringList {}
            << QStringList { NonInferieure("mars") + Recommence, Planete + LesDeux };
        // The Earth is neither inferior nor superior, so it gets the general sentence and not the
        // "Non, ..." reply.
        QTest::addRow("second try succeeds") << QStringList { "la Terre", "  venus !" } << QStringList { "Mercure" }
                                             << QStringList { Planete + Recommence, nommeVenus, bienMercure };
    }
    void inferiorPlanetsAndSecondChances()
    {
        QFETCH(QStringList, box1);
        QFETCH(QStringList, box2);
        QFETCH(QStringList, replies);
        QVERIFY(openPlan1());
        QVERIFY(runTrail());
        QVERIFY(!FormPlan1->Label2->Visible());

        // Runs on across both boxes, since replies is one list for the whole page.
        int reply = 0;
        for (TEdit* box : { FormPlan1->Edit1, FormPlan1->Edit2 }) {
            for (const QString& a : box == FormPlan1->Edit1 ? box1 : box2) {
                // On the first answer for Edit2 this also shows that the right name in Edit1 has
                // opened the second box. The message gives the answer being typed when the check
                // fails.
                QVERIFY2(box->Enabled(), qPrintable(a));
                QVERIFY(!FormPlan1->ButtonSuite->Enabled());
                QVERIFY(!FormPlan1->ButtonAide->Enabled());
                TypeAnswer(box, a);
                QVERIFY(FormPlan1->Label2->Visible());
                // value() gives an empty string past the end of the list, so a row with too few
                // replies fails as an ordinary comparison.
                QCOMPARE(FormPlan1->Label2->caption(), replies.value(reply++));
                if (FormPlan1->Label2->caption().endsWith(Recommence)) {
                    // The second chance: the same box, emptied, ready for the next try.
                    QVERIFY(box->Enabled());
                    QCOMPARE(box->text(), QString());
                    QCOMPARE(FormPlan1->focusedControl(), box);
                } else {
                    QVERIFY(!box->Enabled());
                    // A closed box keeps the pupil's last answer exactly as typed, capitals and
                    // spaces included.
                    QCOMPARE(box->text(), a);
                }
            }
        }
        // Catches a row that expects more replies than it has answers.
        QCOMPARE(reply, replies.size());

        // The page is done: both boxes stay in sight, closed, and SUIVANT takes the focus.
        QVERIFY(!FormPlan1->Edit1->Enabled() && !FormPlan1->Edit2->Enabled());
        QVERIFY(FormPlan1->Edit2->Visible());
        QVERIFY(FormPlan1->ButtonSuite->Enabled());
        QVERIFY(FormPlan1->ButtonAide->Enabled());
        QCOMPARE(FormPlan1->focusedControl(), FormPlan1->ButtonSuite);
    }

    // The superior planets given as wrong answers on page 1 count as already cited on page 2. In
    // the sentence the cited planets are in lower case and the forgotten ones in capitals, always
    // from Mars to Pluto whatever order the pupil used.
    void superiorPlanetsCarriedToPage2_data()
    {
        QTest::addColumn<QStringList>("box1");
        QTest::addColumn<QStringList>("box2");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("sentence");

        const QString sont = QStringLiteral("Les planètes supérieures sont ");
        // With nothing cited on either page all six are in capitals, but the note explaining the
        // capitals is left out.
        QTest::addRow("none named, none listed")
            << QStringList { "mercure" } << QStringList { "venus" }
            << QStringLiteral("Cite les planètes supérieures que tu connais :") << QString()
            << QStringLiteral("Tu n'as cité aucune planète supérieure.")
            << sont + QStringLiteral("MARS, JUPITER, SATURNE, URANUS, NEPTUNE et PLUTON.");
        // The count is what remains of six: one cited leaves 5.
        QTest::addRow("none named, one listed")
            << QStringList { "mercure" } << QStringList { "venus" }
            << QStringLiteral("Cite les planètes supérieures que tu connais :") << QStringLiteral("je connais mars")
            << QStringLiteral("tu as oublié 5 planète(s) supérieure(s).")
            << sont + QStringLiteral("mars, JUPITER, SATURNE, URANUS, NEPTUNE et PLUTON.") + Oublie;
        // Saturn was cited on page 1, so repeating it adds nothing. The count line then says that
        // nothing new came, while the sentence still has Saturn in lower case.
        QTest::addRow("one named, nothing new")
            << QStringList { "saturne", "mercure" } << QStringList { "vénus" }
            << QStringLiteral("Tu as cité déjà saturne. Cite d'autres planètes supérieures :")
            << QStringLiteral("Saturne")
            << QStringLiteral("Tu n'as pas cité de nouvelles planètes supérieures.")
            << sont + QStringLiteral("MARS, JUPITER, saturne, URANUS, NEPTUNE et PLUTON.") + Oublie;
        // Two wrong answers end page 1 without the second box. Two names carried over and one
        // listed leave 6 - 3 = 3 forgotten.
        QTest::addRow("two named, one more")
            << QStringList { "Mars", "Jupiter" } << QStringList {}
            << QStringLiteral("Tu as cité déjà mars et jupiter. Cite d'autres planètes supérieures :")
            << QStringLiteral("Uranus") << QStringLiteral("tu as oublié 3 planète(s) supérieure(s).")
            << sont + QStringLiteral("mars, jupiter, SATURNE, uranus, NEPTUNE et PLUTON.") + Oublie;
        // Names are gathered from both boxes, and the opening gives them in the sentence's order,
        // not in the order typed. The complete sentence has two spaces before "donc", one from
        // each part.
        QTest::addRow("three named, the rest listed")
            << QStringList { "pluton", "venus" } << QStringList { "neptune", "uranus" }
            << QStringLiteral("Tu as cité déjà uranus, neptune et pluton. Cite d'autres planètes supérieures :")
            << QStringLiteral("mars, jupiter, saturne") << QStringLiteral("Très bien.")
            << sont + QStringLiteral(" donc mars, jupiter, saturne, uranus, neptune et pluton.");
        QTest::addRow("none named, all six listed")
            << QStringList { "Mercure" } << QStringList { "Venus" }
            << QStringLiteral("Cite les planètes supérieures que tu connais :")
            << QStringLiteral("Pluton Neptune Uranus Saturne Jupiter Mars") << QStringLiteral("Très bien.")
            << sont + QStringLiteral(" donc mars, jupiter, saturne, uranus, neptune et pluton.");
    }
    void superiorPlanetsCarriedToPage2()
    {
        QFETCH(QStringList, box1);
        QFETCH(QStringList, box2);
        QFETCH(QString, opening);
        QFETCH(QString, list);
        QFETCH(QString, count);
        QFETCH(QString, sentence);
        QVERIFY(toPlan2(box1, box2));
        FormPlan2->flushRepaint();

        QCOMPARE(FormPlan2->Memo4->line(3), opening);
        QVERIFY(FormPlan2->ButtonPreced->Enabled());
        QVERIFY(!FormPlan2->ButtonSuite->Enabled());
        QVERIFY(!FormPlan2->ButtonAide->Enabled());
        QCOMPARE(FormPlan2->focusedControl(), FormPlan2->Edit2);
        // The element type is spelled out because the list mixes labels, memos, an edit and a
        // paint box, from which no common type can be deduced.
        for (QWidget* later : std::initializer_list<QWidget*> { FormPlan2->Label5, FormPlan2->Memo1, FormPlan2->Memo2,
                 FormPlan2->Edit1, FormPlan2->Label4, FormPlan2->PaintBox1, FormPlan2->Label2, FormPlan2->Label3 })
            QVERIFY(later->isHidden());
        // The later centre of the Sun: still white, as the picture is not drawn before the list is
        // answered.
        QCOMPARE(FormPlan2->Canvas.Pixel(140, 410), clWhite);

        TypeAnswer(FormPlan2->Edit2, list);
        // The list can be given only once; even an empty one closes the box and opens the copy
        // question.
        QVERIFY(!FormPlan2->Edit2->Enabled());
        QVERIFY(FormPlan2->Label5->Visible());
        QCOMPARE(FormPlan2->Label5->caption(), count);
        QCOMPARE(FormPlan2->Memo1->line(0), sentence);
        QVERIFY(FormPlan2->Memo1->Visible() && FormPlan2->Memo2->Visible());
        QVERIFY(FormPlan2->Label2->Visible() && FormPlan2->Label3->Visible());
        QVERIFY(FormPlan2->Edit1->Visible() && FormPlan2->Edit1->Enabled());
        QCOMPARE(FormPlan2->focusedControl(), FormPlan2->Edit1);
        QVERIFY(!FormPlan2->ButtonAide->Enabled());
        QVERIFY(!FormPlan2->ButtonSuite->Enabled());

        // The two orbits about the Sun, on their sky.
        FormPlan2->flushRepaint();
        TCanvas& c = FormPlan2->Canvas;
        // The sky runs from (30, 330) to (249, 489), 220 by 160 pixels, with the Sun in the middle
        // at (140, 410).
        QCOMPARE(c.Pixel(30, 330), clAqua);
        QCOMPARE(c.Pixel(249, 489), clAqua);
        QCOMPARE(c.Pixel(250, 490), clWhite);
        // The orbits are read to the left of the Sun: 140 - 70 = 70 and 140 - 40 = 100. The points
        // between them, and 8 pixels from the centre, must be plain sky.
        QCOMPARE(c.Pixel(70, 410), clBlack); // C2, radius 70
        QCOMPARE(c.Pixel(100, 410), clBlack); // C1, radius 40
        QCOMPARE(c.Pixel(85, 410), clAqua);
        QCOMPARE(c.Pixel(140, 410), clYellow);
        QCOMPARE(c.Pixel(132, 410), clAqua);
    }

    void copyAnswer_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("verdict");
        QTest::addRow("the words of the lesson") << QStringLiteral("visibles n'importe quand dans la nuit")
                                                 << QStringLiteral("OUI.");
        QTest::addRow("the whole sentence")
            << QStringLiteral("Elles peuvent être visibles n'importe quand dans la nuit, suivant l'époque.")
            << QStringLiteral("OUI.");
        QTest::addRow("capitals, any order") << QStringLiteral("NUIT QUAND IMPORTE VISIBLE") << QStringLiteral("OUI.");
        // This row and the next each leave out one word, which shows that neither "nuit" nor
        // "importe" can be done without.
        QTest::addRow("without nuit") << QStringLiteral("visibles n'importe quand") << QStringLiteral("NON :");
        QTest::addRow("without importe") << QStringLiteral("visibles quand il fait nuit") << QStringLiteral("NON :");
        QTest::addRow("empty") << QString() << QStringLiteral("NON :");
    }
    void copyAnswer()
    {
        QFETCH(QString, copy);
        QFETCH(QString, verdict);
        QVERIFY(toPlan2({ "mercure" }, { "venus" }));
        // The copy box opens only once the list question has been answered; what the list contains
        // does not matter here.
        TypeAnswer(FormPlan2->Edit2, QStringLiteral("mars"));
        QVERIFY(!FormPlan2->Label4->Visible());
        TypeAnswer(FormPlan2->Edit1, copy);
        QVERIFY(FormPlan2->Label4->Visible());
        QCOMPARE(FormPlan2->Label4->caption(), verdict);
        // Either verdict closes the box and frees SUIVANT, so a wrong copy does not hold the pupil
        // back.
        QVERIFY(!FormPlan2->Edit1->Enabled());
        QVERIFY(FormPlan2->ButtonAide->Enabled());
        QVERIFY(FormPlan2->ButtonSuite->Enabled());
        QCOMPARE(FormPlan2->focusedControl(), FormPlan2->ButtonSuite);
    }

    void backFromPage3KeepsTheNamesAndHidesTheCount()
    {
        // Three names are followed here: Mars comes from page 1, Jupiter from the first visit to
        // page 2 and Saturn from the second visit.
        QVERIFY(toPlan2({ "Mars", "mercure" }, { "venus" }));
        TypeAnswer(FormPlan2->Edit2, QStringLiteral("jupiter"));
        // An incomplete copy is enough to move on to page 3.
        TypeAnswer(FormPlan2->Edit1, QStringLiteral("nuit"));
        FormPlan2->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormPlan3);
        NavButtonOf(FormPlan3, "PRECEDENT")->press();
        QCOMPARE(ShownPage(), FormPlan2);

        // Every question is asked again.
        QCOMPARE(FormPlan2->Memo4->line(3), QStringLiteral("Cite à nouveau des planètes supérieures :"));
        QVERIFY(!FormPlan2->ButtonPreced->Enabled());
        QVERIFY(!FormPlan2->ButtonAide->Enabled());
        QVERIFY(FormPlan2->Edit2->Enabled());
        QCOMPARE(FormPlan2->Edit2->text(), QString());
        QVERIFY(FormPlan2->Memo1->isHidden() && FormPlan2->Edit1->isHidden() && FormPlan2->Label4->isHidden());
        QCOMPARE(FormPlan2->Memo1->line(0), QString());

        TypeAnswer(FormPlan2->Edit2, QStringLiteral("Saturne"));
        // On this second visit the count stays hidden, although the sentence is given as before
        // and shows all three names in lower case.
        QVERIFY(FormPlan2->Label5->isHidden());
        const QString sentence
            = QStringLiteral("Les planètes supérieures sont mars, jupiter, saturne, URANUS, NEPTUNE et PLUTON.");
        QCOMPARE(FormPlan2->Memo1->line(0), sentence + Oublie);
        TypeAnswer(FormPlan2->Edit1, QStringLiteral("visible n'importe quand la nuit"));
        QCOMPARE(FormPlan2->Label4->caption(), QStringLiteral("OUI."));
        QVERIFY(FormPlan2->ButtonSuite->Enabled());

        // Page 1 forgets the names when it is shown again.
        QVERIFY(toPlan2({ "mercure" }, { "venus" }));
        QCOMPARE(FormPlan2->Memo4->line(3), QStringLiteral("Cite les planètes supérieures que tu connais :"));
    }

    void leavingDuringTheTrailStartsThePageAfresh()
    {
        QVERIFY(openPlan1());
        FormPlan1->Button1->press();
        Fire(FormPlan1->Timer1, 5);
        FormPlan1->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);

        // The animation ends on the hidden page: its step is carried out, the focus stays put.
        QVERIFY(FormPlan1->Timer1->Enabled());
        for (int tick = 0; tick < 100 && FormPlan1->Timer1->Enabled(); ++tick)
            FormPlan1->Timer1->fire();
        QVERIFY(!FormPlan1->Timer1->Enabled());
        // Visible() holds although the menu is the page on show: it tells the control's own
        // setting, not whether the pupil can see it.
        QVERIFY(FormPlan1->Edit1->Visible() && FormPlan1->Edit1->Enabled());
        QCOMPARE(FormPlan1->focusedControl(), nullptr);
        QCOMPARE(ShownPage(), FormMenu);

        // The menu is already on show, so its button is pressed directly.
        FormMenu->Button4->press();
        QCOMPARE(ShownPage(), FormPlan1);
        FormPlan1->flushRepaint();
        QVERIFY(FormPlan1->Button1->Enabled());
        QVERIFY(FormPlan1->ButtonAide->Enabled());
        QVERIFY(!FormPlan1->ButtonSuite->Enabled());
        QVERIFY(FormPlan1->Memo2->isHidden() && FormPlan1->Edit1->isHidden() && FormPlan1->Edit2->isHidden());
        QVERIFY(FormPlan1->Label2->isHidden());
        QCOMPARE(FormPlan1->Edit1->text(), QString());
        QCOMPARE(FormPlan1->Canvas.Pixel(0, 174), clNavy);
        QCOMPARE(FormPlan1->focusedControl(), FormPlan1->Button1);

        // Leaving while the names are awaited (AIDE locked) also finds AIDE free on return.
        QVERIFY(runTrail());
        QVERIFY(!FormPlan1->ButtonAide->Enabled());
        FormPlan1->ButtonMenu->press();
        FormMenu->Button4->press();
        QVERIFY(FormPlan1->ButtonAide->Enabled());
        // Clears the old trail first. Otherwise the yellow point left at (0, 174) by the previous
        // run would satisfy the check below without any tick.
        FormPlan1->flushRepaint();
        // The trail starts again from its first point.
        FormPlan1->Button1->press();
        FormPlan1->Timer1->fire();
        QCOMPARE(FormPlan1->Canvas.Pixel(0, 174), clYellow);
        // One tick draws one point of the trail; the second, 9 across and 3 down, is not there
        // yet, so the animation did not resume at an old position.
        QCOMPARE(FormPlan1->Canvas.Pixel(9, 177), clNavy);
    }
};

QTEST_MAIN(TestPlan12)
#include "test_plan12.moc"
