// Planet pages 3 to 7 as the pupil meets them: the orbits of the Earth and a superior planet run
// freely and in guided stages with their questions, the same motion about a fixed Earth, the
// inferior planet's conjunctions and elongations, and what happens when the pupil leaves in the
// middle of an animation.

#include "forms/Application.h"
#include "shell/Course.h"
#include "tests/support/CourseSupport.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "planetes/UnitPlan3.h"
#include "planetes/UnitPlan4.h"
#include "planetes/UnitPlan5.h"
#include "planetes/UnitPlan6.h"
#include "planetes/UnitPlan7.h"

#include <QTest>

#include <memory>

namespace {

// A body is a disc of radius 3: its centre pixel tells where it was drawn.
bool hasBody(TForm* page, int x, int y, TColor colour) { return page->Canvas.Pixel(x, y) == colour; }

// Looks at the centre pixel only and is also true when another body of a different colour covers
// that place.
bool hasNoBody(TForm* page, int x, int y, TColor colour) { return page->Canvas.Pixel(x, y) != colour; }

// Both conditions must hold for every control; an empty list counts as shown.
bool allShown(std::initializer_list<TControl*> controls)
{
    for (TControl* c : controls)
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

// Not the opposite of allShown: a control that is visible but disabled fails both, so such a state
// has to be checked by hand, as for Button3 on page 7.
bool allConcealed(std::initializer_list<TControl*> controls)
{
    for (TControl* c : controls)
        if (c->Visible() || c->Enabled())
            return false;
    return true;
}

// First choice of the radio group on page 4. Comparing it with item 0 ties the choice numbers in
// the data rows to their wording.
const QString Soir = QStringLiteral("le soir");
// The explanation that follows every verdict at greatest elongation. It opens with a space because
// it is appended to the verdict, and its run of spaces is part of the compared text.
const QString Elongation = QStringLiteral(" Au coucher du soleil, l'observateur ne voit pas encore la planète. Elle se lève "
                                          "dans la nuit et est haute dans le ciel du matin.            Appuie sur Suite.");

// The animations the pupil can leave in the middle of, each started from its page's start.
enum TAnimation { Plan3Free, Plan4Stage0, Plan5Free, Plan6Free, Plan6Stage0, Plan6Stage1, Plan7First, Plan7EarthFixed };

} // namespace

// Lets the enumeration be a column of test data and be read back with QFETCH. It has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TAnimation)

class TestPlan34567 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Opens the animation's page and starts it, through the steps that come before it; null when
    // the page was not shown.
    TTimer* start(TAnimation a)
    {
        // Each case opens its page from the menu, so the animation begins from a fresh page
        // whatever ran before. The returned timer is the one that drives the requested animation;
        // on pages 6 and 7 there are two, and the caller must fire the right one.
        switch (a) {
        case Plan3Free:
            if (!OpenFromMenu(FormPlan3))
                return nullptr;
            FormPlan3->Button2->press();
            return FormPlan3->Timer1;
        case Plan4Stage0:
            if (!OpenFromMenu(FormPlan4))
                return nullptr;
            // The animation button appears only after the question is answered. Any choice would
            // free it; 2 is the right one at opposition.
            FormPlan4->RadioGroup1->choose(2);
            FormPlan4->Button1->press();
            return FormPlan4->Timer1;
        case Plan5Free:
            if (!OpenFromMenu(FormPlan5))
                return nullptr;
            FormPlan5->Button1->press();
            return FormPlan5->Timer1;
        case Plan6Free:
            if (!OpenFromMenu(FormPlan6))
                return nullptr;
            FormPlan6->Button3->press();
            return FormPlan6->Timer1;
        case Plan6Stage0:
        case Plan6Stage1:
            if (!OpenFromMenu(FormPlan6))
                return nullptr;
            // The question comes after the free animation, so that has to be started and stopped
            // first. Choice 3 then answers it and frees Button2.
            FormPlan6->Button3->press();
            FormPlan6->Button1->press();
            FormPlan6->RadioGroup1->choose(3);
            FormPlan6->Button2->press();
            // Stage 1 needs stage 0 run to its end and the elongation question answered. Both
            // stages use the same button and the same timer, so only these steps tell them apart.
            if (a == Plan6Stage1) {
                RunToEnd(FormPlan6->Timer2);
                FormPlan6->RadioGroup1->choose(1);
                FormPlan6->Button2->press();
            }
            return FormPlan6->Timer2;
        case Plan7First:
            if (!OpenFromMenu(FormPlan7))
                return nullptr;
            FormPlan7->Button1->press();
            return FormPlan7->Timer1;
        case Plan7EarthFixed:
            if (!OpenFromMenu(FormPlan7))
                return nullptr;
            FormPlan7->Button1->press();
            // Button2 is revealed at the end of the first animation, so that has to run out before
            // the Earth-fixed one can start.
            RunToEnd(FormPlan7->Timer1);
            FormPlan7->Button2->press();
            return FormPlan7->Timer2;
        }
        return nullptr;
    }

