// The pupil runs an inferior planet's orbit freely, stops it at inferior conjunction, says when
// the planet is seen there and at its greatest elongation, and steps on to superior conjunction.

#include "planetes/UnitPlan6.h"

#include "shell/Course.h"
#include "planetes/Orbites.h"

// Takes the pupil through a free run of the orbits and then two guided moves, with a question
// before each move. Timer1 drives the free run from Temps and Timer2 the guided moves from Temps2,
// both drawing through Configuration. Etape selects the move that Button2 starts and what appears
// when it ends, while PremiereQuestion tells RadioGroup1Click which question is being answered.
// The sequence is Début, STOP, first answer, Suite, second answer, Suite, after which ButtonSuite
// is enabled.
TFormPlan6* FormPlan6 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("La planète (en rouge) et la terre (en bleu) tournent sur leurs orbites."),
    QStringLiteral("La planète tourne plus vite que la terre : Vénus fait le tour du soleil"),
    QStringLiteral("en 225 jours et Mercure en 88 jours."),
    QStringLiteral("Une planète inférieure ne peut donc jamais être en opposition."),
    QStringLiteral("Appuie sur STOP pour passer à l'étude de configurations particulières."),
};

const QStringList Memo2Lines {
    QStringLiteral("Ici la planète est proche de la terre. Elle est en conjonction avec le soleil. A ton avis, à quel "),
    QStringLiteral("moment de la journée un observateur terrestre voit-il alors la planète ?"),
};

// RadioGroup1Click tests these by index, so the order matters: 3 is right for the conjunction, 1
// for the elongation, and 2 earns a milder reply to the second question.
const QStringList Moments {
    QStringLiteral("le soir"),
    QStringLiteral("le matin"),
    QStringLiteral("en pleine nuit"),
    QStringLiteral("à aucun moment"),
};

const QStringList Memo3Lines {
    QStringLiteral("À la conjonction, la planète est au-dessus de l'horizon en plein jour : comme les étoiles, elle est invisible."),
    QStringLiteral("Les astronomes observent parfois avec leurs instruments une éclipse de soleil par Vénus ou Mercure :"),
    QStringLiteral("un petit disque sombre passe alors devant le soleil."),
    QStringLiteral("Près de la conjonction, quand on peut la voir, la planète est très brillante car elle est proche de la terre."),
    QStringLiteral("À la conjonction il y a rétrogradation : la terre dépasse la planète ou est dépassée par elle."),
    QStringLiteral("Appuie sur Suite pour passer à la configuration suivante."),
};

const QStringList Memo4Lines {
    QStringLiteral("L'angle des rayons TP et TS est maximum. On dit que la planète a atteint son élongation maximale. A ton avis, à quel moment de "),
    QStringLiteral("la journée un observateur terrestre voit-il alors la planète ? (clique à nouveau dans le cadre précédent)."),
    QString(),
};

// The line of Memo5 that receives the feedback of the elongation question.
constexpr int ReponseElongation = 0;

constexpr int SoleilX = 100;
constexpr int SoleilY = 100;
// At greatest elongation the ray from the Earth touches this orbit, so the sine of the angle is
// 40/60 with the Earth 60 from the Sun, which gives about 42°.
constexpr int RayonPlanete = 40;
constexpr Extended VitessePlanete = 0.081L;

// What the picture shows at each step, for a pupil who listens. The page starts, and the free
// run stops, at inferior conjunction; each guided stage ends with the arrow of the diurnal motion.
const QString ConjonctionInferieure = QStringLiteral("Le soleil au centre ; la planète rouge sur l'orbite intérieure "
                                                     "et la terre bleue sur l'extérieure, alignées à sa droite");
const QString EnMouvement = QStringLiteral("La planète et la terre tournent autour du soleil, la planète plus vite");
const QString Elongation = QStringLiteral("La terre en haut, la planète en haut à gauche du soleil, l'angle des rayons "
                                          "TP et TS à son plus grand, et la flèche du mouvement diurne");
const QString ConjonctionSuperieure = QStringLiteral("La terre en bas, la planète en haut de l'autre côté du soleil, "
                                                     "et la flèche du mouvement diurne");

} // namespace

