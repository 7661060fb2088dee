// The first two Moon pages as the pupil meets them: the two questions on the Moon's revolution,
// the lunation drawn on the night sky, the strip of the four phases and the four typed names.

#include "forms/Application.h"
#include "lune/UnitLune1.h"
#include "lune/UnitLune2.h"
#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <memory>

using Points = QList<QPoint>;
// The columns of lit and dark points travel through QVariant, which needs this type to be known to
// Qt's meta-type system.
Q_DECLARE_METATYPE(Points)

namespace {

// The Moon's box on the night sky: every phase is drawn inside it.
const QRect MoonBox(100, 90, 20, 20);
// The sky within its outline, and the two pictures that stand on it.
const QRect SkyInside(11, 61, 228, 228);
const QRect Tree(85, 216, 49, 73);
const QRect Figure(152, 240, 33, 49);

} // namespace

// One course is started for the whole class and its pages outlive the single tests, so a test
// cannot count on a fresh page: it begins with openLune1 or openLune2, which go back to the menu
// and walk in through the buttons. openLune2 builds on openLune1, and that on toMenu. Time is
// never waited for: the tests fire the lunation's timer by hand, so a number of ticks stands for
// an exact drawing step. Pictures are read from the page's canvas, and answers from its memos and
// boxes.
class TestLune12 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Back on the menu with the page's own MENU button on the module's pages.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool toMenu()
    {
        // An earlier test, or one that failed halfway, may have left any page open. The two Moon
        // pages are left with their own MENU button, other pages through GoToMenu, and on the menu
        // itself nothing is pressed.
        TForm* shown = ShownPage();
        if (shown == FormLune1)
            FormLune1->ButtonMenu->press();
        else if (shown == FormLune2)
            FormLune2->ButtonMenu->press();
        else if (shown != FormMenu)
            GoToMenu(shown);
        // The page is asked for again after the press, so a button that did not lead to the menu
        // is noticed here and not later in the test.
        return ShownPage() == FormMenu;
    }

    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openLune1()
    {
        if (!toMenu())
            return false;
        FormMenu->Button3->press();
        if (ShownPage() != FormLune1)
            return false;
        // Pending painting is done at once, as no test returns to the event loop to wait for it.
        FormLune1->flushRepaint();
        return true;
    }

    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openLune2()
    {
        if (!openLune1())
            return false;
        // The order matters: the second group is hidden and disabled until the first is answered,
        // and SUIVANT stays locked until the second is answered. The choices themselves do not
        // matter, since wrong ones open the way too.
        FormLune1->RadioGroup1->choose(0);
        FormLune1->RadioGroup2->choose(0);
        FormLune1->ButtonSuite->press();
        if (ShownPage() != FormLune2)
            return false;
        FormLune2->flushRepaint();
        return true;
    }

    // Reveals the sky, starts the lunation and lets it draw the given number of steps.
    void runLunation(int ticks)
    {
        // The sky has to be painted before the first step draws on it. A repaint coming after a
        // step would put the full moon back over the phase just drawn. With 0 ticks the lunation
        // is started but nothing has been drawn by it yet.
        FormLune2->Button1->press();
        FormLune2->flushRepaint();
        FormLune2->Button2->press();
        Fire(FormLune2->Timer1, ticks);
        // After the last tick the strip of phases is newly shown, and this paints it before its
        // pixels are read.
        FormLune2->flushRepaint();
    }

    // The point is in coordinates of the page, not of the paint box, so the sky and the strip
    // share one system.
    TColor pixel(QPoint p) const { return FormLune2->Canvas.Pixel(p.x(), p.y()); }

    TEdit* box(int i) const
    {
        // The list is made anew at each call from the current page. The index must be 0 to 3 and
        // is not checked: a caller holding -1 for "no box" must not pass it on.
        TEdit* boxes[] = { FormLune2->Edit1, FormLune2->Edit2, FormLune2->Edit3, FormLune2->Edit4 };
        return boxes[i];
    }

