// The night-sky pages of the sun module: the turning sky and its photo on page 2, the three
// clicks on the photo on page 3, and the one random sky that both pages show.

#include "forms/Application.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "soleil/UnitSol1.h"
#include "soleil/UnitSol2.h"
#include "soleil/UnitSol3.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <cmath>

#include <memory>

namespace {

// Works the night-sky pages with their buttons, timers and mouse presses, and reads the pixels
// they draw. The 20 stars come from the one shared sky; PositionEtoile and AnglePas tell where a
// star stands at a given step, and the tests look there on the canvas. Timers are fired by hand,
// so no test waits for real time. openSol2 and openSol3 bring a test to a known start, and
// flushRepaint has pending drawing done before pixels are read. The sky covers x 0 to 376 and y 0
// to 248, since QRect's right and bottom are its last pixels.
const QRect Sky(0, 0, 377, 249);

// The stars that the pictures of page 2 may cover are left out of pixel checks there.
bool behindPicture(QPoint p)
{
    for (TImage* im : { FormSol2->Image1, FormSol2->Image2, FormSol2->Image3 })
        if (im->bounds().contains(p))
            return true;
    return false;
}

// The first pixel of the page's white below the sky that something was drawn on, if any.
QString markBelowSky(const TForm* page)
{
    // Looks through rows 249 to 299 and columns 0 to 395, so a mark just past the sky's right edge
    // is found too. The point comes back as text, so a failed comparison with the empty string
    // prints where the mark is.
    for (int y = Sky.bottom() + 1; y < 300; ++y)
        for (int x = 0; x < Sky.right() + 20; ++x)
            if (page->Canvas.Pixel(x, y) != clWhite)
                return QStringLiteral("(%1, %2)").arg(x).arg(y);
    return QString();
}

// A point of star k's trail on page 3's photo, k as the page numbers its stars (1 to 20).
QPoint trailPoint(int k, int step) { return PositionEtoile(Shared().Ciel[size_t(k - 1)], AnglePas(step, Shared().NbPas)); }

} // namespace

// All tests run on one course and so on one random sky. What a test leaves open or answered is
// still there when the next one starts, which is why the tests of the pages begin with openSol2 or
// openSol3.
class TestSol123 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;
    // A copy taken right after the start, before a page is opened, to compare with the sky after
    // the visits.
    std::array<TEtoile, 20> skyAtStart;

    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openSol2()
    {
        // A page left open by an earlier test or visit is closed by way of the menu, so the path
        // below starts from the same place whatever came before. The result is a bool because a
        // QVERIFY in a helper would return from the helper alone and let the test run on.
        for (TForm* p : app->forms())
            if (p->Visible() && p != FormMenu)
                GoToMenu(p);
        FormMenu->Button1->press();
        if (!FormSol1->Visible())
            return false;
        FormSol1->ButtonSuite->press();
        if (!FormSol2->Visible())
            return false;
        FormSol2->flushRepaint();
        return true;
    }

    // Starts the turning sky and fires its timer the given number of times. 29 ticks are the whole
    // run, after which Timer1 is off and Timer2 is on for the pause; fewer, such as 5, leave the
    // page in the middle of it.
    void runAnimation(int ticks)
    {
        FormSol2->ButtonSuite1->press();
        Fire(FormSol2->Timer1, ticks);
        FormSol2->flushRepaint();
    }

    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openSol3()
    {
        // Page 2 has to be worked through in this order: the whole animation, the pause that
        // Timer2 ends, then an answer, which is what enables ButtonSuite. Item 1 is the right
        // answer, the one that leaves the trails short.
        if (!openSol2())
            return false;
        runAnimation(29);
        FormSol2->Timer2->fire();
        FormSol2->RadioGroup1->choose(1);
        FormSol2->ButtonSuite->press();
        if (!FormSol3->Visible())
            return false;
        FormSol3->flushRepaint();
        return true;
    }