TFormPlan6::TFormPlan6(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 200, 200 }, on(&TFormPlan6::PaintBox1Paint));
    Label3 = label({ 208, 0, 0, 0 }, QStringLiteral("Clique sur Début."));
    // Takes the place of Label3, which sits at nearly the same spot; Button3Click hides the one as
    // it reveals the other.
    Memo1 = lessonMemo({ 210, 0, 580, 105 }, Memo1Lines);
    Button3 = button({ 16, 208, 57, 25 }, QStringLiteral("Début"), on(&TFormPlan6::Button3Click));
    Button1 = button({ 80, 208, 57, 25 }, QStringLiteral("STOP"), on(&TFormPlan6::Button1Click));
    // Starts the guided moves within the page. It is separate from ButtonSuite, which stays
    // disabled until superior conjunction is reached.
    Button2 = button({ 144, 208, 57, 25 }, QStringLiteral("Suite"), on(&TFormPlan6::Button2Click));
    Memo2 = lessonMemo({ 208, 120, 585, 49 }, Memo2Lines);
    RadioGroup1 = radioGroup({ 216, 160, 473, 41 }, QString(), Moments, 4, on(&TFormPlan6::RadioGroup1Click));
    Label2 = label({ 696, 176, 0, 0 }, QString());
    Memo3 = lessonMemo({ 8, 240, 785, 121 }, Memo3Lines);
    Memo4 = lessonMemo({ 8, 368, 785, 49 }, Memo4Lines);
    // Built with empty lines so that line ReponseElongation exists when the feedback is written
    // into it.
    Memo5 = lessonMemo({ 8, 424, 793, 41 }, { QString(), QString(), QString() });
    Memo6 = lessonMemo({ 328, 464, 433, 25 }, { QStringLiteral("L'étude continue écran suivant.") });
    // Two timers with separate counters keep the endless free run apart from the guided moves,
    // which end at a set tick.
    Timer1 = timer(100, on(&TFormPlan6::Timer1Timer));
    Timer2 = timer(100, on(&TFormPlan6::Timer2Timer));

    TFont gras = Font;
    gras.bold = true;
    Button3->setFont(gras);
    Button1->setFont(gras);
    for (TButton* b : { Button3, Button1, Button2 })
        b->setHandCursor();
    PaintBox1->setAccessibleName(ConjonctionInferieure);
    RadioGroup1->setAccessibleName(QStringLiteral("À quel moment de la journée un observateur terrestre voit-il la planète ?"));
    Button1->SetEnabled(false);
    Conceal({ Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, RadioGroup1, Button2 });
    Label2->SetVisible(false);
}

// Returns the page to the state before Début, whatever stage it was left at. Both timers are
// stopped, and Etape and PremiereQuestion are reset together because the questions and the moves
// advance in step. Temps2 needs no reset, as Button2Click sets it before each move.
void TFormPlan6::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Timer1->SetEnabled(false);
    Button1->SetEnabled(false);
    Temps = 0;
    Conceal({ Memo1, Memo2, Memo3, Memo4 });
    Conceal({ Memo5 });
    Memo5->setLine(ReponseElongation, QString());
    Conceal({ Memo6 });
    Conceal({ RadioGroup1 });
    // An index of -1 leaves no choice marked, so an earlier answer does not show.
    RadioGroup1->setItemIndex(-1);
    Label2->SetVisible(false);
    PremiereQuestion = true;
    Conceal({ Button2 });
    Timer2->SetEnabled(false);
    Etape = 0;
    Label3->SetVisible(true);
    PaintBox1->setAccessibleName(ConjonctionInferieure);
    Button3->SetEnabled(true);
    Button3->SetFocus();
}

void TFormPlan6::Dessin()
{
    // The Earth's radius comes first here because its orbit is now the outer one, the reverse of
    // the pages on superior planets.
    Orbites(Canvas, { 0, 0, 200, 200 }, { SoleilX, SoleilY }, { RayonTerre, RayonPlanete }, clYellow, 5);
}

void TFormPlan6::Terre(int x, int y) { Disque(Canvas, clBlue, x, y, 3); }

void TFormPlan6::Venus(int x, int y) { Disque(Canvas, clRed, x, y, 3); }

void TFormPlan6::Fleche() { FlecheDiurne(Canvas, 180, 30); }

void TFormPlan6::PaintBox1Paint()
{
    // Inferior conjunction, where the guided stages start.
    Dessin();
    Venus(140, 100);
    Terre(160, 100);
}

void TFormPlan6::Button3Click()
{
    Button3->SetEnabled(false);
    Button1->SetEnabled(true);
    Label3->SetVisible(false);
    ButtonAide->SetEnabled(false);
    Reveal({ Memo1 });
    Timer1->SetEnabled(true);
    PaintBox1->setAccessibleName(EnMouvement);
    // Disabling "Début" took the focus away: Enter or Space now stops the orbits.
    Button1->SetFocus();
}

// Draws the whole scene for tick t and keeps no state, so either timer can pass its own counter.
// At t = 0 both angles are 0, which puts the planet between the Sun and the Earth.
void TFormPlan6::Configuration(int t)
{
    Dessin();
    const QPoint e = OnCircle(SoleilX, SoleilY, RayonTerre, VitesseTerre * t);
    const QPoint v = OnCircle(SoleilX, SoleilY, RayonPlanete, VitessePlanete * t);
    Terre(e.x(), e.y());
    Venus(v.x(), v.y());
}

