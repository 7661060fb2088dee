// Pages 8 to 11 of the day-and-night module as the pupil meets them: the tropics and the
// polar circles with the illustration beyond them; the test on a zenith drawn at random and
// the planet whose ecliptic is its equator; the luminous flux and the Sun at noon; the Earth
// on its orbit and the southern year that ends the module.

#include "forms/Application.h"
#include "forms/RunTime.h"
#include "jour/UnitJour10.h"
#include "jour/UnitJour11.h"
#include "jour/UnitJour8.h"
#include "jour/UnitJour9.h"
#include "shell/Course.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <memory>

namespace {

const QString Juste = QStringLiteral("Réponse Juste");
const QString FausseAide
    = QStringLiteral("Réponse Fausse ! Pour t'aider regarde l'écliptique et refais le dessin sur une feuille");
const QString FausseAideColle
    = QStringLiteral("Réponse Fausse !Pour t'aider regarde l'écliptique et refais le dessin sur une feuille");
const QString FausseANouveau
    = QStringLiteral("Réponse Fausse à nouveau. Je crois que tu devrais reprendre ce module à son début.");

// The zenith dots of page 9, by position, and the point of the ecliptic that Eclipt marks.
const QPoint ZenithDot[3] = { { 175, 339 }, { 115, 320 }, { 47, 235 } };
const QPoint Equinoxe(215, 249);
// A pixel on the shaft of the arrow of an observer in France.
const QPoint FlecheFrance(210, 170);

TColor pixel(TForm* page, QPoint p) { return page->Canvas.Pixel(p.x(), p.y()); }

} // namespace

class TestJour891011 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Through the menu, whose show clears the remembered answers, to the page as SUIVANT of the
    // page before would show it.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool open(TForm* page, bool tropique = false, bool cerclePolaire = false)
    {
        if (!ToMenu())
            return false;
        Shared().Reponses[rTropique] = tropique;
        Shared().Reponses[rCerclePolaire] = cerclePolaire;
        return ShowForward(FormMenu, page);
    }

    // The position drawn for this visit of page 9, read from the one "Z" that shows.
    int zenith() const
    {
        TLabel* z[3] = { FormJour9->LabelZ0, FormJour9->LabelZ1, FormJour9->LabelZ2 };
        int found = -1;
        for (int i = 0; i < 3; ++i) {
            if (z[i]->Visible()) {
                if (found >= 0)
                    return -2;
                found = i;
            }
        }
        return found;
    }

    // Shows page 9 again until the zenith falls where the test wants it.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openJour9(int position)
    {
        for (int tries = 0; tries < 100; ++tries) {
            if (!open(FormJour9))
                return false;
            if (zenith() == position)
                return true;
        }
        return false;
    }

    // Page 9 up to the third question, after the given number of ticks of the animation.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool reachQuestion3(int ticksBeforeStop)
    {
        if (!openJour9(2))
            return false;
        FormJour9->RadioGroup1->choose(0);
        FormJour9->RadioGroup2->choose(1);
        Fire(FormJour9->Timer1, ticksBeforeStop);
        FormJour9->Button1->press();
        return true;
    }

    // Page 11 through its first three sequences, each run to its end.
    void runFrance()
    {
        TFormJour11* p = FormJour11;
        p->Button1->press();
        Fire(p->Timer1, 16);
        p->Button1->press();
        Fire(p->Timer2, 31);
        p->Button1->press();
        Fire(p->Timer3, 32);
    }

    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool runSouthernYear()
    {
        TFormJour11* p = FormJour11;
        p->Button1->press();
        Fire(p->Timer5, 61);
        if (p->Timer5->Enabled() || !p->Timer4->Enabled())
            return false;
        Fire(p->Timer4, 186);
        return true;
    }

