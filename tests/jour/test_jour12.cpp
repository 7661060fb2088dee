// The opening questions of the day-and-night module as the pupil meets them: the night lengths
// in several cities, the affirmations on polar day and night, the two definitions, the answers
// kept in Reponses for the later pages, and the dates and poles that Tirage picks.

#include "forms/Application.h"
#include "jour/UnitJour1.h"
#include "jour/UnitJour2.h"
#include "jour/UnitJour3.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <memory>

using Flags = QList<bool>;

namespace {

// Copies the entries from and to included, so reponses(0, 2) gives three flags and reponses(0, 9)
// ten. The copy is a QList, which lets a test compare a whole run of answers with one QCOMPARE.
Flags reponses(int from, int to)
{
    Flags f;
    for (int i = from; i <= to; ++i)
        f << Shared().Reponses[size_t(i)];
    return f;
}

// This text stops before the closing punctuation because the rows for a single wrong city append "
// ! On y reviendra." themselves. The row with both cities wrong spells its sentence out, since
// there the two halves are joined by "et" and end differently.
const QString MoscouFaux = QStringLiteral("première réponse fausse : Moscou est aussi dans l'hémisphère nord");
const QString SidneyFaux = QStringLiteral("deuxième réponse fausse : Sydney est dans l'hémisphère sud");
// Common start of the feedback on a wrong answer about Oran. The trailing comma and space matter:
// a season text that depends on Tirage is appended directly.
const QString Quatrieme = QStringLiteral(
    "NON, ta réponse est fausse. Par exemple dans l'hémisphère Sud, à la même longitude que celle de Paris, ");

} // namespace

// One course runs for the whole class, and the pages are globals that keep their state from one
// test to the next. A test therefore starts by going through the menu with openJour1 or openJour2,
// which gives it cleared answers whatever ran before. The helpers return a bool instead of using
// QVERIFY because a failing QVERIFY leaves just the function it stands in: the test itself would
// carry on with the wrong page shown.
class TestJour12 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Page 1 from the menu, which renews Reponses and Tirage; the variant is then fixed so
    // that the texts are known.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openJour1(int tirage = 0)
    {
        if (!PressMenu())
            return false;
        FormMenu->Button2->press();
        if (ShownPage() != FormJour1)
            return false;
        // Set after the page is open, since the way in from the menu renews Tirage and would
        // overwrite it. It is still early enough: the Paris sentence and the season are written
        // while the pupil answers, so they follow the value given here.
        Shared().Tirage = tirage;
        return true;
    }

    // Answers the four questions of page 1 by item index.
    void answerJour1(int moscou, int sidney, int vienne, int oran)
    {
        TFormJour1* p = FormJour1;
        // The order matters. A group opens when the one before it is answered, and choose() on a
        // closed group leaves its index at -1, so calling these in another order would lose
        // answers.
        p->RadioGroup1->choose(moscou);
        p->RadioGroup2->choose(sidney);
        p->RadioGroup3->choose(vienne);
        p->RadioGroup4->choose(oran);
    }

    // Page 2 reached from page 1 with SUIVANT, all page 1 answers right.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openJour2(int tirage = 0)
    {
        if (!openJour1(tirage))
            return false;
        // The right answers are oui, non, oui, non, item 0 being "oui" and item 1 "non". They
        // leave entries 0 to 2 of Reponses true.
        answerJour1(0, 1, 0, 1);
        FormJour1->ButtonSuite->press();
        return ShownPage() == FormJour2;
    }

    // Puts the four boxes of page 2 in the given state, unticking as well as ticking, so nothing
    // remains from an earlier state. It needs at least four flags, in the order of the
    // affirmations, and does not press OK: the caller does that to get the verdict.
    void tick(const Flags& boxes)
    {
        TCheckBox* all[] = { FormJour2->CheckBox1, FormJour2->CheckBox2, FormJour2->CheckBox3, FormJour2->CheckBox4 };
        for (int i = 0; i < 4; ++i)
            all[i]->setChecked(boxes.at(i));
    }