void TFormPlan6::Timer1Timer()
{
    Configuration(Temps);
    Temps = Temps + 1;
    if (Temps >= TempsMax)
        Temps = 0;
}

// Leaves Temps where it stopped, since Button3 stays disabled and the free run does not resume
// during this visit. The picture drawn is the one for tick 0, where the first guided move begins,
// so the planet does not jump when Suite is pressed.
void TFormPlan6::Button1Click()
{
    Button1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    Timer1->SetEnabled(false);
    // Back to inferior conjunction, where the questions start.
    Dessin();
    Terre(160, 100);
    Venus(140, 100);
    PaintBox1->setAccessibleName(ConjonctionInferieure);
    Reveal({ Memo2, RadioGroup1 });
    RadioGroup1->SetFocus();
}

void TFormPlan6::RadioGroup1Click()
{
    const int i = RadioGroup1->itemIndex();
    // The same group serves both questions. Clearing the flag at the first answer sends the next
    // one to the elongation branch below.
    if (PremiereQuestion) {
        // At inferior conjunction the planet is up in daylight only.
        Label2->setCaption(i == 3 ? QStringLiteral("Exact") : QStringLiteral("FAUX !"));
        PremiereQuestion = false;
        Reveal({ Memo3 });
        Label2->SetVisible(true);
        RadioGroup1->SetEnabled(false);
        Reveal({ Button2 });
        Button2->SetFocus();
        return;
    }

    // At greatest elongation west of the Sun the planet rises before it: a morning star.
    RadioGroup1->SetEnabled(false);
    QString mot;
    if (i == 1)
        mot = QStringLiteral("C'est correct.");
    else if (i == 2)
        mot = QStringLiteral("Il faut préciser.");
    else
        mot = QStringLiteral("Ce n'est pas vrai.");
    Memo5->setLine(ReponseElongation,
        mot + QStringLiteral(" Au coucher du soleil, l'observateur ne voit pas")
            + QStringLiteral(" encore la planète. Elle se lève dans la nuit et est haute dans le ciel du matin.")
            + QStringLiteral("            Appuie sur Suite."));
    Reveal({ Memo5 });
    // Button2Click disabled the button when the move began; enabling it here makes the second
    // answer the condition for moving on.
    Button2->SetEnabled(true);
    Button2->SetFocus();
}

// Sets the first tick and the end tick of the move chosen by Etape, then lets Timer2 run it. The
// second move starts at 30, where the first one ended, so the motion is continuous.
void TFormPlan6::Button2Click()
{
    Button2->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    switch (Etape) {
    case 0:
        Temps2 = 0;
        // The end tick itself is not drawn: this move shows ticks 0 to 29, and the next 30 to 102.
        // The planet's angle at tick 29 is 0.081 * 29 = 2.349.
        PasFin = 30;
        break;
    case 1:
        Temps2 = 30;
        PasFin = 103;
        break;
    default:
        break;
    }
    Timer2->SetEnabled(true);
}

// Draws one tick of the guided move and, once the last is drawn, opens the next step for the
// pupil.
void TFormPlan6::Timer2Timer()
{
    Configuration(Temps2);
    Temps2 = Temps2 + 1;
    // The test is for equality, so a move has to start below PasFin; a start at or beyond it would
    // run past the end without stopping.
    if (Temps2 != PasFin)
        return;
    Timer2->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    switch (Etape) {
    case 0:
        // Greatest elongation: the second question.
        Reveal({ Memo4 });
        // The arrow comes after the last frame because Configuration redraws the background at
        // each tick and would cover it.
        Fleche();
        PaintBox1->setAccessibleName(Elongation);
        Reveal({ RadioGroup1 });
        RadioGroup1->setItemIndex(-1);
        // The verdict on the first question is hidden so that it is not read as an answer to the
        // second.
        Label2->SetVisible(false);
        RadioGroup1->SetFocus();
        break;
    case 1:
        // Superior conjunction: the study goes on on the next page.
        Reveal({ Memo6 });
        Fleche();
        PaintBox1->setAccessibleName(ConjonctionSuperieure);
        // The one place where the page enables ButtonSuite, so both questions have been answered
        // by then.
        ButtonSuite->SetEnabled(true);
        ButtonSuite->SetFocus();
        break;
    default:
        break;
    }
    // Advanced after the switch, which still needs the number of the move just finished. The next
    // press of Button2 then finds the following case: 1 after the elongation.
    Etape = Etape + 1;
}
