// Every list of choices of the course can be answered from the keyboard with any of its items:
// the arrows bring the focus onto the item without choosing, Space chooses it, and the page
// takes that item's branch.

#include "forms/Application.h"
#include "jour/UnitJour1.h"
#include "jour/UnitJour2.h"
#include "jour/UnitJour3.h"
#include "jour/UnitJour4.h"
#include "jour/UnitJour8.h"
#include "jour/UnitJour9.h"
#include "lune/UnitLune1.h"
#include "lune/UnitLune3.h"
#include "lune/UnitLune4.h"
#include "lune/UnitLune5.h"
#include "lune/UnitLune6.h"
#include "lune/UnitLune7.h"
#include "planetes/UnitPlan4.h"
#include "planetes/UnitPlan6.h"
#include "shell/Course.h"
#include "soleil/UnitSol2.h"
#include "soleil/UnitSol4.h"
#include "soleil/UnitSol5.h"
#include "soleil/UnitSol6.h"
#include "soleil/UnitSol7.h"
#include "soleil/UnitSol8.h"
#include "tests/support/CourseSupport.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// For a branch that writes no text: the controls among these that are shown, by name, the
// disabled ones marked so.
QString shownOf(std::initializer_list<std::pair<const char*, TControl*>> controls)
{
    // Names are joined in the order given, hidden controls leaving no trace: with Memo4 and
    // Button2 shown and RadioGroup2 hidden the result is "Memo4 Button2". A shown but disabled one
    // reads "Button2 (disabled)", so an expected text also fixes the enabled state.
    QStringList shown;
    for (const auto& [name, control] : controls) {
        if (control->Visible())
            shown << QString::fromLatin1(name) + (control->Enabled() ? QString() : QStringLiteral(" (disabled)"));
    }
    return shown.join(QLatin1Char(' '));
}

// The steps that bring a page to one of its questions, each from the one before, as the
// module suites take them. False as soon as a page does not show as it should.

bool sol4Time()
{
    if (!OpenFromMenu(FormSol4))
        return false;
    FormSol4->ButtonSuite1->press();
    // The timers are run in the order 1, 4, 3, 5, 2, which is not that of their numbers; keep it
    // when adding one.
    for (TTimer* t : { FormSol4->Timer1, FormSol4->Timer4, FormSol4->Timer3, FormSol4->Timer5, FormSol4->Timer2 })
        RunToEnd(t);
    // True only says that the steps were taken. That the question is now shown and enabled is
    // checked by the test itself, once reach() returns.
    return true;
}

// Common start of both questions of this page: the second one's reach() goes on from here instead
// of repeating the steps.
bool sol7Circle()
{
    if (!OpenFromMenu(FormSol7))
        return false;
    FormSol7->ButtonSuite1->press();
    RunToEnd(FormSol7->Timer1);
    return true;
}

// Answers the first question with item 0, which the table pairs with item 1 of the second group to
// get "C'est exact."
bool jour1Sidney()
{
    if (!OpenFromMenu(FormJour1))
        return false;
    FormJour1->RadioGroup1->choose(0);
    return true;
}

bool jour1Vienne()
{
    // The helpers of a page build on each other, so a failure to open it travels up as false
    // before a control is touched.
    if (!jour1Sidney())
        return false;
    FormJour1->RadioGroup2->choose(1);
    return true;
}

bool jour2FirstDefinition()
{
    if (!OpenFromMenu(FormJour2))
        return false;
    // The first definition is asked only after this button; the second one comes from answering
    // the first in the same group.
    FormJour2->BitBtn1->press();
    return true;
}

bool jour3Hotter()
{
    if (!OpenFromMenu(FormJour3))
        return false;
    // This question is answered by typing, so the text takes the place of a choose() call before
    // the first group.
    TypeAnswer(FormJour3->Edit1, QStringLiteral("printemps"));
    return true;
}

bool jour4Names()
{
    if (!OpenFromMenu(FormJour4))
        return false;
    // Button2 comes before Button1: the two presses are successive steps of the page and cannot be
    // swapped.
    FormJour4->Button2->press();
    FormJour4->Button1->press();
    return true;
}