    // Gives the page behind an animation as a TModulePage, through which the shared tests reach
    // the navigation buttons. A new animation needs a case here and in start(); without one it
    // yields null.
    static TModulePage* pageOf(TAnimation a)
    {
        switch (a) {
        case Plan3Free:
            return FormPlan3;
        case Plan4Stage0:
            return FormPlan4;
        case Plan5Free:
            return FormPlan5;
        case Plan6Free:
        case Plan6Stage0:
        case Plan6Stage1:
            return FormPlan6;
        case Plan7First:
        case Plan7EarthFixed:
            return FormPlan7;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // The member keeps the course alive for all the tests that follow.
        app = StartCourse();
    }

    // -- Page 3 -----------------------------------------------------------------------------

    void plan3ShowsWhyTheEarthIsOnTheInnerOrbit()
    {
        QVERIFY(OpenFromMenu(FormPlan3));
        QVERIFY(FormPlan3->ButtonPreced->Enabled());
        QVERIFY(!FormPlan3->ButtonSuite->Enabled());
        QVERIFY(FormPlan3->ButtonAide->Enabled());
        QVERIFY(FormPlan3->Button2->Enabled());
        // STOP is locked until the orbits are running.
        QVERIFY(!FormPlan3->Button1->Enabled());
        QCOMPARE(FormPlan3->focusedControl(), FormPlan3->Button2);
        QVERIFY(allConcealed({ FormPlan3->Memo2, FormPlan3->Memo3 }));
        for (TLabel* l : { FormPlan3->Label2, FormPlan3->Label3, FormPlan3->Label4, FormPlan3->Label5 })
            QVERIFY(l->Visible());

        // The Earth on the inner orbit and the planet at its four numbered places.
        TForm* p = FormPlan3;
        QCOMPARE(p->Canvas.Pixel(0, 260), clAqua);
        QCOMPARE(p->Canvas.Pixel(299, 492), clAqua);
        // The Sun is at (150, 380), so the Earth at x = 210 has an orbit of radius 60 and the
        // planet at x = 250 one of radius 100.
        QCOMPARE(p->Canvas.Pixel(150, 380), clYellow);
        QCOMPARE(p->Canvas.Pixel(50, 330), clAqua);
        QVERIFY(hasBody(p, 210, 380, clBlue));
        // All four places lie on the planet's orbit. The last, for example, is 60 across and 80 up
        // from the Sun, which is a distance of 100, and stands straight above the Earth.
        for (QPoint planet : { QPoint(250, 380), QPoint(50, 380), QPoint(152, 280), QPoint(210, 300) })
            QVERIFY(hasBody(p, planet.x(), planet.y(), clRed));
        // The impossible case: the Earth on the outer circle, its rays to the planet and the Sun.
        QCOMPARE(p->Canvas.Pixel(30, 0), clAqua);
        QCOMPARE(p->Canvas.Pixel(140, 80), clYellow);
        // Here the Earth is 70 pixels from the Sun and the planet, 23 across and 32 up, about 40:
        // the two have changed orbits.
        QVERIFY(hasBody(p, 210, 80, clBlue));
        QVERIFY(hasBody(p, 163, 48, clRed));
        // A point 50 pixels from the Sun lies on neither circle, so black here can only be the ray
        // from the Earth to the Sun.
        QCOMPARE(p->Canvas.Pixel(190, 80), clBlack);
        QCOMPARE(FormPlan3->Label6->caption(), QStringLiteral("C1"));
        QCOMPARE(FormPlan3->Label7->caption(), QStringLiteral("C2"));
    }

    // The end state must be the same however long the orbits ran. One tick has only drawn the
    // start; in ten further ticks the Earth gains about 13 degrees on the planet, so a full lap
    // takes about 270 ticks and 300 goes beyond it.
    void plan3OrbitsRunUntilStopped_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addRow("stopped at once") << 1;
        QTest::addRow("stopped after a second") << 11;
        QTest::addRow("stopped after a synodic period") << 300;
    }
    void plan3OrbitsRunUntilStopped()
    {
        QFETCH(int, ticks);
        QVERIFY(OpenFromMenu(FormPlan3));
        TForm* p = FormPlan3;
        FormPlan3->Button2->press();
        QVERIFY(!FormPlan3->Button2->Enabled());
        QVERIFY(!FormPlan3->ButtonAide->Enabled());
        QVERIFY(FormPlan3->Button1->Enabled());
        QCOMPARE(FormPlan3->focusedControl(), FormPlan3->Button1);
        for (TLabel* l : { FormPlan3->Label2, FormPlan3->Label3, FormPlan3->Label4, FormPlan3->Label5 })
            QVERIFY(!l->Visible());

        // The first tick draws opposition; the Earth then runs ahead of the planet.
        Fire(FormPlan3->Timer1);
        QVERIFY(hasBody(p, 210, 380, clBlue));
        QVERIFY(hasBody(p, 250, 380, clRed));
        // The numbered places belong to the still picture; once the animation draws, the planet is
        // in one place only.
        QVERIFY(hasNoBody(p, 50, 380, clRed));
        // One tick has already been fired above, so the first row fires none here.
        Fire(FormPlan3->Timer1, ticks - 1);
        // Eleven ticks are ten steps past opposition. The Earth, 52 across and 29 up from the Sun,
        // has turned about 29 degrees; the planet, 96 across and 27 up, only about 16.
        if (ticks == 11) {
            QVERIFY(hasBody(p, 202, 351, clBlue));
            QVERIFY(hasBody(p, 246, 353, clRed));
            QVERIFY(hasNoBody(p, 210, 380, clBlue));
        }
        QVERIFY(FormPlan3->Timer1->Enabled());

        // STOP puts the bodies back in opposition and gives the conclusion.
        FormPlan3->Button1->press();
        QVERIFY(!FormPlan3->Timer1->Enabled());
        QVERIFY(!FormPlan3->Button1->Enabled());
        // The animation cannot be run twice on one visit: both buttons stay locked after STOP.
        QVERIFY(!FormPlan3->Button2->Enabled());
        QVERIFY(FormPlan3->ButtonAide->Enabled());
        QVERIFY(allShown({ FormPlan3->Memo2, FormPlan3->Memo3 }));
        QVERIFY(hasBody(p, 210, 380, clBlue));
        QVERIFY(hasBody(p, 250, 380, clRed));
        QVERIFY(hasNoBody(p, 202, 351, clBlue));
        // STOP draws opposition alone. The planet's other places return only with a repaint.
        QVERIFY(hasNoBody(p, 50, 380, clRed));
        QVERIFY(FormPlan3->ButtonSuite->Enabled());
        QCOMPARE(FormPlan3->focusedControl(), FormPlan3->ButtonSuite);
        QVERIFY(!FormPlan3->Label2->Visible());

        // A repaint brings back the four numbered places.
        p->invalidateAll();
        p->flushRepaint();
        QVERIFY(hasBody(p, 50, 380, clRed));
    }