private slots:
    void initTestCase()
    {
        // The test object owns the running course until it is destroyed itself, so the pages stay
        // valid through all the tests.
        app = StartCourse();
    }

    void revolutionAnswerOpensTheDaysQuestion_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("feedback");
        const QString no = QStringLiteral("Non ! de même que le soleil est à l'origine de l'idée d'année, la lune est à "
                                          "l'origine du découpage en mois. La bonne réponse est la première (environ un mois).");
        // Choice 0 is the right one; the three others share one correction.
        QTest::addRow("un mois") << 0 << QStringLiteral("Oui, la lune est à l'origine du découpage en mois.");
        QTest::addRow("deux mois") << 1 << no;
        QTest::addRow("six mois") << 2 << no;
        QTest::addRow("un an") << 3 << no;
    }
    void revolutionAnswerOpensTheDaysQuestion()
    {
        QFETCH(int, choice);
        QFETCH(QString, feedback);
        QVERIFY(openLune1());
        TFormLune1* p = FormLune1;
        // The page was answered in earlier rows, so this also shows that coming in from the menu
        // hides the second question again.
        QVERIFY(!p->Memo3->Visible());
        QVERIFY(!p->RadioGroup2->Visible());
        // The keyboard is where the pupil must answer, before and after the first choice.
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        p->RadioGroup1->choose(choice);
        QCOMPARE(p->focusedControl(), p->RadioGroup2);
        QCOMPARE(p->Memo3->line(0), feedback);
        QCOMPARE(p->Memo3->line(1), QStringLiteral("Quel est le nombre de jours nécessaires à cette révolution ?"));
        QVERIFY(p->Memo3->Visible() && p->Memo3->Enabled());
        QVERIFY(p->RadioGroup2->Visible() && p->RadioGroup2->Enabled());
        // -1 means that nothing is ticked: the new question must not open with an answer already
        // in it.
        QCOMPARE(p->RadioGroup2->itemIndex(), -1);
        QVERIFY(!p->RadioGroup1->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        // The first group is answered once: another click changes nothing.
        p->RadioGroup1->choose((choice + 1) % 4);
        // The second click goes to the next choice, 3 wrapping round to 0. From 0 to 1 and from 3
        // to 0 it crosses between right and wrong, so a click that counted would change this line.
        QCOMPARE(p->Memo3->line(0), feedback);
    }

    void daysQuestionStaysAnswerable_data()
    {
        // The numbers are positions in the group, where 0 stands for 27 days and 5 for 32. A row
        // may click several in turn, and its feedback is that of the last one.
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<QString>("feedback");
        const QString good = QStringLiteral("C'est bien.");
        const QString lunation = QStringLiteral("Non, peut-être confonds-tu avec une autre période qu'on va étudier bientôt ?");
        const QString never = QStringLiteral("Non, tu vas voir bientôt pourquoi tu ne peux pas avoir raison !");
        QTest::addRow("27") << QList<int> { 0 } << good;
        QTest::addRow("28") << QList<int> { 1 } << good;
        QTest::addRow("29") << QList<int> { 2 } << lunation;
        QTest::addRow("30") << QList<int> { 3 } << lunation;
        QTest::addRow("31") << QList<int> { 4 } << never;
        QTest::addRow("32") << QList<int> { 5 } << never;
        QTest::addRow("27 then 31") << QList<int> { 0, 4 } << never;
        QTest::addRow("32 then 29 then 28") << QList<int> { 5, 2, 1 } << good;
    }
    void daysQuestionStaysAnswerable()
    {
        QFETCH(QList<int>, choices);
        QFETCH(QString, feedback);
        QVERIFY(openLune1());
        TFormLune1* p = FormLune1;
        // The days question can be answered only after the first one, whichever choice was made
        // there.
        p->RadioGroup1->choose(0);
        for (int c : choices)
            p->RadioGroup2->choose(c);
        QCOMPARE(p->Memo4->line(0), feedback);
        // The second line gives the true period after right and wrong answers alike.
        QCOMPARE(p->Memo4->line(1),
            QStringLiteral("Cette période, appelée période SIDERALE de la lune, est plus précisement 27,32 jours en moyenne."));
        QVERIFY(p->Memo4->Visible() && p->Memo4->Enabled());
        // Unlike the first group, this one stays open after an answer, which is what lets the loop
        // above choose again.
        QVERIFY(p->RadioGroup2->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    void goingBackAndForthShowsBothPagesUnanswered()
    {
        QVERIFY(openLune2());
        runLunation(41);
        // A wrong name puts a red correction in the memo and fills the first box. That gives the
        // checks at the end something that must have been cleared.
        box(0)->setText(QStringLiteral("croissant"));
        box(0)->typeKey(KeyReturn);
        FormLune2->ButtonPreced->press();
        TFormLune1* p1 = FormLune1;
        QCOMPARE(ShownPage(), p1);
        QVERIFY(p1->RadioGroup1->Enabled());
        QCOMPARE(p1->RadioGroup1->itemIndex(), -1);
        QVERIFY(!p1->RadioGroup2->Visible() && !p1->RadioGroup2->Enabled());
        QCOMPARE(p1->RadioGroup2->itemIndex(), -1);
        QVERIFY(!p1->Memo3->Visible() && !p1->Memo4->Visible());
        // Hiding the memos is not enough: their old text must be gone too, or it could come back
        // into view with the next answer.
        QCOMPARE(p1->Memo3->line(0), QString());
        QCOMPARE(p1->Memo4->line(0), QString());
        QVERIFY(!p1->ButtonSuite->Enabled());

        // Both answers are wrong on purpose, to show that the way forward does not depend on being
        // right.
        p1->RadioGroup1->choose(2);
        p1->RadioGroup2->choose(2);
        p1->ButtonSuite->press();
        TFormLune2* p2 = FormLune2;
        QCOMPARE(ShownPage(), p2);
        // Reached with PRECEDENT then SUIVANT: Retour is cleared, so PRECEDENT is open again.
        QVERIFY(p2->ButtonPreced->Enabled());
        QVERIFY(!p2->ButtonSuite->Enabled());
        QVERIFY(p2->ButtonAide->Enabled());
        QVERIFY(p2->Button1->Enabled());
        QCOMPARE(p2->focusedControl(), p2->Button1);
        // The lunation had run to its end before the page was left; coming back must not start it
        // again.
        QVERIFY(!p2->Timer1->Enabled());
        for (TControl* c : std::initializer_list<TControl*> { p2->PaintBox1, p2->Image1, p2->Image2, p2->Memo2, p2->Button2,
                 p2->Memo3, p2->PaintBox2, p2->Memo4 })
            QVERIFY(!c->Visible());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!box(i)->Visible() && !box(i)->Enabled());
            QCOMPARE(box(i)->text(), QString());
        }
        QCOMPARE(p2->Memo4->lines(), (QStringList { QString(), QString() }));
        // The correction above had turned the text red, so black must have been restored.
        QCOMPARE(p2->Memo4->font().color, clBlack);
    }

    void lunationLightsTheMoonStepByStep_data()
    {
        // The points are read after so many ticks. Tick 0 is the full moon, 20 the new moon and 41
        // full again. Up to 20 the light withdraws towards the left edge; after it, light comes
        // back from the right edge.
        QTest::addColumn<int>("ticks");
        QTest::addColumn<Points>("lit");
        QTest::addColumn<Points>("dark");
        // The points (101,91) and (118,108) lie in corners of the Moon's box but outside its disc,
        // so they must stay navy even at full moon. A filled square would fail here.
        QTest::addRow("full moon before the first tick")
            << 0 << Points { { 101, 100 }, { 118, 100 }, { 110, 91 }, { 110, 108 } } << Points { { 101, 91 }, { 118, 108 } };
        QTest::addRow("waning gibbous") << 4 << Points { { 103, 100 }, { 113, 100 }, { 100, 100 } }
                                        << Points { { 117, 100 }, { 119, 100 }, { 101, 91 } };
        // The boundary runs between x = 110 and x = 111: the left half is lit up to 110, and 111
        // is already dark.
        QTest::addRow("last quarter") << 10 << Points { { 103, 100 }, { 109, 100 }, { 110, 95 } }
                                      << Points { { 111, 100 }, { 116, 100 } };
        QTest::addRow("waning crescent") << 14 << Points { { 102, 100 }, { 104, 100 } }
                                         << Points { { 108, 100 }, { 114, 100 } };
        // Steps 18, 19 and 20 are told apart by a few pixels on the left edge: 100 to 102 are lit
        // here, 100 is still lit one step later, and then none.
        QTest::addRow("thinnest waning crescent") << 18 << Points { { 100, 100 }, { 101, 100 }, { 102, 100 } }
                                                  << Points { { 103, 100 }, { 110, 100 } };
        QTest::addRow("left edge only") << 19 << Points { { 100, 100 } } << Points { { 103, 100 }, { 119, 100 } };
        // With no lit points the first loop of the test has nothing to do, and the row rests on
        // the dark points, which cross the whole disc.
        QTest::addRow("new moon") << 20 << Points {}
                                  << Points { { 100, 100 }, { 105, 100 }, { 110, 100 }, { 114, 100 }, { 119, 100 } };
        QTest::addRow("waxing crescent") << 26 << Points { { 116, 100 }, { 118, 100 } }
                                         << Points { { 104, 100 }, { 112, 100 } };
        // This is the counterpart of the last quarter, with the light on the right from x = 110
        // and the dark up to 109.
        QTest::addRow("first quarter") << 31 << Points { { 110, 100 }, { 111, 100 }, { 118, 100 } }
                                       << Points { { 103, 100 }, { 109, 100 } };
        QTest::addRow("waxing gibbous") << 36 << Points { { 107, 100 }, { 116, 100 }, { 119, 100 } }
                                        << Points { { 100, 100 }, { 103, 100 } };
        QTest::addRow("full again") << 41 << Points { { 101, 100 }, { 118, 100 }, { 110, 91 }, { 110, 108 } }
                                    << Points { { 101, 91 }, { 118, 108 } };
    }
    void lunationLightsTheMoonStepByStep()
    {
        QFETCH(int, ticks);
        QFETCH(Points, lit);
        QFETCH(Points, dark);
        QVERIFY(openLune2());
        // The ticks are fired in one go, so the picture is the sum of all the steps up to this
        // one. A step that failed to erase what the one before had drawn would show up here.
        runLunation(ticks);
        for (QPoint p : lit)
            QVERIFY2(pixel(p) == clWhite, qPrintable(QStringLiteral("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(ColourName(pixel(p)))));
        for (QPoint p : dark)
            QVERIFY2(pixel(p) == clNavy, qPrintable(QStringLiteral("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(ColourName(pixel(p)))));
        // No fill leaks: away from the Moon and the two pictures the sky is still all navy.
        for (int y = SkyInside.top(); y <= SkyInside.bottom(); ++y)
            for (int x = SkyInside.left(); x <= SkyInside.right(); ++x) {
                const QPoint p(x, y);
                if (MoonBox.contains(p) || Tree.contains(p) || Figure.contains(p))
                    continue;
                // The scan visits 228 x 228 = 51984 pixels. A plain comparison keeps it quick, and
                // the message is built only for a pixel that fails.
                if (pixel(p) != clNavy)
                    QFAIL(qPrintable(QStringLiteral("sky pixel (%1,%2) is %3").arg(x).arg(y).arg(ColourName(pixel(p)))));
            }
        // The 41st tick is the last and stops the timer, so only the row with 41 ticks finds it
        // off.
        QCOMPARE(FormLune2->Timer1->Enabled(), ticks < 41);
        // AIDE stays locked from the start of the lunation until the names are done.
        QVERIFY(!FormLune2->ButtonAide->Enabled());
    }

    void pausesKeepThePreviousPicture_data()
    {
        QTest::addColumn<int>("step");
        // The quarters are drawn at steps 10 and 31, and the pauses lie on both sides of them. The
        // picture of step 8 stays through 9, that of 10 through 11, that of 29 through 30 and that
        // of 31 through 32.
        for (int step : { 9, 11, 30, 32 })
            QTest::addRow("step %d", step) << step;
    }
    void pausesKeepThePreviousPicture()
    {
        QFETCH(int, step);
        QVERIFY(openLune2());
        runLunation(step - 1);
        // The copy takes two pixels more on each side than the Moon's box, so a stroke just
        // outside it counts as a change too.
        const QImage before = FormLune2->Canvas.image().copy(MoonBox.adjusted(-2, -2, 2, 2));
        FormLune2->Timer1->fire();
        QCOMPARE(FormLune2->Canvas.image().copy(MoonBox.adjusted(-2, -2, 2, 2)), before);
        FormLune2->Timer1->fire();
        // The step after the pause must draw again. Without this check a lunation that had stopped
        // altogether would pass.
        QVERIFY(FormLune2->Canvas.image().copy(MoonBox.adjusted(-2, -2, 2, 2)) != before);
    }

    void aRepaintDuringTheLunationShowsTheFullMoonUntilTheNextDrawingStep()
    {
        QVERIFY(openLune2());
        runLunation(8);
        // The pixel is dark before the repaint, so the white that follows can come from nothing
        // else.
        QCOMPARE(pixel({ 117, 100 }), clNavy);
        FormLune2->invalidateAll();
        FormLune2->flushRepaint();
        QCOMPARE(pixel({ 117, 100 }), clWhite);
        FormLune2->Timer1->fire(); // step 9 neither erases nor draws
        QCOMPARE(pixel({ 117, 100 }), clWhite);
        FormLune2->Timer1->fire(); // last quarter
        QCOMPARE(pixel({ 117, 100 }), clNavy);
        // Step 10 gives the proper last quarter even though a full moon was on the screen: right
        // edge dark, left half lit.
        QCOMPARE(pixel({ 103, 100 }), clWhite);
    }

    void stripShowsTheFourPhases_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<TColor>("colour");
        // The dividers are read at three heights, 370, 352 and 388, the last two being the first
        // and last rows of the scan over the new moon's cell. A divider that was too short would
        // miss one of them.
        QTest::addRow("first divider") << QPoint(200, 370) << clRed;
        QTest::addRow("second divider") << QPoint(390, 352) << clRed;
        QTest::addRow("third divider") << QPoint(580, 388) << clRed;
        // The lit disc reaches from x = 95 to x = 114, which is 20 pixels, as wide as the Moon on
        // the sky above.
        QTest::addRow("full moon, middle") << QPoint(105, 370) << clWhite;
        QTest::addRow("full moon, left edge") << QPoint(95, 370) << clWhite;
        QTest::addRow("full moon, right edge") << QPoint(114, 370) << clWhite;
        QTest::addRow("beside the full moon") << QPoint(92, 370) << clNavy;
        QTest::addRow("last quarter, lit left") << QPoint(298, 370) << clWhite;
        QTest::addRow("last quarter, dark right") << QPoint(310, 370) << clNavy;
        QTest::addRow("left of the last quarter") << QPoint(292, 370) << clNavy;
        QTest::addRow("first quarter, lit right") << QPoint(692, 370) << clWhite;
        QTest::addRow("first quarter, dark left") << QPoint(679, 370) << clNavy;
        QTest::addRow("right of the first quarter") << QPoint(698, 370) << clNavy;
    }
    void stripShowsTheFourPhases()
    {
        QFETCH(QPoint, where);
        QFETCH(TColor, colour);
        QVERIFY(openLune2());
        // The strip is not shown before the lunation is over, so all 41 ticks are needed here.
        runLunation(41);
        QVERIFY(FormLune2->PaintBox2->Visible());
        // Colour names are compared in place of the values, so that a failure tells in words what
        // was found.
        QCOMPARE(ColourName(pixel(where)), ColourName(colour));
        // The new moon's cell is dark from one divider to the next.
        for (int y = 352; y <= 388; ++y)
            for (int x = 391; x <= 579; ++x)
                if (pixel({ x, y }) != clNavy)
                    QFAIL(qPrintable(QStringLiteral("new moon cell pixel (%1,%2)").arg(x).arg(y)));
    }

    void phaseNamesAreCheckedBoxByBox_data()
    {
        // The answers are listed in the order they are typed, not by box: a second chance uses up
        // two of them on one box. The boxes column holds the texts in the four boxes at the end.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("line0");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("next"); // the box waiting for a name, or -1 when SUIVANT is open
        QTest::addColumn<bool>("red");

        const QString bien = QStringLiteral("Bien sur !");
        const QString confonds = QStringLiteral("Tu confonds, recommence !");
        const QString lesDeux = QStringLiteral("Inutile de persévérer ... Lis les deux derniers noms cherchés.");
        const QString leDernier = QStringLiteral("Inutile de persévérer ... Lis le deux dernier nom cherché.");
        // Builds the line shown when a box is filled in for the pupil: what the page says to the
        // answer, then the right name. The two spaces before the name belong to the expected text.
        const auto fix = [](const char* lead, const char* name) {
            return QString::fromUtf8(lead) + QStringLiteral(" La bonne réponse est  ") + QString::fromUtf8(name);
        };

        // Capitals do not matter, and a right answer stays in its box as the pupil typed it.
        QTest::addRow("all four right")
            << QStringList { "pleine lune", "Dernier Quartier", "NOUVELLE LUNE", "premier quartier" } << bien << QString()
            << QStringList { "pleine lune", "Dernier Quartier", "NOUVELLE LUNE", "premier quartier" } << -1 << false;
        // The answer need not be the bare name: a sentence with both words in another order is
        // accepted.
        QTest::addRow("full moon in a sentence") << QStringList { "la lune est pleine" } << bien << QString()
                                                 << QStringList { "la lune est pleine", "", "", "" } << 1 << false;
        QTest::addRow("first box, neither phase")
            << QStringList { "croissant" } << fix("Tu Plaisantes !", "PLEINE LUNE") << QString()
            << QStringList { "Pleine lune", "", "", "" } << 1 << true;
        QTest::addRow("first box, empty") << QStringList { "" } << fix("Tu Plaisantes !", "PLEINE LUNE") << QString()
                                          << QStringList { "Pleine lune", "", "", "" } << 1 << true;
        // Taking the new moon for the full moon earns one more try: the box is emptied, stays open
        // and the text stays black. An answer naming neither phase is corrected at once, as in the
        // two rows above.
        QTest::addRow("first box, new moon: second chance")
            << QStringList { "nouvelle lune" } << confonds << QString() << QStringList { "", "", "", "" } << 0 << false;
        // The second try is the last one. The same confusion again closes the box with the right
        // name, and it counts as one correction.
        QTest::addRow("first box, new moon twice")
            << QStringList { "nouvelle lune", "Nouvelle Lune" } << fix("NON !", "PLEINE LUNE") << QString()
            << QStringList { "Pleine lune", "", "", "" } << 1 << true;
        QTest::addRow("first box, right at the second try") << QStringList { "nouvelle lune", "PLEINE lune" } << bien
                                                            << QString() << QStringList { "PLEINE lune", "", "", "" } << 1 << false;
        QTest::addRow("second box, first quarter: second chance")
            << QStringList { "pleine lune", "premier quartier" } << confonds << QString()
            << QStringList { "pleine lune", "", "", "" } << 1 << false;
        QTest::addRow("second box, dernier quart") << QStringList { "pleine lune", "dernier quart" } << bien << QString()
                                                   << QStringList { "pleine lune", "dernier quart", "", "" } << 2 << false;
        QTest::addRow("second box, first quarter twice")
            << QStringList { "pleine lune", "premier quartier", "premier quartier" } << fix("NON !", "DERNIER QUARTIER")
            << QString() << QStringList { "pleine lune", "Dernier quartier", "", "" } << 2 << true;
        QTest::addRow("second box, neither quarter")
            << QStringList { "pleine lune", "gibbeuse" } << fix("Tu Plaisantes !", "DERNIER QUARTIER") << QString()
            << QStringList { "pleine lune", "Dernier quartier", "", "" } << 2 << true;
        // The second chance belongs to the first two boxes in this table; here the wrong name is
        // corrected straight away.
        QTest::addRow("third box wrong, one correction")
            << QStringList { "pleine lune", "dernier quartier", "lune noire" } << fix("NON !", "NOUVELLE LUNE") << QString()
            << QStringList { "pleine lune", "dernier quartier", "Nouvelle lune", "" } << 3 << true;
        QTest::addRow("fourth box wrong")
            << QStringList { "pleine lune", "dernier quartier", "nouvelle lune", "lune montante" }
            << fix("NON !", "PREMIER QUARTIER") << QString()
            << QStringList { "pleine lune", "dernier quartier", "nouvelle lune", "Premier quartier" } << -1 << true;
        // This is the second correction, but it falls on the last box. No names are left to give
        // away, so the second line stays empty.
        QTest::addRow("two corrections, fourth wrong too")
            << QStringList { "croissant", "dernier quartier", "nouvelle lune", "rien" } << fix("NON !", "PREMIER QUARTIER")
            << QString() << QStringList { "Pleine lune", "dernier quartier", "nouvelle lune", "Premier quartier" } << -1
            << true;
        // The colour follows the latest answer: a right one turns the memo black again after a red
        // correction.
        QTest::addRow("correction, then right in black")
            << QStringList { "croissant", "dernier quartier" } << bien << QString()
            << QStringList { "Pleine lune", "dernier quartier", "", "" } << 2 << false;
        // The second correction ends the exercise. The boxes not yet reached are filled in
        // capitals, while corrected ones are not, so the texts show which way a name came in.
        QTest::addRow("early end after the second box")
            << QStringList { "croissant", "gibbeuse" } << fix("Tu Plaisantes !", "DERNIER QUARTIER") << lesDeux
            << QStringList { "Pleine lune", "Dernier quartier", "NOUVELLE LUNE", "PREMIER QUARTIER" } << -1 << true;
        // The first two answers go to the first box and the other two to the second. The chances
        // used up count for nothing by themselves; only the two corrections lead to the early end.
        QTest::addRow("early end after both second chances")
            << QStringList { "nouvelle lune", "nouvelle lune", "premier quartier", "premier quart" }
            << fix("NON !", "DERNIER QUARTIER") << lesDeux
            << QStringList { "Pleine lune", "Dernier quartier", "NOUVELLE LUNE", "PREMIER QUARTIER" } << -1 << true;
        // "premier" without a quarter earns no second chance, so it is the first correction and
        // "lune rousse" the second. One name is left, which is why the second line speaks of a
        // single one.
        QTest::addRow("early end after the third box")
            << QStringList { "pleine lune", "premier", "lune rousse" } << fix("NON !", "NOUVELLE LUNE") << leDernier
            << QStringList { "pleine lune", "Dernier quartier", "Nouvelle lune", "PREMIER QUARTIER" } << -1 << true;
    }
    void phaseNamesAreCheckedBoxByBox()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, line0);
        QFETCH(QString, line1);
        QFETCH(QStringList, boxes);
        QFETCH(int, next);
        QFETCH(bool, red);
        QVERIFY(openLune2());
        runLunation(41);
        TFormLune2* p = FormLune2;
        QVERIFY(box(0)->Enabled());
        QCOMPARE(p->focusedControl(), box(0));
        QVERIFY(!p->ButtonAide->Enabled());
        for (const QString& answer : typed) {
            // The answer goes to whichever box is open, as it would for a pupil. A box that opens
            // too early or too late therefore receives the wrong answer, and the texts at the end
            // no longer fit.
            TEdit* open = nullptr;
            for (int i = 0; i < 4 && !open; ++i)
                if (box(i)->Enabled())
                    open = box(i);
            // Stops the row if the exercise is over while answers are left, before the null
            // pointer is used.
            QVERIFY2(open, qPrintable(QStringLiteral("no box waits for \"%1\"").arg(answer)));
            open->setText(answer);
            // Ordinary keys only edit the text.
            open->typeKey('A');
            TypeAnswer(open, answer);
        }
        QCOMPARE(p->Memo4->line(0), line0);
        QCOMPARE(p->Memo4->line(1), line1);
        QCOMPARE(p->Memo4->font().color, red ? clRed : clBlack);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(box(i)->text(), boxes[i]);
            QVERIFY(box(i)->Visible());
            // With next = -1 no index matches, so all four boxes must be closed.
            QCOMPARE(box(i)->Enabled(), i == next);
        }
        const bool done = next < 0;
        QCOMPARE(p->ButtonSuite->Enabled(), done);
        QCOMPARE(p->ButtonAide->Enabled(), done);
        // The cast gives both branches a common pointer type. box(next) is evaluated only while a
        // box is waiting, so the -1 never reaches the array.
        QCOMPARE(p->focusedControl(), done ? static_cast<TControl*>(p->ButtonSuite) : box(next));
    }

    void leavingTheLockedPageLeavesNothingBehind_data()
    {
        QTest::addColumn<int>("ticksBeforeLeaving");
        // After 5 ticks the timer is still running when the page is left. In the other row the
        // lunation is over and the page is waiting for a name.
        QTest::addRow("in the middle of the lunation") << 5;
        QTest::addRow("while the first name is awaited") << 41;
    }
    void leavingTheLockedPageLeavesNothingBehind()
    {
        QFETCH(int, ticksBeforeLeaving);
        QVERIFY(openLune2());
        runLunation(ticksBeforeLeaving);
        QVERIFY(!FormLune2->ButtonAide->Enabled());
        FormLune2->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
        // The focus is remembered, not compared with a named button, so the test does not depend
        // on which control the menu gives it to.
        QWidget* menuFocus = TPageWindow::course()->focusWidget();
        // The lunation goes on ticking on the hidden page and ends there: the questions are
        // revealed, but the focus stays where the pupil is.
        for (int i = ticksBeforeLeaving; i < 41; ++i)
            FormLune2->Timer1->fire();
        // The ticks before and after leaving add up to 41 in both rows; with 41 at the start the
        // loop is not entered at all.
        QVERIFY(!FormLune2->Timer1->Enabled());
        QVERIFY(FormLune2->Edit1->Enabled() && FormLune2->Edit1->Visible());
        QVERIFY(FormLune2->Memo3->Visible());
        QCOMPARE(TPageWindow::course()->focusWidget(), menuFocus);
        QCOMPARE(ShownPage(), FormMenu);

        FormMenu->Button3->press();
        FormLune1->RadioGroup1->choose(0);
        FormLune1->RadioGroup2->choose(0);
        FormLune1->ButtonSuite->press();
        TFormLune2* p = FormLune2;
        QCOMPARE(ShownPage(), p);
        // AIDE was locked when the page was left, and the names were never given. Coming in again
        // must unlock it all the same.
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->Timer1->Enabled());
        // The hidden page had opened the first box by itself, so entering must close it again.
        QVERIFY(!p->Edit1->Visible() && !p->Edit1->Enabled());
        // The next lunation starts again from the full moon.
        runLunation(1);
        // After one tick the Moon has lost only a sliver: x = 117 is still lit, though it is dark
        // by step 4. A step count carried over from the earlier lunation would not give this
        // picture.
        QCOMPARE(pixel({ 117, 100 }), clWhite);
        QCOMPARE(pixel({ 119, 100 }), clNavy);
    }
};

// Qt runs initTestCase before the other slots, so the course exists when the first of them opens a
// page. The .moc file must be included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLune12)
#include "test_lune12.moc"