// Page 9 of Jour et nuit draws its zenith at random: it is shown again until the zenith falls
// in the tropical zone, where the Sun passes overhead and sets every day.
bool jour9Zenith()
{
    // Opening the page again is what makes a new draw. The limit of 100 turns a zone that never
    // comes up into a failed test instead of an endless loop.
    for (int tries = 0; tries < 100; ++tries) {
        if (!OpenFromMenu(FormJour9))
            return false;
        // LabelZ2 being shown is the sign that the draw fell in the wanted zone, so the function
        // returns with the page still open on that draw.
        if (FormJour9->LabelZ2->Visible())
            return true;
    }
    // After 100 draws outside the zone the caller gets false, and the row fails on its QVERIFY of
    // reach().
    return false;
}

bool jour9NoSunset()
{
    if (!jour9Zenith())
        return false;
    // The answer has to fit the zone that jour9Zenith() waited for; with another zenith the same
    // item could get another verdict and the next question might not follow.
    FormJour9->RadioGroup1->choose(0);
    return true;
}

bool lune3Name()
{
    if (!OpenFromMenu(FormLune3))
        return false;
    // Used only to get past this question. The table's own row for it chooses item 3 from the
    // keyboard.
    FormLune3->RadioGroup1->choose(2);
    return true;
}

bool lune3Seen()
{
    if (!lune3Name())
        return false;
    // The same item as the table's row for this group, whose expected verdict is "OUI".
    FormLune3->RadioGroup2->choose(2);
    return true;
}

bool lune4EveryFullMoon()
{
    if (!OpenFromMenu(FormLune4))
        return false;
    FormLune4->Button2->press();
    // The first animation is run to its end before Button1 is pressed, and the second before the
    // question is looked for: each press belongs to the state the timer before it leaves.
    RunToEnd(FormLune4->Timer1);
    FormLune4->Button1->press();
    RunToEnd(FormLune4->Timer2);
    return true;
}

bool lune4SunSeen()
{
    if (!lune4EveryFullMoon())
        return false;
    // Item 1 again, as in the table's row for this group, so the path to the next question follows
    // the answer that row checks.
    FormLune4->RadioGroup1->choose(1);
    return true;
}

bool lune6Turning()
{
    if (!OpenFromMenu(FormLune6))
        return false;
    FormLune6->Button1->press();
    RunToEnd(FormLune6->Timer1);
    // The same button and timer are used a second time: the question comes after two runs of the
    // animation, not one.
    FormLune6->Button1->press();
    RunToEnd(FormLune6->Timer1);
    return true;
}

bool plan6Conjunction()
{
    if (!OpenFromMenu(FormPlan6))
        return false;
    // Button3 is pressed first and Button1 second; both questions of this page start from this
    // state.
    FormPlan6->Button3->press();
    FormPlan6->Button1->press();
    return true;
}

// One list of choices as the course asks it: how the pages come to show it, the item chosen
// from the keyboard and what the page shows for that item.
struct TChoice {
    // Becomes the name of the data row, which Qt Test prints with a failure and accepts on the
    // command line to run that row alone. Keep the names distinct.
    const char* name;
    // A function and not a pointer: the page's global is read when the test asks for it, so the
    // table holds nothing that depends on when the pages are made.
    std::function<TRadioGroup*()> group;
    // Opens the page and answers what comes before, as the module suites do, until the group
    // is shown and enabled.
    std::function<bool()> reach;
    // Counted from 0. The test refuses item 0, and in a list of more than three items also item 1
    // and the last: with four items only item 2 is left, with five items 2 or 3.
    int item;
    // What the page shows once the item is chosen (for a first question whose verdict waits
    // for the second, the second is answered first).
    std::function<QString()> outcome;
    // Compared whole with outcome(), blanks and punctuation included, so a text of the page that
    // begins with a space must begin with one here too.
    QString expected;
    // The group asks its next question with nothing chosen.
    bool asksAgain = false;
};

