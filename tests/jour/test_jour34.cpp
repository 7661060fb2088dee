// Pages 3 and 4 of the day-and-night module as the pupil meets them: the seasons typed in
// order, the hot season and its reason, the count of right opening answers; then the Sun
// going round the ecliptic, the equinox points named and the spring equinox picked.

#include "forms/Application.h"
#include "jour/Sphere.h"
#include "jour/UnitJour1.h"
#include "jour/UnitJour3.h"
#include "jour/UnitJour4.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"

#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QString Warning
    = QStringLiteral("Tu as fait plusieurs erreurs. Je te CONSEILLE FORTEMENT de poursuivre ce module");
// Kept apart from the explanation that follows it, because a pupil who names the points correctly
// gets the explanation without this sentence.
const QString Equinoxes = QStringLiteral("Les points A et C sont appelés les EQUINOXES.");
const QString Equateur = QStringLiteral(
    "Quand le soleil passe en A ou C, il est sur l'équateur. On va voir qu'alors en tout lieu sur terre le jour et la "
    "nuit durent chacun douze heures (équinoxe veut dire \"même nuit\").");

// Where the Sun stands after the given number of drawings since the page was shown.
QPoint sunAfter(int drawings) { return Sphere::GrandCercle(Sphere::Obliquite).Point(drawings * 0.05L); }

} // namespace

// The tests share one running course and its global pages, so each starts from the menu through
// openJour3 or openJour4, or walks there itself. Page 3 is judged by its texts, its open controls
// and the flags in Reponses. Page 4 is also judged by pixels of its canvas, and there the number
// of drawings is part of the state: each paint moves the Sun, so a test must know how many took
// place and flush pending ones before it reads a pixel.
class TestJour34 : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

    // Through the menu, whose show clears the remembered answers, to page 3 as SUIVANT of
    // page 2 would show it; then the given answers are taken as remembered.
    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openJour3(const QList<int>& rightAnswers = {})
    {
        // Arriving at the menu is not enough: a flag still true would be counted on page 3 and
        // shift the threshold of the warning. This also makes each call a check that the menu
        // clears the answers.
        if (!ToMenu() || std::any_of(Shared().Reponses.begin(), Shared().Reponses.end(), [](bool b) { return b; }))
            return false;
        // The flags are set after the menu has cleared them and before page 3 is shown. Their
        // indexes are positions in Reponses, so { 0, 1, 2 } stands for page 1 answered right.
        for (int i : rightAnswers)
            Shared().Reponses[size_t(i)] = true;
        return ShowForward(FormMenu, FormJour3);
    }

    // False as soon as something is not as it should be: the caller checks it.
    [[nodiscard]] bool openJour4()
    {
        if (!openJour3())
            return false;
        // The shortest way through page 3: the seasons, either answer to the first group, then
        // "non" to the second, which ends the page without asking for a typed reason.
        TypeAnswer(FormJour3->Edit1, QStringLiteral("printemps été automne hiver"));
        FormJour3->RadioGroup1->choose(0);
        FormJour3->RadioGroup2->choose(1);
        FormJour3->ButtonSuite->press();
        if (ShownPage() != FormJour4)
            return false;
        // Carries out the paint that showing the page left pending. This is the first drawing,
        // with the Sun on A. If it were still waiting, it would mix with the ticks that follow and
        // the positions from sunAfter would no longer fit.
        FormJour4->flushRepaint();
        return true;
    }

    // Page 3 up to its last question, the reason, asked.
    void askReason()
    {
        // The seasons are wrong on purpose. A right order and a right reason set the same entry,
        // rSaisons, so a test can credit the reason with it just because this answer left it
        // false.
        TypeAnswer(FormJour3->Edit1, QStringLiteral("hiver"));
        FormJour3->RadioGroup1->choose(1);
        FormJour3->RadioGroup2->choose(0);
    }

    void runAndStop(int ticks)
    {
        // Button2 starts the animation and Button1 stops it. The page must be fresh, since Button2
        // stays closed once used. After n ticks the Sun stands at sunAfter(n), and the last flush
        // makes the canvas show it.
        FormJour4->Button2->press();
        Fire(FormJour4->Timer1, ticks);
        FormJour4->Button1->press();
        FormJour4->flushRepaint();
    }

    // Reads the canvas as last drawn and does not force a paint, so call flushRepaint() first when
    // something may be waiting.
    TColor pixel4(QPoint p) const { return FormJour4->Canvas.Pixel(p.x(), p.y()); }