    // -- Page 4 -----------------------------------------------------------------------------

    void plan4GuidedStagesAndTheirQuestions_data()
    {
        // The same four choices serve both questions, in the order evening, morning, all night,
        // never. Each row gives the same answer twice, which shows that the verdict depends on the
        // stage: evening is not quite right at opposition and right after stage 0.
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("atOpposition");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("afterwards");
        QTest::addRow("evening, evening") << 0 << QStringLiteral("Pas exactement.") << 0 << QStringLiteral("C'est juste.");
        QTest::addRow("morning, morning") << 1 << QStringLiteral("Pas exactement.") << 1 << QStringLiteral("C'est faux.");
        QTest::addRow("all night, all night")
            << 2 << QStringLiteral("C'est exact.") << 2 << QStringLiteral("La planète se couche au cours de la nuit");
        QTest::addRow("never, never") << 3 << QStringLiteral("C'est faux.") << 3 << QStringLiteral("C'est faux.");
    }
    void plan4GuidedStagesAndTheirQuestions()
    {
        QFETCH(int, first);
        QFETCH(QString, atOpposition);
        QFETCH(int, second);
        QFETCH(QString, afterwards);
        QVERIFY(OpenFromMenu(FormPlan4));
        TFormPlan4* p = FormPlan4;
        QCOMPARE(p->Memo6->line(0),
            QStringLiteral("A ton avis, à l'opposition, à quel moment de la journée un observateur "));
        QVERIFY(p->RadioGroup1->Enabled());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->RadioGroup1->item(0), Soir);
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(allConcealed({ p->Memo5, p->Button1, p->Memo1, p->Memo2, p->Memo3, p->Memo4 }));
        // Empty until the second answer, whose verdict is written into it.
        QCOMPARE(p->Memo2->line(0), QString());
        QVERIFY(!p->ButtonSuite->Enabled());
        // The Sun is at (150, 120), with the Earth 60 and the planet 100 pixels to its right: the
        // three are in line with the Earth in the middle.
        QVERIFY(hasBody(p, 210, 120, clBlue));
        QVERIFY(hasBody(p, 250, 120, clRed));
        QCOMPARE(p->Canvas.Pixel(150, 120), clYellow);
        // The arrow's pixel is still sky; it is drawn once the first question has been answered.
        QCOMPARE(p->Canvas.Pixel(280, 30), clAqua);

        // At opposition.
        p->RadioGroup1->choose(first);
        QCOMPARE(p->Memo5->line(0), atOpposition);
        QVERIFY(!p->RadioGroup1->Enabled());
        QVERIFY(allShown({ p->Memo5, p->Button1 }));
        QCOMPARE(p->Canvas.Pixel(280, 30), clBlue); // the diurnal-motion arrow
        QCOMPARE(p->focusedControl(), p->Button1);