// The table is built at the first call and kept, so the row numbers handed out by the data
// function stay good for the test that reads them back.
const std::vector<TChoice>& choices()
{
    static const std::vector<TChoice> all {
        // -- Le soleil ----------------------------------------------------------------------
        { .name = "Soleil 2: the trail of a star",
            .group = [] { return FormSol2->RadioGroup1; },
            .reach =
                [] {
                    if (!OpenFromMenu(FormSol2))
                        return false;
                    FormSol2->ButtonSuite1->press();
                    RunToEnd(FormSol2->Timer1);
                    // Fired once and not run to its end, unlike Timer1 just before.
                    FormSol2->Timer2->fire();
                    return true;
                },
            .item = 2,
            .outcome = [] { return FormSol2->Memo4->line(1); },
            .expected = QStringLiteral("NON, regarde à nouveau la photo,") },
        { .name = "Soleil 4: the time the star comes back",
            .group = [] { return FormSol4->RadioGroup1; },
            .reach = sol4Time,
            .item = 3,
            .outcome = [] { return FormSol4->Memo3->line(1); },
            .expected = QStringLiteral("NON, si une étoile faisait un tour en 24 heures, on verrait tout au long de l'année les "
                                       "mêmes étoiles, ce qui est faux.") },
        { .name = "Soleil 4: why not 24 hours",
            .group = [] { return FormSol4->RadioGroup2; },
            .reach =
                [] {
                    if (!sol4Time())
                        return false;
                    // Item 1 opens the second question. The row above chooses item 3 of the same
                    // group, which gets a "NON".
                    FormSol4->RadioGroup1->choose(1);
                    return true;
                },
            .item = 1,
            .outcome = [] { return FormSol4->Memo4->line(1); },
            .expected = QStringLiteral("C'est à cause de la rotation de la Terre autour du Soleil, On y reviendra !") },
        { .name = "Soleil 5: the name of these stars",
            .group = [] { return FormSol5->RadioGroup1; },
            .reach = [] { return OpenFromMenu(FormSol5); },
            .item = 1,
            .outcome = [] { return FormSol5->Memo2->line(1); },
            .expected = QStringLiteral("On les appelle étoiles circumpolaires") },
        { .name = "Soleil 6: the Sun among the stars",
            .group = [] { return FormSol6->RadioGroup1; },
            .reach =
                [] {
                    if (!OpenFromMenu(FormSol6))
                        return false;
                    FormSol6->ButtonSuite1->press();
                    RunToEnd(FormSol6->Timer1);
                    FormSol6->ButtonSuite2->press();
                    // One press of ButtonSuite2 is followed by two timers, Timer2 and then Timer3,
                    // with no press between them.
                    RunToEnd(FormSol6->Timer2);
                    RunToEnd(FormSol6->Timer3);
                    return true;
                },
            .item = 2,
            .outcome = [] { return FormSol6->Memo4->line(0); },
            .expected = QStringLiteral("BIEN SUR") },
        { .name = "Soleil 7: the name of the circle",
            .group = [] { return FormSol7->RadioGroup1; },
            .reach = sol7Circle,
            .item = 1,
            .outcome = [] { return FormSol7->Memo3->line(0); },
            .expected = QStringLiteral("Ce cercle est l'ECLIPTIQUE.") },
        { .name = "Soleil 7: the name of the twelve constellations",
            .group = [] { return FormSol7->RadioGroup2; },
            .reach =
                [] {
                    if (!sol7Circle())
                        return false;
                    // Two answers stand before the second group: the circle's name by choice, then
                    // a constellation typed into Edit2.
                    FormSol7->RadioGroup1->choose(1);
                    TypeAnswer(FormSol7->Edit2, QStringLiteral("le taureau"));
                    return true;
                },
            .item = 1,
            .outcome = [] { return FormSol7->Memo5->line(0); },
            .expected = QStringLiteral("Leur ensemble est le ZODIAQUE.") },
        { .name = "Soleil 8: the time the next day",
            .group = [] { return FormSol8->RadioGroup1; },
            .reach = [] { return OpenFromMenu(FormSol8); },
            .item = 3,
            .outcome = [] { return FormSol8->Memo2->line(0); },
            .expected = QStringLiteral("Evidemment, sinon une journée ne durerait pas 24 heures !") },

        // -- Le jour et la nuit -------------------------------------------------------------
        { .name = "Jour 1: Moscou",
            .group = [] { return FormJour1->RadioGroup1; },
            .reach = [] { return OpenFromMenu(FormJour1); },
            .item = 1,
            .outcome =
                [] {
                    // The verdict waits for the second group, so it is answered here. Item 1 there
                    // goes with "C'est exact." when the first answer is item 0, so what is wrong
                    // in this verdict comes from Moscou alone. It is chosen after the test has
                    // checked the first group's index, which it therefore cannot disturb.
                    FormJour1->RadioGroup2->choose(1);
                    return FormJour1->Memo3->line(0);
                },
            .expected = QStringLiteral("première réponse fausse : Moscou est aussi dans l'hémisphère nord ! On y reviendra.") },
        { .name = "Jour 1: Sidney",
            .group = [] { return FormJour1->RadioGroup2; },
            .reach = jour1Sidney,
            .item = 1,
            .outcome = [] { return FormJour1->Memo3->line(0); },
            .expected = QStringLiteral("C'est exact.") },
        { .name = "Jour 1: Vienne and Montréal",
            .group = [] { return FormJour1->RadioGroup3; },
            .reach = jour1Vienne,
            .item = 1,
            .outcome = [] { return FormJour1->Label4->caption(); },
            .expected = QStringLiteral("NON, ta réponse est fausse. On y reviendra.") },
        { .name = "Jour 1: Oran and Accra",
            .group = [] { return FormJour1->RadioGroup4; },
            .reach =
                [] {
                    if (!jour1Vienne())
                        return false;
                    // Item 0 is used to go on, while the row above checks that item 1 of this same
                    // group is answered with "NON".
                    FormJour1->RadioGroup3->choose(0);
                    return true;
                },
            .item = 1,
            .outcome = [] { return FormJour1->Memo6->line(0); },
            .expected = QStringLiteral("Bien sûr.") },
        { .name = "Jour 2: the first definition",
            .group = [] { return FormJour2->RadioGroup1; },
            .reach = jour2FirstDefinition,
            .item = 2,
            .outcome = [] { return FormJour2->Memo3->line(3); },
            .expected = QStringLiteral("OUI"),
            .asksAgain = true },
        { .name = "Jour 2: the second definition",
            .group = [] { return FormJour2->RadioGroup1; },
            .reach =
                [] {
                    if (!jour2FirstDefinition())
                        return false;
                    // Item 2 is the answer that gets "OUI" in the row above. The page then asks
                    // the second definition in the same RadioGroup1, emptied, so both rows name
                    // one group and differ by their reach().
                    FormJour2->RadioGroup1->choose(2);
                    return true;
                },
            .item = 3,
            .outcome = [] { return FormJour2->Memo4->line(4); },
            .expected = QStringLiteral("NON, c'est d'un cercle polaire qu'il s'agit.") },
        { .name = "Jour 3: hotter because longer",
            .group = [] { return FormJour3->RadioGroup1; },
            .reach = jour3Hotter,
            .item = 1,
            .outcome = [] { return FormJour3->Memo3->line(0); },
            .expected = QStringLiteral("Un peu quand même, mais il y a effectivement une raison encore plus importante. Elle est "
                                       "aussi la cause de la brièveté des nuits. Peux-tu donner cette raison ?") },
        { .name = "Jour 3: can you give the reason",
            .group = [] { return FormJour3->RadioGroup2; },
            .reach =
                [] {
                    if (!jour3Hotter())
                        return false;
                    // Item 0 leads on to the second group; item 1 is the one whose reply is
                    // checked in the row above.
                    FormJour3->RadioGroup1->choose(0);
                    return true;
                },
            .item = 1,
            .outcome = [] { return shownOf({ { "Edit2", FormJour3->Edit2 }, { "Memo4", FormJour3->Memo4 } }); },
            .expected = QStringLiteral("Memo4") },
        { .name = "Jour 4: the name of A and C",
            .group = [] { return FormJour4->RadioGroup1; },
            .reach = jour4Names,
            .item = 1,
            .outcome = [] { return FormJour4->Memo3->line(0); },
            .expected = QStringLiteral("Les points A et C sont appelés les EQUINOXES.Quand le soleil passe en A ou C, il est sur "
                                       "l'équateur. On va voir qu'alors en tout lieu sur terre le jour et la nuit durent "
                                       "chacun douze heures (équinoxe veut dire \"même nuit\").") },
        { .name = "Jour 4: the spring equinox",
            .group = [] { return FormJour4->RadioGroup2; },
            .reach =
                [] {
                    if (!jour4Names())
                        return false;
                    // The same item as in the row above, whose reply names the equinoxes; the
                    // question on the spring one comes after it.
                    FormJour4->RadioGroup1->choose(1);
                    return true;
                },
            .item = 1,
            .outcome = [] { return FormJour4->Memo4->line(1); },
            .expected = QStringLiteral("Réponse fausse ! Tu n'as pas regardé dans quel sens tourne le soleil.") },
        { .name = "Jour 8: the illustration",
            .group = [] { return FormJour8->RadioGroup1; },
            .reach =
                [] {
                    if (!OpenFromMenu(FormJour8))
                        return false;
                    // The group is asked only after this press.
                    FormJour8->Button1->press();
                    return true;
                },
            .item = 1,
            .outcome =
                [] {
                    // This branch writes no text, so the state of the controls stands for it.
                    // "RadioGroup1, SUIVANT" means that the label called Z is hidden, that the
                    // group is still shown and enabled, and that ButtonSuite can be pressed. A
                    // disabled group would give "RadioGroup1 (disabled), SUIVANT".
                    return shownOf({ { "Z", FormJour8->Label4 }, { "RadioGroup1", FormJour8->RadioGroup1 } })
                        + (FormJour8->ButtonSuite->Enabled() ? QStringLiteral(", SUIVANT") : QString());
                },
            .expected = QStringLiteral("RadioGroup1, SUIVANT") },
        { .name = "Jour 9: the Sun at the zenith",
            .group = [] { return FormJour9->RadioGroup1; },
            .reach = jour9Zenith,
            .item = 1,
            .outcome = [] { return FormJour9->Memo2->line(0); },
            .expected = QStringLiteral("Réponse Fausse ! Pour t'aider regarde l'écliptique et refais le dessin sur une feuille") },
        { .name = "Jour 9: the Sun that does not set",
            .group = [] { return FormJour9->RadioGroup2; },
            .reach = jour9NoSunset,
            .item = 1,
            .outcome = [] { return FormJour9->Memo3->line(0); },
            .expected = QStringLiteral("Réponse Juste") },
        { .name = "Jour 9: day and night on the planet",
            .group = [] { return FormJour9->RadioGroup3; },
            .reach =
                [] {
                    if (!jour9NoSunset())
                        return false;
                    // The right answer, by the row above, and then a press of Button1: the third
                    // question does not follow from the answer alone.
                    FormJour9->RadioGroup2->choose(1);
                    FormJour9->Button1->press();
                    return true;
                },
            .item = 3,
            .outcome = [] { return FormJour9->Memo4->line(0); },
            .expected = QStringLiteral("Bien sûr, et pas seulement sur l'équateur comme sur terre.") },

        // -- La lune ------------------------------------------------------------------------
        { .name = "Lune 1: the period of the Moon",
            .group = [] { return FormLune1->RadioGroup1; },
            .reach = [] { return OpenFromMenu(FormLune1); },
            .item = 2,
            .outcome = [] { return FormLune1->Memo3->line(0); },
            .expected = QStringLiteral("Non ! de même que le soleil est à l'origine de l'idée d'année, la lune est à l'origine du "
                                       "découpage en mois. La bonne réponse est la première (environ un mois).") },
        { .name = "Lune 1: the days of a month",
            .group = [] { return FormLune1->RadioGroup2; },
            .reach =
                [] {
                    if (!OpenFromMenu(FormLune1))
                        return false;
                    // Item 0 is the right answer here, as the reply expected by the row above says
                    // that the first one is.
                    FormLune1->RadioGroup1->choose(0);
                    return true;
                },
            .item = 2,
            .outcome = [] { return FormLune1->Memo4->line(0); },
            .expected = QStringLiteral("Non, peut-être confonds-tu avec une autre période qu'on va étudier bientôt ?") },
        { .name = "Lune 3: the days between two full moons",
            .group = [] { return FormLune3->RadioGroup1; },
            .reach = [] { return OpenFromMenu(FormLune3); },
            .item = 3,
            .outcome = [] { return FormLune3->Memo2->line(0); },
            .expected = QStringLiteral("C'est exact") },
        { .name = "Lune 3: the name of this period",
            .group = [] { return FormLune3->RadioGroup2; },
            .reach = lune3Name,
            .item = 2,
            .outcome = [] { return FormLune3->Memo3->line(0); },
            .expected = QStringLiteral("OUI") },
        { .name = "Lune 3: an eclipse of the Moon seen",
            .group = [] { return FormLune3->RadioGroup3; },
            .reach = lune3Seen,
            .item = 1,
            .outcome = [] { return FormLune3->Memo4->line(0); },
            .expected = QStringLiteral("Ce n'est pourtant pas un évènement rare ! Regarde les prochaines (un bon calendrier t'en "
                                       "donnera les dates).") },
        { .name = "Lune 3: the phase of an eclipse",
            .group = [] { return FormLune3->RadioGroup4; },
            .reach =
                [] {
                    if (!lune3Seen())
                        return false;
                    // Either answer says whether an eclipse was seen. Item 0 is taken to go on,
                    // while item 1 is the one the row above checks.
                    FormLune3->RadioGroup3->choose(0);
                    return true;
                },
            .item = 2,
            .outcome = [] { return FormLune3->Memo5->line(0); },
            .expected = QStringLiteral("Il y a bien longtemps que tu n'as pas vu d'éclipse de lune, ou alors tu étais distrait !") },
        { .name = "Lune 4: an eclipse at every full moon",
            .group = [] { return FormLune4->RadioGroup1; },
            .reach = lune4EveryFullMoon,
            .item = 1,
            .outcome = [] { return FormLune4->Memo2->line(0); },
            .expected = QStringLiteral(" c'est vrai") },
        { .name = "Lune 4: an eclipse of the Sun seen",
            .group = [] { return FormLune4->RadioGroup2; },
            .reach = lune4SunSeen,
            .item = 1,
            .outcome = [] { return FormLune4->Memo3->line(0); },
            .expected = QStringLiteral("Dommage, la prochaine en France aura lieu à la fin du XXIème siècle ...") },
        { .name = "Lune 4: eclipses of the Sun rarer",
            .group = [] { return FormLune4->RadioGroup3; },
            .reach =
                [] {
                    if (!lune4SunSeen())
                        return false;
                    // Item 1 is also the item of the row above, so this row starts from the state
                    // which that one ends in.
                    FormLune4->RadioGroup2->choose(1);
                    return true;
                },
            .item = 1,
            .outcome = [] { return FormLune4->Memo4->line(0); },
            .expected = QStringLiteral("C'est juste") },
        { .name = "Lune 5: the phase of the Moon",
            .group = [] { return FormLune5->RadioGroup1; },
            .reach = [] { return OpenFromMenu(FormLune5); },
            .item = 2,
            .outcome = [] { return FormLune5->Memo2->line(0); },
            .expected = QStringLiteral("Oui.") },
        { .name = "Lune 6: the Moon turning on itself",
            .group = [] { return FormLune6->RadioGroup1; },
            .reach = lune6Turning,
            .item = 1,
            .outcome =
                [] {
                    // RadioGroup2 is listed though it must be hidden: item 1 shows Memo4 and
                    // Button2 without the next question, and should the group appear its name
                    // would be added and the comparison would fail.
                    return shownOf({ { "Memo4", FormLune6->Memo4 }, { "Button2", FormLune6->Button2 },
                        { "RadioGroup2", FormLune6->RadioGroup2 } });
                },
            .expected = QStringLiteral("Memo4 Button2") },
        { .name = "Lune 6: the length of its rotation",
            .group = [] { return FormLune6->RadioGroup2; },
            .reach =
                [] {
                    if (!lune6Turning())
                        return false;
                    // Item 0 brings up the second group, where item 1, checked in the row above,
                    // does not.
                    FormLune6->RadioGroup1->choose(0);
                    return true;
                },
            .item = 2,
            .outcome = [] { return FormLune6->Memo6->line(0); },
            .expected = QStringLiteral("Pas exactement") },
        { .name = "Lune 7: the name of the rocking",
            .group = [] { return FormLune7->RadioGroup1; },
            .reach = [] { return OpenFromMenu(FormLune7); },
            .item = 1,
            .outcome = [] { return FormLune7->Edit2->text(); },
            .expected = QStringLiteral("On l'appelle la libration de la lune.") },

        // -- Les planètes -------------------------------------------------------------------
        { .name = "Planète 4: at opposition",
            .group = [] { return FormPlan4->RadioGroup1; },
            .reach = [] { return OpenFromMenu(FormPlan4); },
            .item = 2,
            .outcome = [] { return FormPlan4->Memo5->line(0); },
            .expected = QStringLiteral("C'est exact.") },
        { .name = "Planète 4: past opposition",
            .group = [] { return FormPlan4->RadioGroup1; },
            .reach =
                [] {
                    if (!OpenFromMenu(FormPlan4))
                        return false;
                    // The page asks in the same group twice. Item 2 answers the first time, then
                    // Button1 and its animation move the planet on. The verdict of the second time
                    // is read from Memo2 and that of the first from Memo5, so a leftover reply
                    // cannot pass for the new one.
                    FormPlan4->RadioGroup1->choose(2);
                    FormPlan4->Button1->press();
                    RunToEnd(FormPlan4->Timer1);
                    return true;
                },
            .item = 2,
            .outcome = [] { return FormPlan4->Memo2->line(0); },
            .expected = QStringLiteral("La planète se couche au cours de la nuit") },
        { .name = "Planète 6: at inferior conjunction",
            .group = [] { return FormPlan6->RadioGroup1; },
            .reach = plan6Conjunction,
            .item = 2,
            .outcome = [] { return FormPlan6->Label2->caption(); },
            .expected = QStringLiteral("FAUX !") },
        { .name = "Planète 6: at greatest elongation",
            .group = [] { return FormPlan6->RadioGroup1; },
            .reach =
                [] {
                    if (!plan6Conjunction())
                        return false;
                    // Item 3 is chosen to move on, since the row above shows that item 2 gets
                    // "FAUX !" at this point. Button2 then starts the way to the second position,
                    // and the same group is answered there.
                    FormPlan6->RadioGroup1->choose(3);
                    FormPlan6->Button2->press();
                    RunToEnd(FormPlan6->Timer2);
                    return true;
                },
            .item = 2,
            .outcome = [] { return FormPlan6->Memo5->line(0); },
            .expected = QStringLiteral("Il faut préciser. Au coucher du soleil, l'observateur ne voit pas encore la planète. Elle "
                                       "se lève dans la nuit et est haute dans le ciel du matin.            Appuie sur Suite.") },
    };
    return all;
}