private slots:
    void initTestCase() { app = StartCourse(); }

    void seasonsAreAskedFirst()
    {
        QVERIFY(openJour3());
        TFormJour3* p = FormJour3;
        QCOMPARE(p->Memo1->lineCount(), 3);
        QVERIFY(p->Edit1->Visible() && p->Edit1->Enabled());
        QCOMPARE(p->focusedControl(), p->Edit1);
        // A typed answer is awaited: no help until it is given.
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        for (TControl* c : std::initializer_list<TControl*> { p->Memo2, p->RadioGroup1, p->Memo3, p->RadioGroup2, p->Label3,
                 p->Edit2, p->Label2, p->Memo4 })
            QVERIFY(!c->Visible());

        // Keys other than Enter only type.
        QTest::keyClicks(p->Edit1, QStringLiteral("hiver"));
        QCOMPARE(p->Edit1->text(), QStringLiteral("hiver"));
        QVERIFY(p->Edit1->Enabled());
        QVERIFY(!p->Memo2->Visible());
    }

    void seasons_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        const QString right = QStringLiteral("C'est juste, évidemment.");
        const QString fromSpring = QStringLiteral("la bonne réponse est : printemps, été, automne et hiver.");
        QTest::addRow("from spring") << QStringLiteral("printemps, été, automne, hiver") << right;
        // The seasons form a cycle, so a list may start with any of them: autumn, winter, spring,
        // summer is as right as the list from spring.
        QTest::addRow("from autumn") << QStringLiteral("automne hiver printemps été") << right;
        QTest::addRow("from winter, mixed case") << QStringLiteral("Hiver puis Printemps puis ETE puis AutoMne") << right;
        // The names are looked for inside the text and not as whole words: "eternel" contains
        // "ete" and passes for summer.
        QTest::addRow("summer inside a longer word") << QStringLiteral("printemps eternel automne hiver") << right;
        // When the four names are there but out of order, the correction starts from the season
        // the pupil named first, here winter. With fewer than four names it starts from spring, as
        // in the "one season" row, which typed winter as well.
        QTest::addRow("winter first, wrong order") << QStringLiteral("hiver automne été printemps")
                                                   << QStringLiteral("Les noms sont corrects mais l'ordre ne l'est pas : la bonne "
                                                                     "réponse est : hiver, printemps, été et automne.");
        QTest::addRow("summer first, wrong order") << QStringLiteral("été printemps automne hiver")
                                                   << QStringLiteral("Les noms sont corrects mais l'ordre ne l'est pas : la bonne "
                                                                     "réponse est : été, automne, hiver et printemps.");
        // Upper case is accepted for plain letters, as "ETE" shows above, but not for the accented
        // capital: "Été" is not recognised, so three names are counted and not four.
        QTest::addRow("capital accented summer") << QStringLiteral("printemps Été automne hiver")
                                                 << QStringLiteral("Tu n'as cité que 3 nom(s) correct(s), ") + fromSpring;
        QTest::addRow("one season") << QStringLiteral("l'hiver") << QStringLiteral("Tu n'as cité que 1 nom(s) correct(s), ") + fromSpring;
        QTest::addRow("nothing") << QString() << QStringLiteral("n'écris pas n'importe quoi ! ") + fromSpring;
        QTest::addRow("no season") << QStringLiteral("lundi mardi") << QStringLiteral("n'écris pas n'importe quoi ! ") + fromSpring;
    }
    void seasons()
    {
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QVERIFY(openJour3());
        TFormJour3* p = FormJour3;
        TypeAnswer(p->Edit1, typed);
        QCOMPARE(p->Memo2->line(0), verdict);
        QCOMPARE(p->Memo2->line(1), QString());
        QCOMPARE(p->Memo2->lineCount(), 7);
        // The expected flag is read off the expected verdict: just the texts that begin with
        // "C'est juste" stand for a right answer, so the table needs no extra column.
        QCOMPARE(Shared().Reponses[rSaisons], verdict.startsWith(QStringLiteral("C'est juste")));
        QVERIFY(!p->Edit1->Enabled());
        QCOMPARE(p->Edit1->text(), typed);
        QVERIFY(p->Memo2->Visible() && p->Memo2->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->RadioGroup1->Visible() && p->RadioGroup1->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->ButtonSuite->Enabled());
    }

    // Neither answer is treated as right or wrong. Both lead to the same question, and the first
    // words alone differ.
    void hotterBecauseLonger_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("start");
        QTest::addRow("oui") << 0 << QStringLiteral("En partie, mais il y a ");
        QTest::addRow("non") << 1 << QStringLiteral("Un peu quand même, mais il y a effectivement ");
    }
    // Page 3 opens one question at a time, so the seasons have to be typed before this group takes
    // a choice. One season is enough, because the page goes on after a wrong answer too.
    void hotterBecauseLonger()
    {
        QFETCH(int, choice);
        QFETCH(QString, start);
        QVERIFY(openJour3());
        TFormJour3* p = FormJour3;
        TypeAnswer(p->Edit1, QStringLiteral("printemps"));
        p->RadioGroup1->choose(choice);
        QCOMPARE(p->Memo3->line(0),
            start
                + QStringLiteral("une raison encore plus importante. Elle est aussi la cause de la brièveté des nuits. "
                                 "Peux-tu donner cette raison ?"));
        QVERIFY(!p->RadioGroup1->Enabled());
        QVERIFY(p->Memo3->Visible() && p->Memo3->Enabled());
        QVERIFY(p->RadioGroup2->Visible() && p->RadioGroup2->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup2);
        p->RadioGroup1->choose(1 - choice);
        QCOMPARE(p->RadioGroup1->itemIndex(), choice);
        QVERIFY(p->Memo3->line(0).startsWith(start));
    }

    void reason_data()
    {
        // Attempts and captions go in pairs: captions.at(i) is what must be shown after
        // attempts.at(i), so the two lists need the same length. "ended" says that the page is
        // over, "accepted" that the reason was right; two failed attempts give true and then
        // false.
        QTest::addColumn<QStringList>("attempts");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("ended");
        QTest::addColumn<bool>("accepted");
        const QString good = QStringLiteral("Bien, effectivement :");
        const QString precise = QStringLiteral("Essaie de préciser cette réponse");
        const QString round = QStringLiteral("Tu tournes en rond ! Recommence");
        const QString lost = QStringLiteral("Désolé, je ne comprends pas. Formule ta réponse d'une autre manière");
        QTest::addRow("higher") << QStringList { QStringLiteral("le soleil est plus haut") } << QStringList { good } << true << true;
        QTest::addRow("less inclined") << QStringList { QStringLiteral("ses rayons sont moins inclinés") } << QStringList { good }
                                       << true << true;
        QTest::addRow("less oblique") << QStringList { QStringLiteral("MOINS OBLIQUES") } << QStringList { good } << true << true;
        QTest::addRow("nearer") << QStringList { QStringLiteral("il est plus près") } << QStringList { precise } << false << false;
        QTest::addRow("further north") << QStringList { QStringLiteral("plus au nord") } << QStringList { precise } << false << false;
        QTest::addRow("hot again") << QStringList { QStringLiteral("parce qu'il fait chaud") } << QStringList { round } << false
                                   << false;
        QTest::addRow("summer again") << QStringList { QStringLiteral("c'est l'été") } << QStringList { round } << false << false;
        // "haut" is not enough without "plus": what counts is the comparison. In the same way
        // "moins" is needed with "inclinés" or "obliques".
        QTest::addRow("high without more") << QStringList { QStringLiteral("haut") } << QStringList { lost } << false << false;
        QTest::addRow("nothing") << QStringList { QString() } << QStringList { lost } << false << false;
        QTest::addRow("nearer, then higher") << QStringList { QStringLiteral("plus près"), QStringLiteral("plus haut") }
                                             << QStringList { precise, good } << true << true;
        // Two attempts are allowed. The second failure ends the page with an empty caption, even
        // for an answer that earned a hint the first time, so a pupil is not kept here for long.
        QTest::addRow("nearer, then wrong again") << QStringList { QStringLiteral("plus près"), QStringLiteral("plus près") }
                                                  << QStringList { precise, QString() } << true << false;
        QTest::addRow("nonsense twice") << QStringList { QStringLiteral("xyz"), QString() } << QStringList { lost, QString() }
                                        << true << false;
    }
    void reason()
    {
        QFETCH(QStringList, attempts);
        QFETCH(QStringList, captions);
        QFETCH(bool, ended);
        QFETCH(bool, accepted);
        QVERIFY(openJour3());
        TFormJour3* p = FormJour3;
        askReason();
        QVERIFY(p->Edit2->Visible() && p->Edit2->Enabled());
        QVERIFY(p->Label3->Visible());
        QVERIFY(!p->ButtonAide->Enabled());
        QCOMPARE(p->focusedControl(), p->Edit2);
        for (int i = 0; i < attempts.size(); ++i) {
            TypeAnswer(p->Edit2, attempts.at(i));
            QVERIFY(p->Label2->Visible());
            QCOMPARE(p->Label2->caption(), captions.at(i));
        }
        // The entry was false after askReason, so a true here comes from the typed reason. An
        // accepted reason thus makes up for seasons given in the wrong order or left out.
        QCOMPARE(Shared().Reponses[rSaisons], accepted);
        QCOMPARE(p->Memo4->Visible(), ended);
        QCOMPARE(p->ButtonSuite->Enabled(), ended);
        QCOMPARE(p->ButtonAide->Enabled(), ended);
        QCOMPARE(p->Edit2->Enabled(), !ended);
        // The group stays open after "oui", unlike the others on the page, so that a pupil who
        // finds no reason can still change to "non" and finish.
        QVERIFY(p->RadioGroup2->Enabled());
        if (ended) {
            QCOMPARE(p->focusedControl(), p->ButtonSuite);
            QCOMPARE(p->Memo4->line(0),
                QStringLiteral("La raison principale est qu'à cette saison le soleil est au plus haut dans le ciel. On y reviendra."));
        } else {
            // The second chance: the box is cleared and waits again.
            QCOMPARE(p->Edit2->text(), QString());
            QCOMPARE(p->focusedControl(), p->Edit2);
        }
    }

    void givingUpEndsThePage()
    {
        QVERIFY(openJour3());
        TFormJour3* p = FormJour3;
        TypeAnswer(p->Edit1, QStringLiteral("printemps"));
        p->RadioGroup1->choose(0);
        p->RadioGroup2->choose(1);
        // "non" means that no reason will be typed, so the box is not shown at all and the closing
        // text comes at once.
        QVERIFY(!p->Edit2->Visible());
        QVERIFY(p->Memo4->Visible() && p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);

        // Said "oui", then gave up with "non" while the box waited: the page ends all the same.
        QVERIFY(openJour3());
        askReason();
        p->RadioGroup2->choose(1);
        // The box must be closed when the pupil gives up, or it would go on waiting for an answer
        // on a page that has already ended. For the same reason AIDE, shut while typing is
        // awaited, comes back.
        QVERIFY(!p->Edit2->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Memo4->Visible() && p->ButtonSuite->Enabled());
        QVERIFY(p->RadioGroup2->Enabled());
    }

    void warningBelowEightRightAnswers_data()
    {
        QTest::addColumn<QList<int>>("remembered");
        QTest::addColumn<bool>("seasonsRight");
        QTest::addColumn<QString>("line2");
        QTest::addRow("none right") << QList<int> {} << false << Warning;
        QTest::addRow("seven right") << QList<int> { 0, 1, 2, 3, 4, 5, 6 } << false << Warning;
        QTest::addRow("eight right") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7 } << false << QString();
        // Seven remembered answers and the seasons in order make 7 + 1 = 8, just enough to avoid
        // the warning. The row leaves out entries 1 and 6, which shows that the number of right
        // answers counts and not which ones they are.
        QTest::addRow("seven and the seasons") << QList<int> { 0, 2, 3, 4, 5, 7, 8 } << true << QString();
        QTest::addRow("all right") << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8 } << true << QString();
    }
    void warningBelowEightRightAnswers()
    {
        QFETCH(QList<int>, remembered);
        QFETCH(bool, seasonsRight);
        QFETCH(QString, line2);
        QVERIFY(openJour3(remembered));
        TFormJour3* p = FormJour3;
        TypeAnswer(p->Edit1, seasonsRight ? QStringLiteral("été automne hiver printemps") : QStringLiteral("été"));
        p->RadioGroup1->choose(0);
        // "non" ends the page without a typed reason. A right reason would set rSaisons too and
        // add one to the count this test depends on.
        p->RadioGroup2->choose(1);
        QCOMPARE(p->Memo4->line(2), line2);
        QCOMPARE(p->Memo4->lineCount(), 4);
    }

    // A pupil warned on a first visit who comes back with enough right answers no longer reads
    // the old warning; one who comes back from the menu, where the answers start afresh, is
    // warned again.
    void warningFollowsTheAnswersOfEachVisit()
    {
        QVERIFY(openJour3());
        TFormJour3* p = FormJour3;
        askReason();
        // The accepted reason makes one right answer in all, well below eight, so the warning must
        // appear even after a good last answer.
        TypeAnswer(p->Edit2, QStringLiteral("plus haut"));
        QCOMPARE(p->Memo4->line(2), Warning);
        p->ButtonSuite->press();
        QCOMPARE(ShownPage(), FormJour4);

        // Stands for a pupil who now has enough right answers. PRECEDENT leads back without
        // passing through the menu, so these flags are still there when page 3 counts them.
        Shared().Reponses.fill(true);
        FormJour4->ButtonPreced->press();
        QCOMPARE(ShownPage(), p);
        QVERIFY(!p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        QVERIFY(!p->Memo4->Visible() && !p->Memo3->Visible() && !p->Memo2->Visible());
        QCOMPARE(p->Memo2->line(0), QString());
        QCOMPARE(p->Memo3->line(0), QString());
        QVERIFY(!p->Edit2->Visible());
        QCOMPARE(p->Edit2->text(), QString());
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->RadioGroup2->itemIndex(), -1);
        askReason();
        // The second chance is given again on a new visit.
        TypeAnswer(p->Edit2, QStringLiteral("plus près"));
        QCOMPARE(p->Label2->caption(), QStringLiteral("Essaie de préciser cette réponse"));
        TypeAnswer(p->Edit2, QStringLiteral("il est plus haut"));
        QCOMPARE(p->Memo4->line(2), QString());

        p->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
        QVERIFY(openJour3());
        QVERIFY(p->ButtonPreced->Enabled());
        // openJour3 came through the menu, so the filled flags are gone and the seasons are the
        // single right answer: 1 is below 8 and the warning returns.
        TypeAnswer(p->Edit1, QStringLiteral("printemps été automne hiver"));
        p->RadioGroup1->choose(0);
        p->RadioGroup2->choose(1);
        QCOMPARE(p->Memo4->line(2), Warning);
    }

    // From the menu through page 1, whose three right answers are remembered, with four more
    // taken as given on page 2: the seasons typed in order on page 3 make the eighth.
    void openingAnswersOfPage1AreCounted_data()
    {
        QTest::addColumn<QString>("seasons");
        QTest::addColumn<QString>("line2");
        QTest::addRow("eighth right answer") << QStringLiteral("printemps été automne hiver") << QString();
        QTest::addRow("seven right answers") << QStringLiteral("hiver") << Warning;
    }
    void openingAnswersOfPage1AreCounted()
    {
        QFETCH(QString, seasons);
        QFETCH(QString, line2);
        // Starts from whatever page the row or test before left shown, since the walk through page
        // 1 has to begin at the menu.
        GoToMenu(ShownPage());
        FormMenu->Button2->press();
        QCOMPARE(ShownPage(), FormJour1);
        FormJour1->RadioGroup1->choose(0);
        FormJour1->RadioGroup2->choose(1);
        FormJour1->RadioGroup3->choose(0);
        FormJour1->RadioGroup4->choose(1);
        // Page 1 gave entries 0, 1 and 2. These four bring the total to seven, one short of the
        // threshold, so that the seasons decide: 7 + 1 = 8 gives an empty line, 7 + 0 the warning.
        for (size_t i : { 4, 5, 6, 8 })
            Shared().Reponses[i] = true;
        GoForward(FormJour1, FormJour3);
        TypeAnswer(FormJour3->Edit1, seasons);
        FormJour3->RadioGroup1->choose(1);
        FormJour3->RadioGroup2->choose(1);
        QCOMPARE(FormJour3->Memo4->line(2), line2);
    }

    void page4StartsWithTheSunOnA()
    {
        QVERIFY(openJour4());
        TFormJour4* p = FormJour4;
        QVERIFY(p->Button2->Enabled() && p->Button2->Visible());
        QCOMPARE(p->focusedControl(), p->Button2);
        QVERIFY(p->Label9->Visible());
        QCOMPARE(p->Label9->caption(), QStringLiteral("Clique sur Début"));
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(!p->Timer1->Enabled());
        QCOMPARE(p->Timer1->interval(), 50);
        for (TControl* c : std::initializer_list<TControl*> { p->Memo1, p->Button1, p->Label2, p->Label3, p->Label4, p->Label5,
                 p->Label6, p->Label7, p->Memo2, p->RadioGroup1, p->Label8, p->Edit1, p->Memo3, p->Memo4, p->RadioGroup2 })
            QVERIFY(!c->Visible());
        QCOMPARE(p->Memo1->lineCount(), 14);
        QCOMPARE(p->Memo2->line(2), QStringLiteral("Les points A et C portent un même nom : le connais-tu ?"));
        QCOMPARE(p->Label8->caption(), QStringLiteral("Ta réponse  :"));

        // The Sun covers the point A; the three other points, the Earth and the sphere show.
        QCOMPARE(pixel4({ 215, 249 }), clYellow);
        // Four pixels beside the centre are yellow too, so this is the disc of the Sun and not the
        // dot of A, which is black once the Sun has moved away.
        QCOMPARE(pixel4({ 219, 249 }), clYellow);
        // The four points lie in opposite pairs around the Earth: their coordinates add up to 379
        // on both axes. A at (215, 249) faces (164, 130), and (327, 130) faces (52, 249).
        for (QPoint dot : { QPoint(327, 130), QPoint(164, 130), QPoint(52, 249) })
            QCOMPARE(pixel4(dot), clBlack);
        QCOMPARE(pixel4({ 190, 190 }), clBlue);
        QCOMPARE(pixel4({ 190, 40 }), clRed);
        QCOMPARE(pixel4({ 190, 369 }), clRed);
        QCOMPARE(pixel4({ 10, 10 }), clAqua);
    }

    // Each drawing moves the Sun 0.05 rad on: the show's paint drew it at A, and each tick
    // draws it one step further. Closing the help repaints nothing, so it does not move.
    void sunMovesOneStepPerDrawing()
    {
        QVERIFY(openJour4());
        TFormJour4* p = FormJour4;
        p->Button2->press();
        QVERIFY(p->Timer1->Enabled());
        QVERIFY(!p->Button2->Enabled());
        QVERIFY(p->Button1->Visible() && p->Button1->Enabled());
        QCOMPARE(p->focusedControl(), p->Button1);
        QVERIFY(!p->Label9->Visible());
        QVERIFY(p->Memo1->Visible() && p->Memo1->Enabled());
        QVERIFY(!p->ButtonAide->Enabled());
        // AIDE is closed while the animation runs, and pressing a closed button must do nothing:
        // the help form stays hidden.
        p->ButtonAide->press();
        QVERIFY(!FormAide->Visible());

        p->Timer1->fire();
        p->Timer1->fire();
        p->flushRepaint();
        // After two ticks the Sun stands where the ecliptic's first segment ends.
        QCOMPARE(sunAfter(2), QPoint(229, 242));
        QCOMPARE(pixel4({ 229, 242 }), clYellow);
        QCOMPARE(pixel4({ 215, 249 }), clBlack);
        Fire(p->Timer1, 10);
        p->Button1->press();
        p->flushRepaint();
        // Two ticks by hand and ten from Fire make twelve, so the Sun stands at 12 * 0.05 = 0.6
        // rad.
        const QPoint stopped = sunAfter(12);
        QCOMPARE(pixel4(stopped), clYellow);

        // The count is taken after the flush, so that no waiting paint from the stop is added to
        // it. An unchanged count after the help has closed proves that the Sun was not moved by a
        // hidden repaint.
        const int repaints = p->repaintCount();
        QVERIFY(p->ButtonAide->Enabled());
        p->ButtonAide->press();
        QVERIFY(CloseHelp());
        p->flushRepaint();
        QCOMPARE(p->repaintCount(), repaints);
        QCOMPARE(pixel4(stopped), clYellow);

        // A repaint while stopped draws the picture again, and the Sun moves on.
        p->invalidateAll();
        p->flushRepaint();
        QCOMPARE(p->repaintCount(), repaints + 1);
        const QPoint next = sunAfter(13);
        QCOMPARE(pixel4(next), clYellow);
        // The point tested lies one step behind the place where the Sun had stopped: stopped minus
        // the last move. It must not be yellow, or the old discs would be left as a trail. The
        // stopping place itself would be a poor test, since the disc may still reach it after so
        // short a step.
        QVERIFY(pixel4(stopped - (next - stopped)) != clYellow);
    }

    void stopLabelsThePoints()
    {
        QVERIFY(openJour4());
        TFormJour4* p = FormJour4;
        runAndStop(5);
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(!p->Button1->Enabled() && p->Button1->Visible());
        // Button2 stays closed after the stop, so the animation runs once per visit. The questions
        // that follow refer to the labelled picture, which must not move again under them.
        QVERIFY(!p->Button2->Enabled());
        for (TLabel* l : { p->Label2, p->Label3, p->Label4, p->Label5, p->Label6, p->Label7 })
            QVERIFY(l->Visible());
        QVERIFY(p->Memo2->Visible() && p->Memo2->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->RadioGroup1->Visible() && p->RadioGroup1->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup1);
        QVERIFY(!p->ButtonSuite->Enabled());
    }

    void nameOfAAndC_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("feedback");
        // Item 1 says that the pupil does not know the name. The page then gives it without
        // judging, so neither "Faux." nor any praise comes first.
        QTest::addRow("does not know") << 1 << QString() << Equinoxes + Equateur;
        QTest::addRow("équinoxe") << 0 << QStringLiteral("équinoxe") << QStringLiteral("C'est très bien. ") + Equateur;
        QTest::addRow("les equinoxes") << 0 << QStringLiteral("les Equinoxes") << QStringLiteral("C'est très bien. ") + Equateur;
        // Solstice has its own reply because it is the likely mix-up; other wrong words get
        // "Faux." and the same explanation.
        QTest::addRow("solstice") << 0 << QStringLiteral("solstice")
                                  << QStringLiteral("Tu confonds ! ") + Equinoxes + Equateur;
        // Small letters with or without the accent are accepted, and so is a plain capital E, but
        // the accented capital is not matched, as with the seasons on page 3. An empty answer is
        // also judged wrong and still moves the page on.
        QTest::addRow("capital accented") << 0 << QStringLiteral("ÉQUINOXE") << QStringLiteral("Faux. ") + Equinoxes + Equateur;
        QTest::addRow("nothing") << 0 << QString() << QStringLiteral("Faux. ") + Equinoxes + Equateur;
    }
    void nameOfAAndC()
    {
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(QString, feedback);
        QVERIFY(openJour4());
        TFormJour4* p = FormJour4;
        runAndStop(3);
        p->RadioGroup1->choose(choice);
        QVERIFY(!p->RadioGroup1->Enabled());
        if (choice == 0) {
            QVERIFY(p->Edit1->Visible() && p->Edit1->Enabled());
            QVERIFY(p->Label8->Visible());
            // AIDE is shut while a typed answer is awaited and comes back once it is given. The
            // branch for "does not know" never opens the box.
            QVERIFY(!p->ButtonAide->Enabled());
            QCOMPARE(p->focusedControl(), p->Edit1);
            QVERIFY(!p->Memo3->Visible());
            TypeAnswer(p->Edit1, typed);
            QVERIFY(!p->Edit1->Enabled());
        } else {
            QVERIFY(!p->Edit1->Visible());
        }
        // Both ways meet here: known or not, the name is followed by the explanation and the last
        // question, so the controls below must be in the same state.
        QCOMPARE(p->Memo3->line(0), feedback);
        QVERIFY(p->Memo3->Visible() && p->Memo4->Visible());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->RadioGroup2->Visible() && p->RadioGroup2->Enabled());
        QCOMPARE(p->focusedControl(), p->RadioGroup2);
        QVERIFY(!p->ButtonSuite->Enabled());
    }

    void springEquinox_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("feedback");
        QTest::addRow("A") << 0 << QStringLiteral("C'est juste");
        QTest::addRow("C") << 1 << QStringLiteral("Réponse fausse ! Tu n'as pas regardé dans quel sens tourne le soleil.");
    }
    void springEquinox()
    {
        QFETCH(int, choice);
        QFETCH(QString, feedback);
        QVERIFY(openJour4());
        TFormJour4* p = FormJour4;
        runAndStop(1);
        // "non" is the quick way to the last question, as it needs no typed answer. The name of
        // the points does not affect what is tested here.
        p->RadioGroup1->choose(1);
        QCOMPARE(p->Memo4->line(0),
            QStringLiteral("Le soleil entre dans l'hémisphère nord à l'équinoxe de printemps. Cet équinoxe est-il A ou C ?"));
        p->RadioGroup2->choose(choice);
        QCOMPARE(p->Memo4->line(1), feedback);
        QVERIFY(!p->RadioGroup2->Enabled());
        QVERIFY(p->ButtonSuite->Enabled());
        QCOMPARE(p->focusedControl(), p->ButtonSuite);
        // The group closed with the first answer, so trying the other item must not turn a wrong
        // verdict into a right one, or the reverse.
        p->RadioGroup2->choose(1 - choice);
        QCOMPARE(p->Memo4->line(1), feedback);
    }

    // Leaving in the middle of the animation leaves the timer ticking on the hidden page; the
    // next visit stops it and starts again from A, with AIDE back.
    void leavingDuringTheAnimation()
    {
        QVERIFY(openJour4());
        TFormJour4* p = FormJour4;
        p->Button2->press();
        p->Timer1->fire();
        p->ButtonMenu->press();
        QCOMPARE(ShownPage(), FormMenu);
        QVERIFY(p->Timer1->Enabled());
        // These ticks reach the page while it is hidden. They must neither fail nor shift the
        // starting point of the next visit, which is checked on the pixel of A below.
        Fire(p->Timer1, 5);

        QVERIFY(openJour4());
        QVERIFY(!p->Timer1->Enabled());
        QVERIFY(p->ButtonAide->Enabled());
        QVERIFY(p->Button2->Enabled());
        QCOMPARE(p->focusedControl(), p->Button2);
        QVERIFY(!p->Button1->Visible());
        QVERIFY(!p->Memo1->Visible());
        QCOMPARE(pixel4({ 215, 249 }), clYellow);
        p->Button2->press();
        p->Timer1->fire();
        p->flushRepaint();
        // One tick after the restart puts the Sun at the first step. If the drawings of the
        // interrupted visit were still counted, it would be further along the ecliptic.
        QCOMPARE(pixel4(sunAfter(1)), clYellow);
    }

    void backAndForthShowsPage4Afresh()
    {
        QVERIFY(openJour4());
        TFormJour4* p = FormJour4;
        runAndStop(2);
        p->RadioGroup1->choose(0);
        TypeAnswer(p->Edit1, QStringLiteral("solstice"));
        p->RadioGroup2->choose(0);
        p->ButtonPreced->press();
        QCOMPARE(ShownPage(), FormJour3);
        QVERIFY(!FormJour3->ButtonPreced->Enabled());
        // Page 3 was reset on the way back, so its questions have to be answered again before
        // SUIVANT opens.
        TypeAnswer(FormJour3->Edit1, QStringLiteral("hiver"));
        FormJour3->RadioGroup1->choose(0);
        FormJour3->RadioGroup2->choose(1);
        FormJour3->ButtonSuite->press();
        QCOMPARE(ShownPage(), p);
        // This visit does not come through openJour4, so the first paint has to be carried out
        // here before the Sun can be looked for on A.
        p->flushRepaint();
        QVERIFY(p->ButtonPreced->Enabled());
        QVERIFY(!p->ButtonSuite->Enabled());
        QVERIFY(p->Button2->Enabled());
        // Everything the first visit chose or typed must be gone: an index left over would show a
        // question as already answered, and an old text would appear as soon as its memo is made
        // visible again.
        QCOMPARE(p->RadioGroup1->itemIndex(), -1);
        QCOMPARE(p->RadioGroup2->itemIndex(), -1);
        QCOMPARE(p->Edit1->text(), QString());
        QCOMPARE(p->Memo3->line(0), QString());
        QCOMPARE(p->Memo4->line(1), QString());
        for (TControl* c : std::initializer_list<TControl*> { p->Label2, p->Label4, p->Memo2, p->RadioGroup1, p->Edit1, p->Label8,
                 p->Memo3, p->Memo4, p->RadioGroup2 })
            QVERIFY(!c->Visible());
        QCOMPARE(pixel4({ 215, 249 }), clYellow);
    }
};

QTEST_MAIN(TestJour34)
#include "test_jour34.moc"