        // Stage 0: 75 ticks to a new configuration, then the same question again.
        p->Button1->press();
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        // Stopping one tick short fixes the length exactly: the timer still runs after 74 ticks
        // and must stop on the 75th.
        Fire(p->Timer1, 74);
        QVERIFY(p->Timer1->Enabled());
        Fire(p->Timer1);
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(hasBody(p, 99, 151, clBlue));
        QVERIFY(hasBody(p, 108, 29, clRed));
        QCOMPARE(p->Canvas.Pixel(280, 30), clBlue);
        QVERIFY(allShown({ p->Memo1, p->RadioGroup1 }));
        // The group is used again for the second question, so the first choice has to be cleared,
        // otherwise it would stand there as an answer.
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->Memo1->line(0).contains(QStringLiteral("maintenant la  planète ? (Clique à nouveau ")));

        p->RadioGroup1->choose(second);
        QCOMPARE(p->Memo2->line(0), afterwards);
        QVERIFY(!p->RadioGroup1->Enabled());
        QVERIFY(allShown({ p->Memo2, p->Button1 }));
        // The centre of the Earth is at (99, 151), so this point, 3 left and 4 up, is 5 pixels
        // away and just outside the disc of radius 3.
        QCOMPARE(p->Canvas.Pixel(96, 147), clWhite); // the observer on the Earth's edge
        QCOMPARE(p->focusedControl(), p->Button1);

        // Stage 1: 62 ticks to conjunction.
        p->Button1->press();
        QVERIFY(!p->ButtonAide->Enabled());
        // RunToEnd gives the number of ticks it fired, so this checks the length of the stage as
        // well as running it.
        QCOMPARE(RunToEnd(p->Timer1), 62);
        // Conjunction can be read from the offsets to the Sun at (150, 120): the Earth is 52 right
        // and 30 up, the planet 86 left and 51 down, so they stand on opposite sides of it.
        QVERIFY(hasBody(p, 202, 90, clBlue));
        QVERIFY(hasBody(p, 64, 171, clRed));
        // The observer belongs to the question just answered and is gone once the bodies have
        // moved on.
        QVERIFY(p->Canvas.Pixel(96, 147) != clWhite);
        QCOMPARE(p->Canvas.Pixel(280, 30), clBlue);
        QVERIFY(allShown({ p->Memo3, p->Button1 }));
        QCOMPARE(p->focusedControl(), p->Button1);
        // One stage is left, so the pupil cannot go on to the next page yet.
        QVERIFY(!p->ButtonSuite->Enabled());

        // Stage 2: 68 ticks to the morning sky, and the page is done.
        p->Button1->press();
        QCOMPARE(RunToEnd(p->Timer1), 68);
        QVERIFY(hasBody(p, 107, 161, clBlue));
        QVERIFY(hasBody(p, 222, 189, clRed));
        QCOMPARE(p->Canvas.Pixel(280, 30), clBlue);
        // The texts of all the stages stay on the page together at the end.
        QVERIFY(allShown({ p->Memo5, p->Memo1, p->Memo2, p->Memo3, p->Memo4 }));
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);

        // A repaint shows opposition again, without the arrow.
        p->invalidateAll();
        p->flushRepaint();
        QVERIFY(hasBody(p, 210, 120, clBlue));
        QVERIFY(hasBody(p, 250, 120, clRed));
        QVERIFY(hasNoBody(p, 107, 161, clBlue));
        QCOMPARE(p->Canvas.Pixel(280, 30), clAqua);
    }

    // -- Page 5 -----------------------------------------------------------------------------

    void plan5ShowsTheRetrogradeLoopAboutAFixedEarth()
    {
        QVERIFY(OpenFromMenu(FormPlan5));
        TFormPlan5* p = FormPlan5;
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(!p->Button2->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(allConcealed({ p->Memo2 }));
        // Opposition, about the Sun and about the fixed Earth.
        QCOMPARE(p->Canvas.Pixel(160, 260), clYellow);
        // The left picture has the Sun at (160, 260) with orbits of 60 and 100 pixels. The right
        // one is the same scene moved so that the Earth falls on (610, 260): adding 390 to x takes
        // the Sun from 160 to 550 and the planet from 260 to 650.
        QVERIFY(hasBody(p, 220, 260, clBlue));
        QVERIFY(hasBody(p, 260, 260, clRed));
        QCOMPARE(p->Canvas.Pixel(445, 97), clAqua);
        QCOMPARE(p->Canvas.Pixel(610, 260), clBlue);
        QVERIFY(hasBody(p, 550, 260, clYellow));
        QVERIFY(hasBody(p, 650, 260, clRed));
        QCOMPARE(p->Canvas.Pixel(610, 200), clAqua); // no orbit about the fixed Earth

        p->Button1->press();
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(!p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button2);
        Fire(p->Timer1, 11);
        // The Earth has moved to (212, 231), so the shift to the right picture is now 398 across
        // and 29 down. That takes the Sun from (160, 260) to (558, 289) and the planet from (256,
        // 233) to (654, 262).
        QVERIFY(hasBody(p, 212, 231, clBlue));
        QVERIFY(hasBody(p, 256, 233, clRed));
        QVERIFY(hasNoBody(p, 220, 260, clBlue));
        // Seen from the Earth, the Sun has moved on and the planet has gone back below its
        // place at opposition: it retrogrades.
        QCOMPARE(p->Canvas.Pixel(610, 260), clBlue);
        QVERIFY(hasBody(p, 558, 289, clYellow));
        QVERIFY(hasBody(p, 654, 262, clRed));
        QVERIFY(hasNoBody(p, 550, 260, clYellow));

        // Unlike page 3, STOP here leaves the bodies where they are, and only a repaint brings
        // opposition back.
        p->Button2->press();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(!p->Button2->Enabled());
        // Starting again is possible only after the page has been opened anew.
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(allShown({ p->Memo2 }));
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QVERIFY(hasBody(p, 212, 231, clBlue)); // the bodies stay where they were
        QVERIFY(hasBody(p, 654, 262, clRed));

        p->invalidateAll();
        p->flushRepaint();
        QVERIFY(hasBody(p, 220, 260, clBlue));
        QVERIFY(hasBody(p, 650, 260, clRed));
        QVERIFY(hasNoBody(p, 654, 262, clRed));

        // Shown again, "Début" starts from opposition whatever the last run reached.
        QVERIFY(OpenFromMenu(FormPlan5));
        p->Button1->press();
        Fire(p->Timer1);
        QVERIFY(hasBody(p, 220, 260, clBlue));
        QVERIFY(hasBody(p, 650, 260, clRed));
    }

    // -- Page 6 -----------------------------------------------------------------------------

    void plan6ConjunctionsAndElongation_data()
    {
        // The choices are numbered 0 evening, 1 morning, 2 all night, 3 never. At inferior
        // conjunction only "never" is right; at greatest elongation "morning" is right and "all
        // night" gets a reply of its own.
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("atConjunction");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("atElongation");
        QTest::addRow("never, morning") << 3 << QStringLiteral("Exact") << 1 << QStringLiteral("C'est correct.");
        QTest::addRow("evening, evening") << 0 << QStringLiteral("FAUX !") << 0 << QStringLiteral("Ce n'est pas vrai.");
        QTest::addRow("morning, all night") << 1 << QStringLiteral("FAUX !") << 2 << QStringLiteral("Il faut préciser.");
        QTest::addRow("all night, never") << 2 << QStringLiteral("FAUX !") << 3 << QStringLiteral("Ce n'est pas vrai.");
    }
    void plan6ConjunctionsAndElongation()
    {
        QFETCH(int, first);
        QFETCH(QString, atConjunction);
        QFETCH(int, second);
        QFETCH(QString, atElongation);
        QVERIFY(OpenFromMenu(FormPlan6));
        TFormPlan6* p = FormPlan6;
        QVERIFY(p->Label3->Visible());
        QCOMPARE(p->Label3->caption(), QStringLiteral("Clique sur Début."));
        QCOMPARE(p->focusedControl(), p->Button3);
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(allConcealed({ p->Memo1, p->Memo2, p->Memo3, p->Memo4, p->Memo5, p->Memo6, p->RadioGroup1, p->Button2 }));
        QVERIFY(!p->Label2->Visible());
        // The elongation verdict is written here later; nothing from an earlier visit may remain.
        QCOMPARE(p->Memo5->line(0), QString());
        // Inferior conjunction.
        QCOMPARE(p->Canvas.Pixel(100, 100), clYellow);
        // The Sun is at (100, 100), the Earth 60 and the planet 40 pixels to its right, so the
        // planet stands between the two.
        QVERIFY(hasBody(p, 160, 100, clBlue));
        QVERIFY(hasBody(p, 140, 100, clRed));

        // The free animation.
        p->Button3->press();
        QVERIFY(!p->Label3->Visible());
        QVERIFY(allShown({ p->Memo1 }));
        QVERIFY(!p->ButtonAide->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        Fire(p->Timer1, 11);
        // After ten steps the Earth has turned about 29 degrees, and the planet, 27 across and 29
        // up from the Sun, about 47: the inner planet runs ahead.
        QVERIFY(hasBody(p, 152, 71, clBlue));
        QVERIFY(hasBody(p, 127, 71, clRed));
        p->Button1->press();
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(!p->Button1->Enabled() && !p->Button3->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        // STOP puts the bodies back at inferior conjunction, because the question that follows is
        // about that position.
        QVERIFY(hasBody(p, 160, 100, clBlue));
        QVERIFY(hasBody(p, 140, 100, clRed));
        QVERIFY(hasNoBody(p, 152, 71, clBlue));
        QVERIFY(allShown({ p->Memo2, p->RadioGroup1 }));
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->ButtonSuite->Enabled());

        // At inferior conjunction.
        p->RadioGroup1->choose(first);
        QVERIFY(p->Label2->Visible());
        QCOMPARE(p->Label2->caption(), atConjunction);
        QVERIFY(!p->RadioGroup1->Enabled());
        QVERIFY(allShown({ p->Memo3, p->Button2 }));
        QCOMPARE(p->focusedControl(), p->Button2);

        // Stage 0 starts from inferior conjunction, not where the free animation stopped.
        p->Button2->press();
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(!p->Button2->Enabled());
        Fire(p->Timer2);
        QVERIFY(hasBody(p, 160, 100, clBlue));
        // With the tick above, stage 0 has 30 ticks, the first of which draws the starting
        // position.
        QCOMPARE(RunToEnd(p->Timer2), 29);
        // At greatest elongation the angle at the planet is close to a right angle. From the
        // planet, the Sun is 29 right and 29 down and the Earth 36 right and 31 up, which makes
        // about 86 degrees.
        QVERIFY(hasBody(p, 107, 40, clBlue));
        QVERIFY(hasBody(p, 71, 71, clRed));
        QCOMPARE(p->Canvas.Pixel(180, 30), clBlue); // the diurnal-motion arrow
        QVERIFY(allShown({ p->Memo4, p->RadioGroup1 }));
        // The group serves the second question too, so the old choice is cleared and the old
        // verdict hidden.
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QVERIFY(!p->Label2->Visible());
        QVERIFY(p->ButtonAide->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup1);

        // At greatest elongation.
        p->RadioGroup1->choose(second);
        QVERIFY(!p->RadioGroup1->Enabled());
        // The memo holds the verdict and the common explanation as one line, so the two are joined
        // before comparing.
        QCOMPARE(p->Memo5->line(0), atElongation + Elongation);
        QVERIFY(allShown({ p->Memo5, p->Button2 }));
        QCOMPARE(p->focusedControl(), p->Button2);

        // Stage 1 runs on to superior conjunction and ends the page.
        p->Button2->press();
        // Stage 1 goes on from where stage 0 stopped. From the Sun, the Earth ends 22 right and 55
        // down and the planet 16 left and 37 up, on opposite sides: superior conjunction.
        QCOMPARE(RunToEnd(p->Timer2), 73);
        QVERIFY(hasBody(p, 122, 155, clBlue));
        QVERIFY(hasBody(p, 84, 63, clRed));
        QCOMPARE(p->Canvas.Pixel(180, 30), clBlue);
        QVERIFY(allShown({ p->Memo6 }));
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    // -- Page 7 -----------------------------------------------------------------------------

    void plan7EveningElongationThenAFixedEarth()
    {
        QVERIFY(OpenFromMenu(FormPlan7));
        TFormPlan7* p = FormPlan7;
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(allConcealed({ p->Memo2, p->Memo3, p->Button2, p->Button3 }));
        QVERIFY(!p->PaintBox2->Visible() && !p->PaintBox3->Visible());
        // The areas of the two lower pictures are plain page until the first animation has ended.
        QCOMPARE(p->Canvas.Pixel(120, 340), clWhite);
        QCOMPARE(p->Canvas.Pixel(420, 340), clWhite);
        // Superior conjunction where page 6 ended, with the arrow.
        QVERIFY(hasBody(p, 123, 156, clBlue));
        QVERIFY(hasBody(p, 84, 63, clRed));
        QCOMPARE(p->Canvas.Pixel(180, 30), clBlue);

        // The first animation starts at t = 103, a few pixels from the fixed picture.
        p->Button1->press();
        QVERIFY(!p->Button1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        Fire(p->Timer1);
        QVERIFY(hasBody(p, 125, 154, clBlue));
        QVERIFY(hasBody(p, 81, 64, clRed));
        QVERIFY(hasNoBody(p, 84, 63, clRed));
        QCOMPARE(p->Canvas.Pixel(180, 30), clAqua);
        // With the tick above, the first animation has 73 ticks.
        QCOMPARE(RunToEnd(p->Timer1), 72);

        // Greatest elongation in the evening; the two lower pictures appear and paint only
        // their own areas, so the top one keeps the last tick's bodies.
        p->flushRepaint();
        // The angle at the planet is again nearly a right angle: from (98, 60) the Sun is 2 right
        // and 40 down, the Earth 45 left and 2 down.
        QVERIFY(hasBody(p, 53, 62, clBlue));
        QVERIFY(hasBody(p, 98, 60, clRed));
        QVERIFY(hasNoBody(p, 123, 156, clBlue));
        QCOMPARE(p->Canvas.Pixel(180, 30), clBlue);
        QVERIFY(p->PaintBox2->Visible() && p->PaintBox3->Visible());
        // The lower left picture has the Sun at (120, 340) with orbits of 60 and 40 pixels. Adding
        // 240 to x puts the Earth on its fixed place at (420, 340), the planet on 400 and the Sun
        // on 360.
        QCOMPARE(p->Canvas.Pixel(120, 340), clYellow);
        QVERIFY(hasBody(p, 180, 340, clBlue));
        QVERIFY(hasBody(p, 160, 340, clRed));
        QCOMPARE(p->Canvas.Pixel(420, 340), clBlue);
        QVERIFY(hasBody(p, 400, 340, clRed));
        QVERIFY(hasBody(p, 360, 340, clYellow));
        QVERIFY(allShown({ p->Memo2, p->Button2 }));
        // Button3 appears together with Button2 but stays locked until there is an animation to
        // stop; neither allShown nor allConcealed describes that.
        QVERIFY(p->Button3->Visible() && !p->Button3->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QCOMPARE(p->focusedControl(), p->Button2);
        QVERIFY(!p->ButtonSuite->Enabled());

        // The Earth-fixed animation starts from inferior conjunction.
        p->Button2->press();
        QVERIFY(!p->Button2->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QCOMPARE(p->focusedControl(), p->Button3);
        Fire(p->Timer2, 11);
        QVERIFY(hasBody(p, 172, 311, clBlue));
        QVERIFY(hasBody(p, 147, 311, clRed));
        QCOMPARE(p->Canvas.Pixel(420, 340), clBlue);
        // The Earth on the left is at (172, 311), so everything on the right is shifted by 248
        // across and 29 down: the Sun goes from (120, 340) to (368, 369) and the planet from (147,
        // 311) to (395, 340).
        QVERIFY(hasBody(p, 368, 369, clYellow));
        QVERIFY(hasBody(p, 395, 340, clRed));
        QVERIFY(hasNoBody(p, 400, 340, clRed));
        QVERIFY(hasBody(p, 53, 62, clBlue)); // the top picture is left alone

        p->Button3->press();
        QVERIFY(!p->Timer2->Enabled());
        QVERIFY(!p->Button3->Enabled() && !p->Button2->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(allShown({ p->Memo3 }));
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    // -- Every animated page ----------------------------------------------------------------

    // After 30000 ticks the free animations start again from their first positions.
    void freeAnimationsStartAgainAfter30000Ticks_data()
    {
        // Only the animations that run until a button stops them are listed; the guided stages and
        // page 7's first animation end by themselves.
        QTest::addColumn<TAnimation>("animation");
        QTest::addColumn<QPoint>("earthAtLastTick");
        QTest::addColumn<QPoint>("earthAtStart");
        // The pages share the same motion about different Suns. Measured from its Sun, the Earth
        // is 10 left and 59 down at the last tick and 60 right at the start in every row; here the
        // Sun is at (150, 380).
        QTest::addRow("page 3") << Plan3Free << QPoint(140, 439) << QPoint(210, 380);
        QTest::addRow("page 5") << Plan5Free << QPoint(150, 319) << QPoint(220, 260);
        QTest::addRow("page 6") << Plan6Free << QPoint(90, 159) << QPoint(160, 100);
        QTest::addRow("page 7") << Plan7EarthFixed << QPoint(110, 399) << QPoint(180, 340);
    }
    void freeAnimationsStartAgainAfter30000Ticks()
    {
        QFETCH(TAnimation, animation);
        QFETCH(QPoint, earthAtLastTick);
        QFETCH(QPoint, earthAtStart);
        TTimer* timer = start(animation);
        // start() gives null when the page did not open, and firing that would crash.
        QVERIFY(timer);
        TForm* p = pageOf(animation);
        Fire(timer, 30000);
        QVERIFY(timer->Enabled());
        QVERIFY(hasBody(p, earthAtLastTick.x(), earthAtLastTick.y(), clBlue));
        // Tick 30001 draws the first position again, and the timer keeps running through the
        // restart.
        Fire(timer);
        QVERIFY(hasBody(p, earthAtStart.x(), earthAtStart.y(), clBlue));
        QVERIFY(hasNoBody(p, earthAtLastTick.x(), earthAtLastTick.y(), clBlue));
    }

    // Leaving in the middle of an animation: its timer goes on on the hidden page, where a
    // stage may end, carry out its step and move no focus; coming back starts the page afresh,
    // with AIDE free again although the animation had locked it.
    void leavingMidAnimationAndComingBack_data()
    {
        QTest::addColumn<TAnimation>("animation");
        // False for the orbits, which do not end by themselves, and for page 6's stage 0, which is
        // left unfinished to cover coming back while a stage is still running.
        QTest::addColumn<bool>("endsWhileAway");
        QTest::addRow("page 3, orbits") << Plan3Free << false;
        QTest::addRow("page 4, stage 0 ends away") << Plan4Stage0 << true;
        QTest::addRow("page 5, orbits") << Plan5Free << false;
        QTest::addRow("page 6, orbits") << Plan6Free << false;
        QTest::addRow("page 6, stage 0") << Plan6Stage0 << false;
        QTest::addRow("page 6, stage 1 ends away") << Plan6Stage1 << true;
        QTest::addRow("page 7, first animation ends away") << Plan7First << true;
        QTest::addRow("page 7, fixed Earth") << Plan7EarthFixed << false;
    }
    void leavingMidAnimationAndComingBack()
    {
        QFETCH(TAnimation, animation);
        QFETCH(bool, endsWhileAway);
        TTimer* timer = start(animation);
        QVERIFY(timer);
        TModulePage* p = pageOf(animation);
        Fire(timer, 3);
        QVERIFY(!p->ButtonAide->Enabled());
        p->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
        QVERIFY(timer->Enabled());
        // Eight ticks in all, well short of the shortest stage, the 30 ticks of page 6's stage 0.
        // No animation has ended yet, so the rows marked false come back to a running timer.
        Fire(timer, 5);

        if (endsWhileAway) {
            // A count above zero shows that the stage really ended while the page was hidden, and
            // not before the pupil left.
            QVERIFY(RunToEnd(timer) > 0);
            QCOMPARE(p->focusedControl(), nullptr);
            QCOMPARE(ShownPage(), FormMenu);
            // The end of the stage frees AIDE by itself, before the page is opened again.
            QVERIFY(p->ButtonAide->Enabled());
            // Checks what the stage's end reveals on each page. Only the rows marked true get
            // here, so the other animations fall to the default.
            switch (animation) {
            case Plan4Stage0:
                QVERIFY(allShown({ FormPlan4->Memo1, FormPlan4->RadioGroup1 }));
                break;
            case Plan6Stage1:
                QVERIFY(allShown({ FormPlan6->Memo6 }));
                QVERIFY(FormPlan6->ButtonSuite->Enabled());
                break;
            case Plan7First:
                QVERIFY(allShown({ FormPlan7->Memo2, FormPlan7->Button2 }));
                QVERIFY(FormPlan7->PaintBox2->Visible() && FormPlan7->PaintBox3->Visible());
                break;
            default:
                break;
            }
        }

        // Back on the page.
        QVERIFY(OpenFromMenu(p));
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        // Goes through every timer of the page, not just the one started, since pages 6 and 7 have
        // two. In the rows marked false the timer was still running, so it is the reopening that
        // stopped it.
        for (TTimer* t : p->findChildren<TTimer*>())
            QVERIFY(!t->Enabled());
        switch (animation) {
        case Plan3Free:
            QCOMPARE(p->focusedControl(), FormPlan3->Button2);
            QVERIFY(!FormPlan3->Button1->Enabled());
            QVERIFY(FormPlan3->Label2->Visible());
            // This place is red only in the still picture with the four numbered places, so the
            // page has gone back to it.
            QVERIFY(hasBody(p, 50, 380, clRed));
            break;
        case Plan4Stage0:
            QCOMPARE(p->focusedControl(), FormPlan4->RadioGroup1);
            // The choice made before leaving must be gone, or the question would look answered.
            QCOMPARE(FormPlan4->RadioGroup1->itemIndex(), -1);
            QVERIFY(allConcealed({ FormPlan4->Memo1, FormPlan4->Memo5, FormPlan4->Button1 }));
            // The first question is asked again, at opposition.
            FormPlan4->RadioGroup1->choose(2);
            QCOMPARE(FormPlan4->Memo5->line(0), QStringLiteral("C'est exact."));
            break;
        case Plan5Free:
            QCOMPARE(p->focusedControl(), FormPlan5->Button1);
            QVERIFY(!FormPlan5->Button2->Enabled());
            QVERIFY(hasBody(p, 650, 260, clRed));
            break;
        case Plan6Free:
        case Plan6Stage0:
        case Plan6Stage1:
            QCOMPARE(p->focusedControl(), FormPlan6->Button3);
            QVERIFY(FormPlan6->Label3->Visible());
            // Covers what each of the three ways into page 6 may have left on show, from the first
            // memo of the free animation to the last one of stage 1.
            QVERIFY(allConcealed({ FormPlan6->Memo1, FormPlan6->RadioGroup1, FormPlan6->Button2, FormPlan6->Memo6 }));
            QVERIFY(hasBody(p, 160, 100, clBlue));
            break;
        case Plan7First:
        case Plan7EarthFixed:
            QCOMPARE(p->focusedControl(), FormPlan7->Button1);
            QVERIFY(allConcealed({ FormPlan7->Memo2, FormPlan7->Button2, FormPlan7->Button3 }));
            QVERIFY(!FormPlan7->PaintBox2->Visible());
            // This is the planet in the fixed opening picture; the first tick of the animation
            // would have it at (81, 64).
            QVERIFY(hasBody(p, 84, 63, clRed));
            break;
        }
    }
};

QTEST_MAIN(TestPlan34567)
#include "test_plan34567.moc"