// Compares addresses only. A widget that is no button of this group gives -1, which never equals a
// row's item, so a focus gone elsewhere fails the comparison.
int indexIn(const TRadioGroup* group, const QWidget* w)
{
    for (int i = 0; i < group->count(); ++i) {
        if (group->button(i) == w)
            return i;
    }
    return -1;
}

// The focused widget is looked up at each call, so a run of keys follows the focus as it moves.
// The window must be active and something must hold the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

// Drives one shared course through the table above. One slot proves that the table covers the
// radio groups of the pages, the other runs once for each row: reach() brings the page to its
// question, keys alone choose the item, and outcome() is compared with the expected text. The rows
// follow each other in the same run, so reach() has to open its page anew through the menu,
// whatever page the row before left.
class TestKeyboardChoice : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

private slots:
    void initTestCase()
    {
        app = StartCourse();
        TPageWindow* window = TPageWindow::course();
        window->activateWindow();
        // Key presses are sent to QApplication::focusWidget(), which is null as long as no window
        // of the application is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void everyListOfChoicesIsInTheTable()
    {
        // A set, since some groups have two rows, such as RadioGroup1 of FormJour2. Calling
        // group() only reads a pointer, so no page is opened here.
        std::set<TRadioGroup*> listed;
        for (const TChoice& c : choices())
            listed.insert(c.group());
        QStringList missing;
        for (TForm* page : app->forms()) {
            for (TControl* control : page->controls()) {
                auto* g = dynamic_cast<TRadioGroup*>(control);
                // A group added to a page of the course fails here until it has a row, and the
                // message gives its place so that it can be found.
                if (g && !listed.count(g))
                    missing << QStringLiteral("%1: group at %2,%3").arg(page->Caption()).arg(g->bounds().x()).arg(g->bounds().y());
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void anyItemIsChosenWithArrowsThenSpace_data()
    {
        // Only the index is passed on, an int being a type that QFETCH can read back without
        // further declaration.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(choices().size()); ++i)
            QTest::newRow(choices()[size_t(i)].name) << i;
    }

    void anyItemIsChosenWithArrowsThenSpace()
    {
        QFETCH(int, row);
        const TChoice& c = choices()[size_t(row)];
        // Nothing may be read from the group before this: reach() opens the page and gives the
        // answers that make the group appear.
        QVERIFY(c.reach());
        TRadioGroup* g = c.group();
        QVERIFY(g->Visible() && g->Enabled());
        const int n = g->count();
        // Arrows that chose as they moved gave only the first item (Space), the second (Down)
        // and the last (Up): each row chooses another one where the list has more.
        QVERIFY(c.item > 0 && c.item < n && (n <= 3 || (c.item != 1 && c.item != n - 1)));
        // -1 when nothing is chosen yet, and the focus is then expected on item 0. With item 2
        // already chosen it is expected on item 2.
        const int before = g->itemIndex();
        const int entry = std::max(before, 0);

        // The page gives the group the focus when it asks; leaving it backwards and coming
        // back with Tab enters it on its chosen item, or the first.
        for (int tabs = 0; tabs < 60 && !g->isAncestorOf(QApplication::focusWidget()); ++tabs)
            press(Qt::Key_Tab);
        // Also catches a page where 60 Tabs never reach the group, as the loop then ends with the
        // focus elsewhere.
        QVERIFY(g->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Tab, Qt::ShiftModifier);
        // One Shift+Tab must leave the whole group: its buttons form a single Tab stop and only
        // the arrows move between them.
        QVERIFY(!g->isAncestorOf(QApplication::focusWidget()));
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g->button(entry));

        // The number of Downs, going round past the last item if need be. For four items, from 0
        // to 2 it takes (2 - 0 + 4) % 4 = 2; from 3 to 2 it takes (2 - 3 + 4) % 4 = 3. Adding n
        // keeps the remainder from being negative.
        for (int steps = (c.item - entry + n) % n; steps > 0; --steps)
            press(Qt::Key_Down);
        QCOMPARE(indexIn(g, QApplication::focusWidget()), c.item);
        // The arrows moved the focus alone. An arrow that chose would change the index, and could
        // already have set off the page's reply and disabled the group, which the next line looks
        // for.
        QCOMPARE(g->itemIndex(), before);
        QVERIFY(g->Enabled());

        press(Qt::Key_Space);
        // Read before outcome(), which may itself answer a further question. A group that asks
        // again has already been emptied by the page, so -1 is the proof that the choice was
        // taken, and the reply checked next tells which item it was.
        QCOMPARE(g->itemIndex(), c.asksAgain ? -1 : c.item);
        QCOMPARE(c.outcome(), c.expected);
    }
};

QTEST_MAIN(TestKeyboardChoice)
#include "test_keyboard_choice.moc"