private slots:
    void initTestCase()
    {
        app = StartCourse();
        skyAtStart = Shared().Ciel;
    }

    void skyIsMadeOnceAndPhotographedOnPageThree()
    {
        // With a radius of 0 the first star stays in place at any angle. It is the pole star that
        // the tests look for at (180, 100).
        QCOMPARE(Shared().Ciel[0].R, Extended(0));
        QCOMPARE(PositionEtoile(Shared().Ciel[18], 0), QPoint(20, 230));
        // The rising star starts at y 250, two rows below the sky's last row 248, so it is out of
        // sight until it has climbed.
        QCOMPARE(PositionEtoile(Shared().Ciel[19], 0), QPoint(250, 250));
        for (int k = 1; k <= 17; ++k) {
            const TEtoile& e = Shared().Ciel[size_t(k)];
            // Stars 1 to 17 have whole coordinates within 119 across and 89 up or down. X, Y and
            // the polar R, Phi describe the same point, so the two forms must agree; a small
            // tolerance allows for rounding in the sine and cosine.
            QVERIFY(std::abs(e.X) <= 119 && std::abs(e.Y) <= 89);
            QCOMPARE(e.X, std::trunc(e.X));
            QVERIFY(std::abs(e.R * Cos(e.Phi) - e.X) < 1e-9L && std::abs(e.R * Sin(e.Phi) - e.Y) < 1e-9L);
        }
        // Visiting the pages twice neither draws a new sky nor changes the one there is.
        QVERIFY(openSol3());
        // The second visit comes on top of the first, so a sky drawn again on the way to either
        // page would differ from the copy.
        QVERIFY(openSol3());
        for (size_t k = 0; k < Shared().Ciel.size(); ++k) {
            QCOMPARE(Shared().Ciel[k].X, skyAtStart[k].X);
            QCOMPARE(Shared().Ciel[k].Y, skyAtStart[k].Y);
        }
        // Each of page 2's stars starts a trail on the photo of page 3.
        for (size_t k = 0; k < Shared().Ciel.size(); ++k) {
            QPoint p = PositionEtoile(Shared().Ciel[k], 0);
            // The last star starts at y 250, below the photo, so its trail is looked for at (250,
            // 247), the last row above the black frame at 248.
            p.setY(std::min(p.y(), 247));
            QVERIFY2(FormSol3->Canvas.Pixel(p.x(), p.y()) == clYellow, qPrintable(QString::number(k)));
        }
        QCOMPARE(FormSol3->Canvas.Pixel(180, 100), clYellow);
        // Points along the trails, away from where they start: 15 steps on for the rising star and
        // 5 steps on for the setting one.
        QCOMPARE(FormSol3->Canvas.Pixel(trailPoint(20, 15).x(), trailPoint(20, 15).y()), clYellow);
        QCOMPARE(FormSol3->Canvas.Pixel(trailPoint(19, 5).x(), trailPoint(19, 5).y()), clYellow);
        // The horizon stops every trail above the photo's frame.
        for (int x = 0; x < 377; ++x)
            QCOMPARE(FormSol3->Canvas.Pixel(x, 248), clBlack);
    }

    void starsTurnAboutTheFixedPoleStarThenThePhotoIsTaken()
    {
        QVERIFY(openSol2());
        for (const TEtoile& e : Shared().Ciel) {
            const QPoint p = PositionEtoile(e, 0);
            // The rising star is passed over here, as it still stands below the sky, and so is a
            // star that one of the pictures may cover.
            if (Sky.contains(p) && !behindPicture(p))
                QCOMPARE(FormSol2->Canvas.Pixel(p.x(), p.y()), clYellow);
        }
        FormSol2->ButtonSuite1->press();
        QVERIFY(!FormSol2->ButtonSuite1->Enabled());
        QVERIFY(!FormSol2->ButtonAide->Enabled());
        // The two stars by the horizon go round on circles of their own, away from the others:
        // each tick shows them at their new place only, within the sky.
        for (int tick = 1; tick <= 29; ++tick) {
            // Checked before each tick, so the animation may not end early: after 28 ticks the
            // timer still runs and Memo2 is still hidden, and it is the 29th that ends it.
            QVERIFY(FormSol2->Timer1->Enabled());
            QVERIFY(!FormSol2->Memo2->Visible());
            FormSol2->Timer1->fire();
            FormSol2->flushRepaint();
            QCOMPARE(FormSol2->Canvas.Pixel(180, 100), clYellow);
            for (size_t k : { size_t(18), size_t(19) }) {
                // The step number equals the number of ticks fired, so tick 1 moves a star from
                // step 0 to step 1.
                const QPoint now = PositionEtoile(Shared().Ciel[k], AnglePas(tick, Shared().NbPas));
                const QPoint before = PositionEtoile(Shared().Ciel[k], AnglePas(tick - 1, Shared().NbPas));
                if (Sky.contains(now))
                    QCOMPARE(FormSol2->Canvas.Pixel(now.x(), now.y()), clYellow);
                // Two steps may round to the same pixel, which then rightly stays yellow. The
                // sky's outermost pixels are left out as well, because the frame there is black
                // and not navy.
                if (before != now && Sky.adjusted(1, 1, -1, -1).contains(before))
                    QCOMPARE(FormSol2->Canvas.Pixel(before.x(), before.y()), clNavy);
            }
        }
        // The run is over but the question is not yet asked: Timer2 now holds the pause between
        // the turning sky and the photo.
        QVERIFY(!FormSol2->Timer1->Enabled());
        QVERIFY(FormSol2->Timer2->Enabled());
        QVERIFY(FormSol2->Memo2->Visible());
        QVERIFY(!FormSol2->RadioGroup1->Visible());
        // The setting star has moved down and left its starting place; the rising one has come
        // up into the sky from below its edge, where nothing was drawn on the page.
        QCOMPARE(FormSol2->Canvas.Pixel(20, 230), clNavy);
        // After 29 steps the two stars have changed places about the horizon: the rising one is
        // within the sky and the setting one has left it.
        QVERIFY(Sky.contains(PositionEtoile(Shared().Ciel[19], AnglePas(29, Shared().NbPas))));
        QVERIFY(!Sky.contains(PositionEtoile(Shared().Ciel[18], AnglePas(29, Shared().NbPas))));
        QCOMPARE(markBelowSky(FormSol2), QString());

        FormSol2->Timer2->fire();
        FormSol2->flushRepaint();
        // Timer2 switches itself off when it fires, so the photo is taken once.
        QVERIFY(!FormSol2->Timer2->Enabled());
        QVERIFY(FormSol2->ButtonAide->Enabled());
        QVERIFY(FormSol2->Memo3->Visible());
        QVERIFY(FormSol2->RadioGroup1->Visible() && FormSol2->RadioGroup1->Enabled());
        // -1 means that no item is chosen; the way on stays shut until one is.
        QCOMPARE(FormSol2->RadioGroup1->itemIndex(), -1);
        QVERIFY(!FormSol2->ButtonSuite->Enabled());
        // The rising star passed step 15 long before and the animation painted that point navy
        // again, so yellow here can come from a trail on the photo but not from the moving star.
        const QPoint mid = PositionEtoile(Shared().Ciel[19], AnglePas(15, Shared().NbPas));
        QCOMPARE(FormSol2->Canvas.Pixel(mid.x(), mid.y()), clYellow);
        QCOMPARE(FormSol2->Canvas.Pixel(180, 100), clYellow);
        QCOMPARE(markBelowSky(FormSol2), QString());
    }

    // A row gives the item chosen, the four lines expected in Memo4, the first of them blank, and
    // whether the photo is taken again with longer trails. Items 2 and 3 share both the text and
    // the long trails; the right answer, item 1, keeps the photo as it is.
    void eachAnswerWritesItsFeedback_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("feedback");
        QTest::addColumn<bool>("longTrails");
        const QString second = QStringLiteral("La bonne réponse est la deuxième.");
        const QStringList wrong { QString(), QStringLiteral("NON, regarde à nouveau la photo,"),
            QStringLiteral("la durée de pose étant plus longue."), second };
        QTest::addRow("circle") << 0
                                << QStringList { QString(),
                                       QStringLiteral("NON, les étoiles ne sont pas visibles pendant le jour !"),
                                       second, QString() }
                                << false;
        QTest::addRow("arc") << 1
                             << QStringList { QString(),
                                    QStringLiteral("C'est EXACT, l'arc obtenu dépend de la durée de la nuit."),
                                    QString(), QString() }
                             << false;
        QTest::addRow("segment") << 2 << wrong << true;
        QTest::addRow("more complicated") << 3 << wrong << true;
    }
    void eachAnswerWritesItsFeedback()
    {
        QFETCH(int, item);
        QFETCH(QStringList, feedback);
        QFETCH(bool, longTrails);
        QVERIFY(openSol2());
        runAnimation(29);
        FormSol2->Timer2->fire();
        FormSol2->flushRepaint();
        // The rising star's trail passes here after 60 steps only, far from any other star.
        const QPoint far = PositionEtoile(Shared().Ciel[19], AnglePas(60, Shared().NbPas));
        // The photo taken after the pause does not reach step 60, so this point is still night.
        // The same pixel tells below whether the answer made the trails longer.
        QCOMPARE(FormSol2->Canvas.Pixel(far.x(), far.y()), clNavy);

        FormSol2->RadioGroup1->choose(item);
        FormSol2->flushRepaint();
        QVERIFY(FormSol2->Memo4->Visible());
        QStringList shown = FormSol2->Memo4->lines();
        // The memo may hold fewer lines than the four expected, so the missing ones are filled in
        // as blank before the comparison.
        while (shown.size() < 4)
            shown << QString();
        QCOMPARE(shown, feedback);
        QCOMPARE(FormSol2->Canvas.Pixel(far.x(), far.y()), longTrails ? clYellow : clNavy);
        QCOMPARE(markBelowSky(FormSol2), QString());
        QVERIFY(!FormSol2->RadioGroup1->Enabled());
        QVERIFY(FormSol2->ButtonSuite->Enabled());
        QCOMPARE(FormSol2->focusedControl(), FormSol2->ButtonSuite);
        // The answer is final.
        FormSol2->RadioGroup1->choose((item + 1) % 4);
        QCOMPARE(FormSol2->RadioGroup1->itemIndex(), item);
        QCOMPARE(FormSol2->Memo4->line(1), feedback.at(1));

        // Closing the help over the answered page keeps the photo the pupil is reading.
        FormSol2->ButtonAide->press();
        // The help has covered the page and gone again; the long trails, or their absence, must
        // outlast that, and so must the part of the trail that both photos share.
        QVERIFY(CloseHelp());
        FormSol2->flushRepaint();
        QCOMPARE(FormSol2->Canvas.Pixel(far.x(), far.y()), longTrails ? clYellow : clNavy);
        const QPoint mid = PositionEtoile(Shared().Ciel[19], AnglePas(15, Shared().NbPas));
        QCOMPARE(FormSol2->Canvas.Pixel(mid.x(), mid.y()), clYellow);
    }

    // An answer of -1 leaves the page before the question is asked. Five ticks stop in the middle
    // of the animation and 29 in the pause after it; the third row goes on to page 3 and comes
    // back with PRECEDENT instead of passing through the menu.
    void comingBackShowsAFreshSky_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("viaMenu");
        QTest::addRow("left while the stars turn") << 5 << -1 << true;
        QTest::addRow("left during the pause") << 29 << -1 << true;
        QTest::addRow("back from page 3 after the long photo") << 29 << 3 << false;
    }
    void comingBackShowsAFreshSky()
    {
        QFETCH(int, ticks);
        QFETCH(int, answer);
        QFETCH(bool, viaMenu);
        QVERIFY(openSol2());
        runAnimation(ticks);
        // Firing Timer2 ends the pause and brings up the question, so it has to come before the
        // choice.
        if (answer >= 0) {
            FormSol2->Timer2->fire();
            FormSol2->RadioGroup1->choose(answer);
        }
        if (viaMenu) {
            FormSol2->ButtonMenu->press();
            // Ticks go on while the page is hidden; they must leave no trace once it is back.
            FormSol2->Timer1->fire();
            FormSol2->Timer2->fire();
            FormMenu->Button1->press();
            FormSol1->ButtonSuite->press();
        } else {
            FormSol2->ButtonSuite->press();
            FormSol3->ButtonPreced->press();
        }
        QVERIFY(FormSol2->Visible());
        FormSol2->flushRepaint();

        QVERIFY(!FormSol2->Timer1->Enabled() && !FormSol2->Timer2->Enabled());
        QVERIFY(FormSol2->ButtonAide->Enabled());
        QVERIFY(FormSol2->ButtonSuite1->Enabled());
        QCOMPARE(FormSol2->focusedControl(), FormSol2->ButtonSuite1);
        QVERIFY(!FormSol2->ButtonSuite->Enabled());
        // Coming back with PRECEDENT locks that button on the page reached, whereas a page reached
        // by going forward from the menu has it open.
        QCOMPARE(FormSol2->ButtonPreced->Enabled(), viaMenu);
        QVERIFY(!FormSol2->Memo2->Visible() && !FormSol2->Memo3->Visible() && !FormSol2->Memo4->Visible());
        QVERIFY(!FormSol2->RadioGroup1->Visible() && !FormSol2->RadioGroup1->Enabled());
        QCOMPARE(FormSol2->RadioGroup1->itemIndex(), -1);
        for (int i = 1; i < FormSol2->Memo4->lineCount(); ++i)
            QCOMPARE(FormSol2->Memo4->line(i), QString());
        for (const TEtoile& e : Shared().Ciel) {
            const QPoint p = PositionEtoile(e, 0);
            if (Sky.contains(p) && !behindPicture(p))
                QCOMPARE(FormSol2->Canvas.Pixel(p.x(), p.y()), clYellow);
        }
        // Where the stars by the horizon had gone, and where the long trails ran, is night again.
        for (size_t k : { size_t(18), size_t(19) }) {
            // Looks at the place reached when the page was left, step 5 or 29, and at step 60,
            // which the long trails alone had coloured. Points on the frame or outside the sky are
            // passed over, since navy is not expected there.
            for (int step : { ticks, 60 }) {
                const QPoint gone = PositionEtoile(Shared().Ciel[k], AnglePas(step, Shared().NbPas));
                if (Sky.adjusted(1, 1, -1, -1).contains(gone))
                    QCOMPARE(FormSol2->Canvas.Pixel(gone.x(), gone.y()), clNavy);
            }
        }
        // The frame is one pixel wide: the corner is black and the next pixel inwards is night.
        QCOMPARE(FormSol2->Canvas.Pixel(1, 1), clNavy);
        QCOMPARE(FormSol2->Canvas.Pixel(0, 0), clBlack);
        QCOMPARE(markBelowSky(FormSol2), QString());

        // And the animation runs again from its start.
        runAnimation(29);
        QVERIFY(FormSol2->Memo2->Visible());
    }

    // A row lists the presses in order, then the answer lines expected in the three memos, the
    // colours of the three trails and whether all three questions have been answered. A trail
    // stays yellow when its star is found; otherwise the pole star and the rising star turn red
    // and the setting star green.
    void clicksOnThePhoto_data()
    {
        QTest::addColumn<QList<QPoint>>("presses");
        QTest::addColumn<QStringList>("memo1");
        QTest::addColumn<QStringList>("memo2");
        QTest::addColumn<QStringList>("memo3");
        // Colours of the pole star, of the rising star's trail and of the setting star's trail.
        QTest::addColumn<QList<TColor>>("colours");
        QTest::addColumn<bool>("done");

        // A point that answers each question rightly, then one that is wrong for all of them. The
        // setting star's trail is also a wrong answer of its own kind when the rising star is
        // asked for.
        const QPoint pole(180, 100), rising(260, 240), settingTrail(30, 240), elsewhere(100, 60);
        const QStringList okPole { QStringLiteral("C'EST EXACT"), QString() };
        const QStringList noPole { QStringLiteral("NON, l'étoile est celle qui semble fixe pendant la nuit"),
            QStringLiteral("elle est représentée en rouge") };
        const QString turn = QStringLiteral("Les étoiles semblent tourner d'est en ouest");
        const QStringList okSetting { QStringLiteral("BIEN SUR !"), QString(), QString() };
        const QStringList noSetting { QStringLiteral("As-tu bien regardé ?"),
            QStringLiteral("Les étoiles semblant tourner d'est en ouest"),
            QStringLiteral("l'étoile qui disparaît est représentée en vert") };
        const QStringList none2 { QString(), QString(), QString(), QString(), QString() };
        const QStringList none3 { QString(), QString(), QString() };

        QTest::addRow("all right the first time")
            << QList<QPoint> { pole, rising, settingTrail } << okPole
            << QStringList { QStringLiteral("C'EST JUSTE"), QString(), QString(), QString(), QString() } << okSetting
            << QList<TColor> { clYellow, clYellow, clYellow } << true;
        // The pole star allows 5 pixels: 186 is 6 away from 180 and counts as a miss, while (185,
        // 105) in the next row, 5 off in both directions, is a hit. A miss is not asked again, so
        // the second press already answers the next question.
        QTest::addRow("pole missed by one pixel")
            << QList<QPoint> { QPoint(186, 100), QPoint(260, 230), QPoint(15, 225) } << noPole
            << QStringList { QStringLiteral("C'EST JUSTE"), QString(), QString(), QString(), QString() } << okSetting
            << QList<TColor> { clRed, clYellow, clYellow } << true;
        // The rising star gets a second try, and the answer to it is written in the last of the
        // five lines. The presses at y 249 still count, unlike the one at y 250 in the row for
        // presses beside the photo.
        QTest::addRow("rising star found at the second try")
            << QList<QPoint> { QPoint(185, 105), elsewhere, QPoint(270, 249), QPoint(40, 249) } << okPole
            << QStringList { QStringLiteral("NON, regarde encore et recommence"), turn, QString(), QString(),
                   QStringLiteral("D'ACCORD") }
            << okSetting << QList<TColor> { clYellow, clYellow, clYellow } << true;
        // A second wrong press ends the question about the rising star and shows its trail in red;
        // the fourth press then answers the question about the setting star, which has one try
        // only, and turns that trail green.
        QTest::addRow("setting trail, then wrong again, then wrong trail")
            << QList<QPoint> { pole, settingTrail, elsewhere, elsewhere } << okPole
            << QStringList { QStringLiteral("tu n'as pas vu comment tournent les étoiles, recommence"), turn,
                   QStringLiteral("C'EST ENCORE FAUX"),
                   QStringLiteral("L'étoile qui apparaît est représentée en rouge"), QString() }
            << noSetting << QList<TColor> { clYellow, clRed, clGreen } << true;
        // None of the three presses may use up a try: the first question stays open and no text is
        // written.
        QTest::addRow("presses beside the photo do nothing")
            << QList<QPoint> { QPoint(378, 100), QPoint(100, 250), QPoint(600, 300) }
            << QStringList { QString(), QString() } << none2 << none3 << QList<TColor> { clYellow, clYellow, clYellow }
            << false;
        // The third press ends the questions with a wrong answer. The other three would be a
        // missed pole, a right setting trail and a wrong point, and none of them may change the
        // texts or the colours.
        QTest::addRow("presses after the last step do nothing")
            << QList<QPoint> { pole, rising, elsewhere, QPoint(186, 100), settingTrail, elsewhere } << okPole
            << QStringList { QStringLiteral("C'EST JUSTE"), QString(), QString(), QString(), QString() } << noSetting
            << QList<TColor> { clYellow, clYellow, clGreen } << true;
    }
    void clicksOnThePhoto()
    {
        QFETCH(QList<QPoint>, presses);
        QFETCH(QStringList, memo1);
        QFETCH(QStringList, memo2);
        QFETCH(QStringList, memo3);
        QFETCH(QList<TColor>, colours);
        QFETCH(bool, done);
        QVERIFY(openSol3());
        QVERIFY(!FormSol3->ButtonSuite->Enabled());
        QVERIFY(!FormSol3->Memo2->Visible() && !FormSol3->Memo3->Visible());
        for (const QPoint& p : presses)
            PressAt(FormSol3, p);

        QCOMPARE(FormSol3->Memo1->lines().mid(4, 2), memo1);
        QCOMPARE(FormSol3->Memo1->line(3), QString());
        QCOMPARE(FormSol3->Memo2->lines().mid(4, 5), memo2);
        QCOMPARE(FormSol3->Memo3->lines().mid(4, 3), memo3);
        const bool poleAnswered = !memo1.at(0).isEmpty();
        // Memo3 asks the third question, so its being visible tells that the second one is closed.
        // LabelLev must then carry its sentence, even if no answer has been written in Memo3.
        const bool risingAnswered = !memo3.at(0).isEmpty() || FormSol3->Memo3->Visible();
        QCOMPARE(FormSol3->Memo2->Visible(), poleAnswered);
        QCOMPARE(FormSol3->LabelPol->Visible(), poleAnswered);
        QCOMPARE(FormSol3->LabelPol->caption(),
            poleAnswered ? QStringLiteral("l'étoile polaire se trouve sur l'axe des pôles, on y reviendra")
                         : QString());
        QCOMPARE(
            FormSol3->LabelLev->caption(), risingAnswered ? QStringLiteral("On dit que l'étoile se lève") : QString());
        QCOMPARE(FormSol3->LabelCou->Visible(), done);
        QCOMPARE(FormSol3->LabelCou->caption(), done ? QStringLiteral("On dit que l'étoile se couche") : QString());
        QCOMPARE(FormSol3->ButtonSuite->Enabled(), done);
        if (done)
            QCOMPARE(FormSol3->focusedControl(), FormSol3->ButtonSuite);

        const QPoint r = trailPoint(20, 15), s = trailPoint(19, 5);
        // Read in the order of the colours column: pole star, rising star, setting star.
        const QList<TColor> seen { FormSol3->Canvas.Pixel(180, 100), FormSol3->Canvas.Pixel(r.x(), r.y()),
            FormSol3->Canvas.Pixel(s.x(), s.y()) };
        QCOMPARE(seen, colours);
        // The trails the texts name keep their colours when the help over the page closes.
        FormSol3->ButtonAide->press();
        QVERIFY(CloseHelp());
        FormSol3->flushRepaint();
        const QList<TColor> afterHelp { FormSol3->Canvas.Pixel(180, 100), FormSol3->Canvas.Pixel(r.x(), r.y()),
            FormSol3->Canvas.Pixel(s.x(), s.y()) };
        QCOMPARE(afterHelp, colours);

        // Showing the page again asks every question afresh on an all-yellow photo.
        QVERIFY(openSol3());
        QCOMPARE(FormSol3->Memo1->lines().mid(3), (QStringList { QString(), QString(), QString(), QString() }));
        QVERIFY(!FormSol3->Memo2->Visible() && !FormSol3->LabelPol->Visible());
        QCOMPARE(FormSol3->Canvas.Pixel(180, 100), clYellow);
        QCOMPARE(FormSol3->Canvas.Pixel(r.x(), r.y()), clYellow);
        QCOMPARE(FormSol3->Canvas.Pixel(s.x(), s.y()), clYellow);
    }
};

// QTEST_MAIN supplies main and the QApplication that the pages need. The class with Q_OBJECT
// stands in a .cpp file, so its moc output is included below; without it the program does not
// link.
QTEST_MAIN(TestSol123)
#include "test_sol123.moc"