private slots:
    // Qt runs this slot once before the tests. The member keeps the course alive until the test
    // object is destroyed, which the tests need because they use the global pages directly.
    void initTestCase() { app = StartCourse(); }

    void page1StartsWithOnlyTheFirstQuestionOpen()
    {
        QVERIFY(openJour1());
        TFormJour1* p = FormJour1;
        // Page 1 has no PRECEDENT button at all, so the pointer is null. Code that handles the
        // pages alike has to allow for that before using ButtonPreced.
        QCOMPARE(p->ButtonPreced, nullptr);
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->RadioGroup1->Enabled() && p->RadioGroup1->Visible());
        QVERIFY(!p->RadioGroup2->Enabled() && p->RadioGroup2->Visible());
        // The list type is spelled out because the controls have different classes: a plain braced
        // list of mixed pointers gives the loop no common type to deduce.
        for (TControl* c : std::initializer_list<TControl*> { p->Memo3, p->Memo4, p->RadioGroup3, p->Label4, p->Memo5,
                 p->RadioGroup4, p->Memo6 })
            QVERIFY(!c->Visible());
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        // Sidney cannot be answered before Moscou.
        p->RadioGroup2->choose(1);
        QCOMPARE(p->RadioGroup2->itemIndex(), -1);
        QVERIFY(!p->Memo3->Visible());
    }

    void moscouAndSidney_data()
    {
        QTest::addColumn<int>("moscou");
        QTest::addColumn<int>("sidney");
        QTest::addColumn<QString>("verdict");
        // The two cities share a single entry of Reponses, so "kept" is true just when both
        // answers are right. One wrong city is enough to lose it.
        QTest::addColumn<bool>("kept");
        QTest::addRow("both right") << 0 << 1 << QStringLiteral("C'est exact.") << true;
        QTest::addRow("Moscou wrong") << 1 << 1 << MoscouFaux + QStringLiteral(" ! On y reviendra.") << false;
        QTest::addRow("Sidney wrong") << 0 << 0 << SidneyFaux + QStringLiteral(" ! On y reviendra.") << false;
        QTest::addRow("both wrong") << 1 << 0
                                    << QStringLiteral("première réponse fausse : Moscou est aussi dans l'hémisphère nord et "
                                                      "deuxième réponse fausse : Sydney est dans l'hémisphère sud !! ! On y reviendra.")
                                    << false;
    }
    void moscouAndSidney()
    {
        QFETCH(int, moscou);
        QFETCH(int, sidney);
        QFETCH(QString, verdict);
        QFETCH(bool, kept);
        QVERIFY(openJour1());
        TFormJour1* p = FormJour1;
        p->RadioGroup1->choose(moscou);
        // No verdict before both cities are answered.
        QVERIFY(!p->Memo3->Visible());
        // Answering a group closes it and hands the focus to the next. The verdict on Moscou has
        // to wait for Sidney because one sentence covers both cities.
        QVERIFY(!p->RadioGroup1->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup2);
        p->RadioGroup2->choose(sidney);
        QCOMPARE(p->Memo3->line(0), verdict);
        QCOMPARE(Shared().Reponses[rMoscouSidney], kept);
        QVERIFY(p->Memo3->Visible() && p->Memo3->Enabled());
        QVERIFY(p->Memo4->Visible() && p->RadioGroup3->Visible() && p->RadioGroup3->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup3);
        QVERIFY(!p->Memo5->Visible() && !p->ButtonSuite->Enabled());
        // Each group takes one answer only.
        p->RadioGroup1->choose(1 - moscou);
        p->RadioGroup2->choose(1 - sidney);
        QCOMPARE(p->RadioGroup1->itemIndex(), moscou);
        QCOMPARE(p->RadioGroup2->itemIndex(), sidney);
        QCOMPARE(p->Memo3->line(0), verdict);
    }

    void viennesAndOranEndThePage_data()
    {
        QTest::addColumn<int>("vienne");
        QTest::addColumn<int>("oran");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("memo");
        // The two flags are entries 1 and 2 of Reponses, for Vienne and Oran in that order. The
        // two questions are judged apart, so a wrong Vienne still allows a right Oran: { false,
        // true }.
        QTest::addColumn<Flags>("kept");
        const QString faux = QStringLiteral("NON, ta réponse est fausse. On y reviendra.");
        const QString wrongOran = Quatrieme + QStringLiteral("c'est l'été. On y reviendra.");
        QTest::addRow("both right") << 0 << 1 << QStringLiteral("C'est vrai.") << QStringLiteral("Bien sûr.") << Flags { true, true };
        QTest::addRow("Vienne wrong") << 1 << 1 << faux << QStringLiteral("Bien sûr.") << Flags { false, true };
        QTest::addRow("Oran wrong") << 0 << 0 << QStringLiteral("C'est vrai.") << wrongOran << Flags { true, false };
        QTest::addRow("both wrong") << 1 << 0 << faux << wrongOran << Flags { false, false };
    }
    void viennesAndOranEndThePage()
    {
        QFETCH(int, vienne);
        QFETCH(int, oran);
        QFETCH(QString, label);
        QFETCH(QString, memo);
        QFETCH(Flags, kept);
        // Tirage is fixed at 0 because the expected text for a wrong Oran ends with "c'est l'été",
        // the season of that variant alone.
        QVERIFY(openJour1(0));
        TFormJour1* p = FormJour1;
        p->RadioGroup1->choose(0);
        p->RadioGroup2->choose(1);
        p->RadioGroup3->choose(vienne);
        QCOMPARE(p->Label4->caption(), label);
        QVERIFY(p->Label4->Visible());
        QVERIFY(!p->RadioGroup3->Enabled());
        QVERIFY(p->Memo5->Visible() && p->RadioGroup4->Visible() && p->RadioGroup4->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup4);
        QVERIFY(!p->ButtonSuite->Enabled());
        p->RadioGroup4->choose(oran);
        QCOMPARE(p->Memo6->line(0), memo);
        QCOMPARE(p->Memo6->line(1), QString());
        QVERIFY(p->Memo6->Visible() && p->Memo6->Enabled());
        QVERIFY(!p->RadioGroup4->Enabled());
        // The leading true is entry 0, earned by the right answers on Moscou and Sidney above.
        // With Vienne wrong and Oran right the whole run is { true, false, true }.
        QCOMPARE(reponses(0, 2), (Flags { true } + kept));
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QVERIFY(p->ButtonAide->Enabled());
        p->RadioGroup3->choose(1 - vienne);
        QCOMPARE(p->Label4->caption(), label);
    }

    // Tirage chooses one date for the page, and two texts depend on it: the length of the night in
    // Paris and the season in the southern hemisphere on that day. For 1, the 25th of May gives 8
    // hours 24 minutes in Paris and "presque l'hiver" in the south, so both must change together.
    void tirageSetsParisAndTheSouthernSeason_data()
    {
        QTest::addColumn<int>("tirage");
        QTest::addColumn<QString>("paris");
        QTest::addColumn<QString>("season");
        QTest::addRow("0") << 0 << QStringLiteral("A Paris le 27 février la nuit dure 13 heures 10 minutes")
                           << QStringLiteral("c'est l'été. On y reviendra.");
        QTest::addRow("1") << 1 << QStringLiteral("A Paris le 25 mai la nuit dure 8 heures 24 minutes")
                           << QStringLiteral("c'est presque l'hiver. On y reviendra.");
        QTest::addRow("2") << 2 << QStringLiteral("A Paris le 14 juillet la nuit dure 8 heures 14 minutes")
                           << QStringLiteral("c'est l'hiver. On y reviendra.");
    }
    void tirageSetsParisAndTheSouthernSeason()
    {
        QFETCH(int, tirage);
        QFETCH(QString, paris);
        QFETCH(QString, season);
        QVERIFY(openJour1(tirage));
        // Every answer is wrong here on purpose: the season appears just in the feedback on a
        // wrong Oran, and the run of ten false flags below shows that wrong answers set nothing.
        answerJour1(1, 0, 1, 0);
        TFormJour1* p = FormJour1;
        QCOMPARE(p->Memo4->line(0), paris);
        QCOMPARE(p->Memo4->line(1),
            QStringLiteral("En est-il de même, à quelques minutes près, à Vienne et à Montréal qui ont presque la même "
                           "latitude que Paris ?"));
        QCOMPARE(p->Memo6->line(0), Quatrieme + season);
        QCOMPARE(reponses(0, 9), Flags(10, false));
    }

    void page1IsAnsweredFromTheKeyboard()
    {
        QVERIFY(openJour1());
        TFormJour1* p = FormJour1;
        // Space answers "oui" on the focused first item; the right arrow moves to "non" and Space
        // answers it.
        QVERIFY(PressKey(p, Qt::Key_Space));
        QCOMPARE(p->RadioGroup1->itemIndex(), 0);
        QCOMPARE(p->focusedControl(), p->RadioGroup2);
        QVERIFY(PressKey(p, Qt::Key_Right));
        QVERIFY(PressKey(p, Qt::Key_Space));
        QCOMPARE(p->RadioGroup2->itemIndex(), 1);
        QCOMPARE(p->Memo3->line(0), QStringLiteral("C'est exact."));
        QVERIFY(PressKey(p, Qt::Key_Space));
        QVERIFY(PressKey(p, Qt::Key_Right));
        QVERIFY(PressKey(p, Qt::Key_Space));
        QCOMPARE(reponses(0, 2), (Flags { true, true, true }));
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        // Return acts on the focused button, so the pupil can leave the page without the mouse.
        // This works just because the last answer put the focus on SUIVANT.
        QVERIFY(PressKey(p, Qt::Key_Return));
        QCOMPARE(ShownPage(), FormJour2);
    }

    void comingBackToPage1AsksAgainButKeepsTheAnswers()
    {
        QVERIFY(openJour2());
        QCOMPARE(reponses(0, 2), (Flags { true, true, true }));
        // Going back with PRECEDENT does not pass through the menu, so Reponses is left alone
        // while the page itself is reset.
        FormJour2->ButtonPreced->press();
        TFormJour1* p = FormJour1;
        QCOMPARE(ShownPage(), p);
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->RadioGroup1->Enabled());
        QVERIFY(!p->RadioGroup2->Enabled());
        for (TRadioGroup* g : { p->RadioGroup1, p->RadioGroup2, p->RadioGroup3, p->RadioGroup4 })
            QCOMPARE(g->itemIndex(), -1);
        QVERIFY(!p->RadioGroup3->Visible() && !p->RadioGroup4->Visible() && !p->Label4->Visible());
        QVERIFY(!p->Memo3->Visible() && !p->Memo6->Visible());
        QCOMPARE(p->Memo6->lines(), (QStringList { QString(), QString() }));
        // Wrong answers this time do not take back what the first visit kept.
        answerJour1(1, 0, 1, 0);
        // Entries 0 to 2 are set by a right answer and not cleared by a wrong one. The boxes of
        // page 2 behave otherwise: there OK writes its entries both ways.
        QCOMPARE(reponses(0, 2), (Flags { true, true, true }));
        // Forward again: Retour is cleared, so page 2 offers PRECEDENT once more.
        p->ButtonSuite->press();
        QVERIFY(FormJour2->ButtonPreced->Enabled());
    }

    void theMenuRenewsTheAnswers()
    {
        QVERIFY(openJour2());
        FormJour2->BitBtn1->press();
        FormJour2->RadioGroup1->choose(2);
        FormJour2->RadioGroup1->choose(1);
        // Entries 0 to 2 come from page 1. OK with nothing ticked gives true for entry 3, since
        // leaving the false affirmation 1 unticked is right, and false for 4 to 6. The choices 2
        // and then 1 are the right definitions and set 7 and 8.
        QCOMPARE(reponses(0, 8), (Flags { true, true, true, true, false, false, false, true, true }));
        FormJour2->ButtonMenu->press();
        // Checked while the menu is still shown, before page 1 is opened again: the clearing
        // belongs to the return to the menu and does not wait for the next start of the module.
        QCOMPARE(reponses(0, 9), Flags(10, false));
        FormMenu->Button2->press();
        QCOMPARE(ShownPage(), FormJour1);
        QVERIFY(FormJour1->RadioGroup1->Enabled());
        QCOMPARE(FormJour1->RadioGroup1->itemIndex(), -1);
        QVERIFY(!FormJour1->Memo3->Visible());
    }

    void tiragePicksTheDatesAndPoles_data()
    {
        QTest::addColumn<int>("tirage");
        QTest::addColumn<QStringList>("affirmations");
        // Variants 0 and 1 share these texts, and variant 2 swaps the dates and the poles. In both
        // sets affirmation 1 is false and 2 to 4 are true, so the verdict on the boxes does not
        // depend on Tirage.
        const QStringList a { QStringLiteral("1 - le 23 décembre au pôle sud le soleil n'est pas visible."),
            QStringLiteral("2 - le 23 décembre au pôle nord il n'y a pas de jour."),
            QStringLiteral("3 - le 21juin il n'y a pas de nuit au pôle nord."),
            QStringLiteral("4 - le 21juin à Quito, sur l'équateur, la nuit dure 12 heures.") };
        QTest::addRow("0") << 0 << a;
        QTest::addRow("1") << 1 << a;
        QTest::addRow("2") << 2
                           << QStringList { QStringLiteral("1 - le 21juin au pôle nord le soleil n'est pas visible."),
                                  QStringLiteral("2 - le 21juin au pôle sud il n'y a pas de jour."),
                                  QStringLiteral("3 - le 23 décembre il n'y a pas de nuit au pôle sud."),
                                  QStringLiteral("4 - le 23 décembre à Quito, sur l'équateur, la nuit dure 12 heures.") };
    }
    void tiragePicksTheDatesAndPoles()
    {
        QFETCH(int, tirage);
        QFETCH(QStringList, affirmations);
        QVERIFY(openJour2(tirage));
        TFormJour2* p = FormJour2;
        QCOMPARE(p->Memo1->lineCount(), 6);
        QCOMPARE(p->Memo1->lines().mid(1, 4), affirmations);
        QCOMPARE(p->Memo1->line(0), QStringLiteral("Voici maintenant quatre affirmations :"));
        QCOMPARE(p->Memo1->line(5), QStringLiteral("coche les numéros des affirmations exactes puis clique sur le bouton OK."));
    }

    void page2StartsWithTheAffirmationsOnly()
    {
        QVERIFY(openJour2());
        TFormJour2* p = FormJour2;
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        for (TCheckBox* c : { p->CheckBox1, p->CheckBox2, p->CheckBox3, p->CheckBox4 })
            QVERIFY(c->Enabled() && !c->checked());
        QVERIFY(p->BitBtn1->Enabled());
        QCOMPARE(p->BitBtn1->kind(), bkOK);
        // These controls must be disabled as well as hidden, so that neither a key nor a call to
        // choose() can answer the definitions before OK.
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->RadioGroup1, p->Memo3, p->Memo4 })
            QVERIFY(!c->Visible() && !c->Enabled());
        QCOMPARE(p->focusedControl(), p->CheckBox1);
    }

    // N in the row names counts the boxes in the right state: box 1 unticked, boxes 2, 3 and 4
    // ticked. With nothing ticked, box 1 alone is right and N = 1. With 1, 2 and 3 ticked, boxes 2
    // and 3 are right and N = 2. Rows with the same N can need different texts, as the verdict
    // also depends on whether box 1 was ticked.
    void okGivesTheVerdictOnTheAffirmations_data()
    {
        QTest::addColumn<Flags>("boxes");
        QTest::addColumn<QString>("verdict");
        const QString fausse = QStringLiteral("L'affirmation 1 est fausse. ");
        const QString deux = QStringLiteral("tu as oublié les deux affirmations exactes N° ");
        const QString une = QStringLiteral("Tu as oublié l'affirmation exacte N° ");
        QTest::addRow("only 1 ticked: N = 0")
            << Flags { true, false, false, false }
            << QStringLiteral("Réfléchis, tu as tout faux ! Seule la première affirmation est fausse.");
        QTest::addRow("nothing ticked: N = 1") << Flags { false, false, false, false }
                                               << QStringLiteral("Seule la première affirmation est fausse.");
        QTest::addRow("1 and 4: N = 1") << Flags { true, false, false, true } << fausse + deux + QStringLiteral("2 et 3.");
        QTest::addRow("only 3: N = 2") << Flags { false, false, true, false } << deux + QStringLiteral("2 et 4.");
        QTest::addRow("only 2: N = 2") << Flags { false, true, false, false } << deux + QStringLiteral("3 et 4.");
        QTest::addRow("1, 2 and 3: N = 2") << Flags { true, true, true, false } << fausse + une + QStringLiteral("4.");
        QTest::addRow("2 and 4: N = 3") << Flags { false, true, false, true } << une + QStringLiteral("3.");
        QTest::addRow("3 and 4: N = 3") << Flags { false, false, true, true } << une + QStringLiteral("2.");
        QTest::addRow("all four: N = 3") << Flags { true, true, true, true } << fausse;
        QTest::addRow("2, 3 and 4: N = 4") << Flags { false, true, true, true } << QStringLiteral("Très bien.");
    }
    void okGivesTheVerdictOnTheAffirmations()
    {
        QFETCH(Flags, boxes);
        QFETCH(QString, verdict);
        QVERIFY(openJour2());
        TFormJour2* p = FormJour2;
        tick(boxes);
        p->BitBtn1->press();
        QCOMPARE(p->Memo2->line(0), verdict);
        QCOMPARE(p->Memo2->line(1), QString());
        QCOMPARE(p->Memo2->line(2),
            QStringLiteral("Autre question : parmi les noms suivants, clique celui qui correspond à la définition suivante :"));
        // The first flag is inverted because affirmation 1 is false: ticking it is the mistake.
        // Boxes { true, false, false, true } must therefore be kept as { false, false, false, true
        // }.
        QCOMPARE(reponses(3, 6), (Flags { !boxes[0], boxes[1], boxes[2], boxes[3] }));
        for (TCheckBox* c : { p->CheckBox1, p->CheckBox2, p->CheckBox3, p->CheckBox4 })
            QVERIFY(!c->Enabled());
        QVERIFY(!p->BitBtn1->Enabled());
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->RadioGroup1, p->Memo3 })
            QVERIFY(c->Visible() && c->Enabled());
        QVERIFY(!p->Memo4->Visible());
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->ButtonSuite->Enabled());
    }

    // The same five items serve two questions: item 2, the tropic, answers the first definition
    // and item 1, the polar circle, the second. The choice "polar circle twice" is thus wrong and
    // then right, which shows that the page judges by the question being asked and not by the item
    // alone.
    void oneGroupAnswersBothDefinitions_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("tropic");
        QTest::addColumn<QString>("polar");
        const QString tropique = QStringLiteral("NON, c'est d'un tropique qu'il s'agit.");
        const QString polaire = QStringLiteral("NON, c'est d'un cercle polaire qu'il s'agit.");
        QTest::addRow("both right") << 2 << 1 << QStringLiteral("OUI") << QStringLiteral("C'est juste");
        QTest::addRow("polar circle twice") << 1 << 1 << tropique << QStringLiteral("C'est juste");
        QTest::addRow("tropic twice") << 2 << 2 << QStringLiteral("OUI") << polaire;
        QTest::addRow("equator, then Greenwich") << 3 << 4 << tropique << polaire;
        QTest::addRow("ecliptic twice") << 0 << 0 << tropique << polaire;
    }
    void oneGroupAnswersBothDefinitions()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, tropic);
        QFETCH(QString, polar);
        QVERIFY(openJour2());
        TFormJour2* p = FormJour2;
        // The boxes are left unticked because their verdict plays no part here. OK still has to be
        // pressed, since it opens the group used for the definitions.
        p->BitBtn1->press();
        p->RadioGroup1->choose(first);
        QCOMPARE(p->Memo3->line(3), tropic);
        QCOMPARE(Shared().Reponses[rTropique], first == 2);
        // The group is ready for the second definition: open, nothing chosen.
        QVERIFY(p->RadioGroup1->Enabled());
        // Emptying the choice matters: a pupil may need the same item twice, and an item still
        // marked as chosen could not be told from a second answer.
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QVERIFY(p->Memo4->Visible() && p->Memo4->Enabled());
        QCOMPARE(p->Memo4->line(4), QString());
        QVERIFY(!p->ButtonSuite->Enabled());
        p->RadioGroup1->choose(second);
        QCOMPARE(p->Memo4->line(4), polar);
        QCOMPARE(p->Memo3->line(3), tropic);
        QCOMPARE(Shared().Reponses[rCerclePolaire], second == 1);
        QVERIFY(!p->RadioGroup1->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        QVERIFY(p->ButtonAide->Enabled());
        // A third click is not taken.
        p->RadioGroup1->choose((second + 1) % 5);
        QCOMPARE(p->RadioGroup1->itemIndex(), second);
        QCOMPARE(p->Memo4->line(4), polar);
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormJour3);
    }

    void page2IsAnsweredFromTheKeyboard()
    {
        QVERIFY(openJour2());
        TFormJour2* p = FormJour2;
        // Tab goes from box to box, Space ticks; then on to OK.
        QVERIFY(PressKey(p, Qt::Key_Tab));
        QVERIFY(PressKey(p, Qt::Key_Space));
        QVERIFY(PressKey(p, Qt::Key_Tab));
        QVERIFY(PressKey(p, Qt::Key_Space));
        QVERIFY(PressKey(p, Qt::Key_Tab));
        QVERIFY(PressKey(p, Qt::Key_Space));
        QVERIFY(PressKey(p, Qt::Key_Tab));
        QCOMPARE(p->focusedControl(), p->BitBtn1);
        QVERIFY(PressKey(p, Qt::Key_Space));
        QCOMPARE(p->Memo2->line(0), QStringLiteral("Très bien."));
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(PressKey(p, Qt::Key_Right));
        QVERIFY(PressKey(p, Qt::Key_Space));
        QCOMPARE(p->Memo3->line(3), QStringLiteral("NON, c'est d'un tropique qu'il s'agit."));
        // The highlighted item goes on from where the first answer left it. Were it back on the
        // first item, the same two keys would pick item 1 again, which is the right answer to this
        // definition and not the wrong one expected below.
        QVERIFY(PressKey(p, Qt::Key_Right));
        QVERIFY(PressKey(p, Qt::Key_Space));
        QCOMPARE(p->Memo4->line(4), QStringLiteral("NON, c'est d'un cercle polaire qu'il s'agit."));
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
    }

    void comingBackToPage2RewritesTheAffirmations()
    {
        QVERIFY(openJour2());
        TFormJour2* p = FormJour2;
        tick({ false, true, true, true });
        p->BitBtn1->press();
        p->RadioGroup1->choose(2);
        p->RadioGroup1->choose(1);
        QCOMPARE(reponses(3, 8), (Flags { true, true, true, true, true, true }));
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormJour3);
        FormJour3->ButtonPreced->press();
        QCOMPARE(ShownPage(), p);

        // On a return from a later page PRECEDENT is closed, so the pupil cannot go back page
        // after page. It opens again when the page is reached going forward.
        QVERIFY(!p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        for (TCheckBox* c : { p->CheckBox1, p->CheckBox2, p->CheckBox3, p->CheckBox4 })
            QVERIFY(c->Enabled() && !c->checked());
        QVERIFY(p->BitBtn1->Enabled());
        QVERIFY(!p->Memo2->Visible() && !p->Memo3->Visible() && !p->Memo4->Visible() && !p->RadioGroup1->Visible());
        QCOMPARE(p->Memo2->line(0), QString());
        QCOMPARE(p->Memo3->line(3), QString());
        QCOMPARE(p->Memo4->line(4), QString());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);

        // OK rewrites entries 3 to 6 from True back to False; the definitions only set 7 and 8.
        tick({ true, false, false, false });
        p->BitBtn1->press();
        QCOMPARE(reponses(3, 6), (Flags { false, false, false, false }));
        p->RadioGroup1->choose(0);
        QCOMPARE(p->Memo3->line(3), QStringLiteral("NON, c'est d'un tropique qu'il s'agit."));
        p->RadioGroup1->choose(0);
        // Both choices of item 0 are wrong, yet 7 and 8 stay true from the first visit. Code that
        // counts right answers must expect this mix of entries that follow the last visit and
        // entries that keep the best one.
        QCOMPARE(reponses(7, 8), (Flags { true, true }));
    }

    void helpLeavesPage2AsItStood()
    {
        QVERIFY(openJour2());
        TFormJour2* p = FormJour2;
        tick({ false, false, true, false });
        p->BitBtn1->press();
        p->ButtonAide->press();
        // Closing the help brings the page back without the reset that a return from page 3 makes.
        // The ticked box, the verdict and the open question must all survive.
        QVERIFY(CloseHelp());
        QCOMPARE(ShownPage(), p);
        QVERIFY(p->CheckBox3->checked() && !p->CheckBox3->Enabled());
        QCOMPARE(p->Memo2->line(0), QStringLiteral("tu as oublié les deux affirmations exactes N° 2 et 4."));
        QVERIFY(p->RadioGroup1->Enabled() && p->RadioGroup1->Visible());
    }

    void groupsAndBoxesAreNamedForScreenReaders()
    {
        // No page has to be opened first: the names are there from the start of the course,
        // whatever page an earlier test left shown.
        TFormJour1* p1 = FormJour1;
        QCOMPARE(p1->RadioGroup2->accessibleName(),
            QStringLiteral("La nuit est-elle plus longue en décembre qu'en juillet à Sidney ?"));
        for (TRadioGroup* g : { p1->RadioGroup1, p1->RadioGroup3, p1->RadioGroup4, FormJour2->RadioGroup1 })
            QVERIFY(!g->accessibleName().isEmpty());
        QCOMPARE(FormJour2->CheckBox4->accessibleName(), QStringLiteral("4 : affirmation 4 exacte"));
    }
};

QTEST_MAIN(TestJour12)
#include "test_jour12.moc"