private slots:
    void initTestCase()
    {
        RandomizeFrom(891011);
        app = StartCourse();
    }

    // -- Page 8 ---------------------------------------------------------------------------

    void page8RecallsTheDefinitions_data()
    {
        QTest::addColumn<bool>("tropique");
        QTest::addColumn<bool>("cerclePolaire");
        QTest::addColumn<QString>("rappel");
        QTest::addColumn<QString>("ouverture");
        QTest::addRow("tropic missed, polar circle recognised")
            << false << true << QStringLiteral("Tout à l'heure tu n'as pas reconnu la définition d'un tropique. Retrouvons-la.")
            << QStringLiteral("Retrouvons rapidement la définition des cercles polaires.");
        QTest::addRow("tropic recognised, polar circle missed")
            << true << false << QStringLiteral("Revenons rapidement sur la défintion d'un tropique.")
            << QStringLiteral("Découvrons maintenant ce qu'est un cercle polaire.");
    }
    void page8RecallsTheDefinitions()
    {
        QFETCH(bool, tropique);
        QFETCH(bool, cerclePolaire);
        QFETCH(QString, rappel);
        QFETCH(QString, ouverture);
        QVERIFY(open(FormJour8, tropique, cerclePolaire));
        TFormJour8* p = FormJour8;
        QCOMPARE(p->Memo1->line(0), rappel);
        QCOMPARE(p->Memo1->lineCount(), 12);
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(!p->ButtonSuite->Enabled());
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->Memo3, p->RadioGroup1, p->Label4 })
            QVERIFY(!c->Visible());
        // The four Suns of the first picture.
        for (QPoint s : { QPoint(325, 129), QPoint(293, 202), QPoint(145, 271), QPoint(52, 249) })
            QCOMPARE(pixel(p, s), clYellow);

        QTest::keyClick(p->Button1, Qt::Key_Space);
        QCOMPARE(p->Memo2->line(0), ouverture);
        QCOMPARE(p->Memo2->lineCount(), 6);
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->Memo3, p->RadioGroup1 })
            QVERIFY(c->Visible() && c->Enabled());
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QVERIFY(!p->Button1->Enabled());
        QCOMPARE(p->Memo3->line(4), QStringLiteral("Veux-tu voir une illustration graphique ?"));
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        // The winter Sun of this picture; the Sun of the autumn path is gone.
        QCOMPARE(pixel(p, { 52, 249 }), clYellow);
        QVERIFY(pixel(p, { 145, 271 }) != clYellow);
    }

    void page8IllustrationCanStillBeAskedForAfterNo()
    {
        QVERIFY(open(FormJour8));
        TFormJour8* p = FormJour8;
        p->Button1->press();
        const QPoint zenith(220, 43);
        const TColor before = pixel(p, zenith);
        QVERIFY(before != clBlack);

        p->RadioGroup1->choose(1);
        QVERIFY(p->RadioGroup1->Enabled());
        QVERIFY(!p->Label4->Visible());
        QCOMPARE(pixel(p, zenith), before);
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);

        p->RadioGroup1->choose(0);
        QVERIFY(!p->RadioGroup1->Enabled());
        QVERIFY(p->Label4->Visible() && p->Label4->Enabled());
        QCOMPARE(pixel(p, zenith), clBlack);
        QCOMPARE(pixel(p, { 326, 158 }), clYellow);
        QCOMPARE(p->focusedControl(), p->ButtonSuite);

        // Back from page 9, everything is asked again and PRECEDENT is locked.
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormJour9);
        FormJour9->ButtonPreced->press();
        QCOMPARE(ShownPage(), FormJour8);
        QVERIFY(!p->ButtonPreced->Enabled());
        QVERIFY(p->Button1->Enabled());
        QVERIFY(!p->RadioGroup1->Visible());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QVERIFY(!p->Label4->Visible());
    }

    // -- Page 9 ---------------------------------------------------------------------------

    void page9DrawsOneOfThreeZeniths()
    {
        bool seen[3] = {};
        for (int i = 0; i < 30; ++i) {
            QVERIFY(open(FormJour9));
            const int z = zenith();
            QVERIFY2(z >= 0, "exactly one Z label shows");
            seen[z] = true;
            QVERIFY(FormJour9->LabelZ0->Enabled() == (z == 0));
            for (int j = 0; j < 3; ++j)
                QCOMPARE(pixel(FormJour9, ZenithDot[j]) == clBlack, j == z);
        }
        QVERIFY(seen[0] && seen[1] && seen[2]);
        TFormJour9* p = FormJour9;
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->RadioGroup2->Visible() && !p->Memo2->Visible() && !p->Button1->Visible());
        QVERIFY(p->ButtonAide->Enabled());
    }

    void page9Questions_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("reponse1");
        QTest::addColumn<int>("reponse2");
        QTest::addColumn<QString>("verdict1");
        QTest::addColumn<QString>("verdict2");
        QTest::addRow("tropical zone, both right") << 2 << 0 << 1 << Juste << Juste;
        QTest::addRow("tropical zone, first wrong") << 2 << 1 << 1 << FausseAide << Juste;
        QTest::addRow("near the pole, both right") << 0 << 1 << 0 << Juste << Juste;
        QTest::addRow("near the pole, both wrong") << 0 << 0 << 1 << FausseAide << FausseANouveau;
        QTest::addRow("between tropic and circle, second wrong") << 1 << 1 << 0 << Juste << FausseAideColle;
        QTest::addRow("between tropic and circle, both wrong") << 1 << 0 << 0 << FausseAide << FausseANouveau;
    }
    void page9Questions()
    {
        QFETCH(int, position);
        QFETCH(int, reponse1);
        QFETCH(int, reponse2);
        QFETCH(QString, verdict1);
        QFETCH(QString, verdict2);
        QVERIFY(openJour9(position));
        TFormJour9* p = FormJour9;
        QVERIFY(pixel(p, Equinoxe) != clBlack);

        // The second question waits for the first.
        p->RadioGroup2->choose(0);
        QCOMPARE(p->RadioGroup2->itemIndex(), -1);

        p->RadioGroup1->choose(reponse1);
        QCOMPARE(p->Memo2->line(0), verdict1);
        QCOMPARE(pixel(p, Equinoxe) == clBlack, verdict1 != Juste);
        QCOMPARE(zenith(), -1);
        QVERIFY(!p->RadioGroup1->Enabled());
        QVERIFY(p->Memo2->Visible() && p->RadioGroup2->Visible() && p->RadioGroup2->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup2);
        p->RadioGroup1->choose(1 - reponse1);
        QCOMPARE(p->RadioGroup1->itemIndex(), reponse1);

        p->RadioGroup2->choose(reponse2);
        QCOMPARE(p->Memo3->line(0), verdict2);
        QVERIFY(!p->RadioGroup2->Enabled());
        QVERIFY(p->Memo3->Visible());
        QVERIFY(p->Button1->Visible() && p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(!p->Label2->Enabled() && !p->Label3->Enabled());
        QVERIFY(!p->RadioGroup3->Visible());
    }

    void page9PlanetTurnsUntilStop()
    {
        QVERIFY(openJour9(2));
        TFormJour9* p = FormJour9;
        p->RadioGroup1->choose(0);
        p->RadioGroup2->choose(1);
        // The Sun's disc about (340,190), off the yellow path that starts there.
        const QPoint disque(337, 193);
        p->Timer1->fire();
        QCOMPARE(pixel(p, disque), clYellow);
        // The zenith is gone with the first picture.
        QVERIFY(pixel(p, ZenithDot[2]) != clBlack);
        Fire(p->Timer1, 62);
        QCOMPARE(pixel(p, disque), clAqua);
        p->Timer1->fire();
        QCOMPARE(pixel(p, disque), clYellow);
        // The animation never ends by itself.
        Fire(p->Timer1, 500);
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->RadioGroup3->Visible());

        QTest::keyClick(p->Button1, Qt::Key_Space);
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QVERIFY(p->RadioGroup3->Visible() && p->RadioGroup3->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup3);
        QVERIFY(!p->ButtonSuite->Enabled());
    }

    void page9LastQuestion_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("horizon");
        const QString non = QStringLiteral("Non, ces durées sont égales (regarde l'horizon dessiné).");
        QTest::addRow("latitude") << 0 << non << true;
        QTest::addRow("longitude")
            << 1
            << QStringLiteral("Comme sur la Terre, la longitude n'est pas en cause. Les durées sont égales (regarde l'horizon dessiné).")
            << true;
        QTest::addRow("longer day") << 2 << non << true;
        QTest::addRow("equal, right") << 3 << QStringLiteral("Bien sûr, et pas seulement sur l'équateur comme sur terre.") << false;
        QTest::addRow("longer night") << 4 << non << true;
    }
    void page9LastQuestion()
    {
        QFETCH(int, item);
        QFETCH(QString, verdict);
        QFETCH(bool, horizon);
        QVERIFY(reachQuestion3(10));
        TFormJour9* p = FormJour9;
        QCOMPARE(pixel(p, FlecheFrance), clAqua);
        p->RadioGroup3->choose(item);
        QCOMPARE(p->Memo4->line(0), verdict);
        QCOMPARE(p->Memo4->line(3), QStringLiteral("Sur cette planète, il n'y a pas de saison."));
        QCOMPARE(pixel(p, FlecheFrance) == clRed, horizon);
        QVERIFY(!p->RadioGroup3->Enabled());
        QVERIFY(p->Memo4->Visible());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    // The horizon's Sun stands where the animation last drew it; a STOP before the first tick
    // leaves it where the page starts it, whatever an earlier visit drew.
    void page9HorizonSunStandsWhereTheAnimationLeftIt()
    {
        QVERIFY(reachQuestion3(16)); // the Sun last drawn at theta 1.5, at the top of the path
        FormJour9->RadioGroup3->choose(0);
        QCOMPARE(pixel(FormJour9, { 200, 249 }), clYellow);
        QCOMPARE(pixel(FormJour9, { 2, 2 }), clAqua);

        QVERIFY(reachQuestion3(0));
        FormJour9->RadioGroup3->choose(0);
        QCOMPARE(pixel(FormJour9, { 2, 2 }), clYellow);
        QVERIFY(pixel(FormJour9, { 200, 249 }) != clYellow);
    }

    void page9LeftDuringTheAnimation()
    {
        QVERIFY(openJour9(1));
        TFormJour9* p = FormJour9;
        p->RadioGroup1->choose(1);
        p->RadioGroup2->choose(1);
        Fire(p->Timer1, 5);
        p->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
        // The timer goes on ticking on the hidden page, harmlessly.
        QVERIFY(p->Timer1->Enabled());
        Fire(p->Timer1, 5);

        QVERIFY(open(FormJour9));
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(!p->Button1->Visible());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QVERIFY(p->Label2->Visible() && p->Label3->Visible());
        QVERIFY(p->RadioGroup1->Enabled());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QVERIFY(!p->Memo2->Visible() && !p->Memo3->Visible() && !p->RadioGroup2->Visible());
        QCOMPARE(p->Memo2->line(0), QString());
        QVERIFY(zenith() >= 0);
        QCOMPARE(pixel(p, ZenithDot[zenith()]), clBlack);
    }

    // -- Page 10 --------------------------------------------------------------------------

    void page10BeamsOnThreeSlopes()
    {
        QVERIFY(open(FormJour10));
        TFormJour10* p = FormJour10;
        const int ends[10] = { 50, 58, 67, 75, 84, 93, 101, 110, 119, 127 };
        for (int i = 1; i <= 10; ++i) {
            const int y = 5 * i;
            QCOMPARE(pixel(p, { 49, y }), clYellow);
            QCOMPARE(pixel(p, { 5 * (i - 1) + 49, y + 100 }), clYellow);
            QCOMPARE(pixel(p, { ends[i - 1] - 1, y + 200 }), clYellow);
            QCOMPARE(pixel(p, { ends[i - 1] + 3, y + 200 }), clWhite);
        }
        QCOMPARE(pixel(p, { 50, 5 }), clLime);
        QCOMPARE(pixel(p, { 50, 205 }), clLime);
        // No sky: the beams stand on the white page.
        QCOMPARE(pixel(p, { 200, 300 }), clWhite);
        QVERIFY(!p->Label2->Visible() && !p->Label3->Visible());
        QVERIFY(!p->Memo3->Visible() && !p->Button2->Visible() && !p->Memo4->Visible());
        QCOMPARE(p->Memo1->lineCount(), 8);
        QCOMPARE(p->Memo1->line(7), QStringLiteral("En termes savants :"));
        QCOMPARE(p->focusedControl(), p->Button1);
    }

    void page10NoonInFranceThenInTheTropics()
    {
        QVERIFY(open(FormJour10));
        TFormJour10* p = FormJour10;
        QTest::keyClick(p->Button1, Qt::Key_Space);
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->Memo3->Visible() && p->Button2->Visible() && p->Button2->Enabled());
        QVERIFY(p->Label2->Visible() && p->Label3->Visible());
        QCOMPARE(p->focusedControl(), p->Button2);
        QCOMPARE(pixel(p, FlecheFrance), clRed);
        QCOMPARE(pixel(p, { 300, 190 }), clWhite);
        QVERIFY(!p->ButtonSuite->Enabled());

        QTest::keyClick(p->Button2, Qt::Key_Space);
        QVERIFY(!p->Button2->Enabled());
        QVERIFY(p->Memo4->Visible());
        QVERIFY(p->Label2->Enabled() && p->Label3->Enabled());
        QCOMPARE(pixel(p, FlecheFrance), clAqua);
        QCOMPARE(pixel(p, { 210, 187 }), clRed);
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);

        QVERIFY(open(FormJour10));
        QVERIFY(p->Button1->Enabled());
        QVERIFY(!p->Memo3->Visible() && !p->Button2->Visible() && !p->Label2->Visible());
        QCOMPARE(pixel(p, { 200, 190 }), clWhite);
    }

    // -- Page 11 --------------------------------------------------------------------------

    void page11ObserverInFranceThroughTheYear()
    {
        QVERIFY(open(FormJour11));
        TFormJour11* p = FormJour11;
        QCOMPARE(p->ButtonSuite, nullptr);
        QCOMPARE(p->Memo1->lineCount(), 14);
        QCOMPARE(p->focusedControl(), p->Button1);
        QCOMPARE(pixel(p, { 340, 140 }), clAqua);

        QTest::keyClick(p->Button1, Qt::Key_Space);
        QVERIFY(!p->ButtonAide->Enabled() && !p->Button1->Enabled());
        Fire(p->Timer1, 15);
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->Memo2->Visible());
        p->Timer1->fire();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->Memo2->Visible());
        QVERIFY(p->ButtonAide->Enabled() && p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);

        p->Button1->press();
        QVERIFY(p->Timer2->Enabled() && !p->ButtonAide->Enabled());
        Fire(p->Timer2, 31);
        QVERIFY(!p->Timer2->Enabled());
        // The spring equinox: the Earth near the top, the Sun's line of the diagram ending
        // at (305,255).
        QCOMPARE(pixel(p, { 193, 40 }), clAqua);
        QCOMPARE(pixel(p, { 306, 255 }), clBlue);
        QCOMPARE(pixel(p, { 305, 255 }), clWhite);
        QVERIFY(p->Memo3->Visible() && !p->Memo4->Visible());
        QVERIFY(p->ButtonAide->Enabled());

        p->Button1->press();
        Fire(p->Timer3, 31);
        QVERIFY(p->Timer3->Enabled());
        p->Timer3->fire();
        QVERIFY(!p->Timer3->Enabled());
        // The summer solstice at the left end of the orbit.
        QCOMPARE(pixel(p, { 40, 140 }), clAqua);
        QVERIFY(p->Memo4->Visible());
        QVERIFY(!p->Label2->Visible());
        QCOMPARE(p->focusedControl(), p->Button1);

        // A repaint brings back the starting picture.
        p->invalidateAll();
        p->flushRepaint();
        QCOMPARE(pixel(p, { 340, 140 }), clAqua);
        QCOMPARE(pixel(p, { 45, 140 }), clWhite);
    }

    void page11SouthernYearEndsTheModuleAndReplays()
    {
        QVERIFY(open(FormJour11));
        TFormJour11* p = FormJour11;
        runFrance();
        for (int run = 0; run < 2; ++run) {
            p->Button1->press();
            QVERIFY(!p->ButtonAide->Enabled() && !p->Button1->Enabled());
            QVERIFY(p->Timer5->Enabled());
            Fire(p->Timer5, 60);
            QVERIFY(p->Timer5->Enabled());
            p->Timer5->fire();
            QVERIFY(!p->Timer5->Enabled() && p->Timer4->Enabled());
            Fire(p->Timer4, 185);
            QVERIFY(p->Timer4->Enabled());
            QVERIFY(!p->Label2->Visible() || run == 1);
            p->Timer4->fire();
            QVERIFY(!p->Timer4->Enabled());
            QVERIFY(p->Label2->Visible());
            QCOMPARE(p->Label2->caption(), QStringLiteral("Fin du deuxième module."));
            QVERIFY(p->ButtonAide->Enabled() && p->Button1->Enabled());
            QCOMPARE(p->focusedControl(), p->ButtonMenu);
            // The evening dot stands on the Earth at the summer solstice, not where the Earth
            // stood at the spring equinox.
            QCOMPARE(pixel(p, { 40, 140 }), clAqua);
            const TColor soir = pixel(p, { 49, 149 });
            QVERIFY(soir == clMaroon || soir == clBlue);
            QCOMPARE(pixel(p, { 202, 49 }), clWhite);
        }
    }

    void page11LeftDuringTheAnimation_data()
    {
        QTest::addColumn<int>("etape");
        QTest::addColumn<int>("tickes");
        QTest::addRow("the observer's day") << 0 << 5;
        QTest::addRow("to the spring equinox") << 1 << 10;
        QTest::addRow("the Earth's return") << 3 << 20;
        QTest::addRow("the southern year") << 3 << 150;
    }
    void page11LeftDuringTheAnimation()
    {
        QFETCH(int, etape);
        QFETCH(int, tickes);
        QVERIFY(open(FormJour11));
        TFormJour11* p = FormJour11;
        TTimer* sequence[] = { p->Timer1, p->Timer2, p->Timer3 };
        for (int i = 0; i < etape; ++i) {
            p->Button1->press();
            Fire(sequence[i], 64);
        }
        p->Button1->press();
        TTimer* running = etape < 3 ? sequence[etape] : p->Timer5;
        for (int i = 0; i < tickes; ++i) {
            if (running == p->Timer5 && !running->Enabled())
                running = p->Timer4;
            running->fire();
        }
        p->ButtonPreced->press();
        QCOMPARE(ShownPage(), FormJour10);
        // Left alone, the sequence runs to its end on the hidden page.
        for (TTimer* t : { p->Timer1, p->Timer2, p->Timer3, p->Timer5, p->Timer4 })
            Fire(t, 200);
        GoForward(FormJour10, FormJour11);
        QCOMPARE(ShownPage(), FormJour11);
        p->flushRepaint();
        for (TTimer* t : { p->Timer1, p->Timer2, p->Timer3, p->Timer4, p->Timer5 })
            QVERIFY(!t->Enabled());
        QVERIFY(p->Button1->Enabled() && p->ButtonAide->Enabled());
        QVERIFY(!p->Memo2->Visible() && !p->Memo3->Visible() && !p->Memo4->Visible() && !p->Label2->Visible());
        QCOMPARE(pixel(p, { 340, 140 }), clAqua);
        // The sequences start again from the observer's day.
        p->Button1->press();
        QVERIFY(p->Timer1->Enabled());
    }
};

QTEST_MAIN(TestJour891011)
#include "test_jour891011.moc"
