// The pupil compares the Earth on the inner and on the outer orbit, then runs the orbits of the
// Earth and a superior planet for as long as wanted and stops them to read about opposition.

#include "planetes/UnitPlan3.h"

#include "shell/Course.h"
#include "planetes/Orbites.h"

// Shows two still pictures of the orbits, then a free run of the lower one that the pupil starts
// and stops. FormShow sets the starting state, Button2Click hands control to Timer1, and each tick
// redraws the whole scene from the counter Temps until Button1Click halts it and draws opposition.
// The drawing methods share the page's Canvas and use page coordinates, so the numbers in the
// paint methods, the labels and the paint box rectangles have to agree. ButtonSuite is disabled on
// showing and enabled by STOP, so the run has to be started and stopped before going on.
TFormPlan3* FormPlan3 = nullptr;

namespace {

// Goes with PaintBox2, where the rays from the Earth to the Sun and to the planet open to about
// 34°; with orbits of 70 and 40 the angle cannot exceed about 35°.
const QStringList Memo4Lines {
    QStringLiteral("Si la terre était sur C2, l'angle des rayons TS et TP ne"),
    QStringLiteral("pourrait pas prendre toutes les valeurs : la planète serait"),
    QStringLiteral("toujours vue près du soleil et ne serait pas visible à toute"),
    QStringLiteral("heure de la nuit. P ne serait donc pas une planète supérieure."),
    QStringLiteral("Rappel : la terre est en bleu et la planète en rouge."),
    QStringLiteral("On y reviendra."),
};

// The four angles quoted here are fixed by the coordinates in PaintBox1Paint, and the numbers by
// the labels beside them; a change to one needs the others.
const QStringList Memo1Lines {
    QStringLiteral("Ci-dessous, la terre est dessinée correctement sur C1. L'angle des rayons TS et TP peut alors"),
    QStringLiteral("prendre toutes les valeurs : par exemple 180° en position 1, 90° en 2, 60° en 3 et 0° en 4."),
    QStringLiteral("Les planètes supérieures sont plus éloignées du soleil que la terre."),
    QStringLiteral("Etudions maintenant les mouvements de la planète et de la terre sur leurs trajectoires (boutons Début et STOP)."),
};

const QStringList Memo2Lines {
    QStringLiteral("Reprenons quelques positions relatives de la terre et de la planète."),
    QStringLiteral("Ci-contre, la planète est en opposition avec le soleil :"),
    QStringLiteral("la planète et le soleil sont de part et d'autre de la terre."),
};

const QStringList Memo3Lines {
    QStringLiteral("La terre tourne plus vite que la planète. Mars fait le tour du"),
    QStringLiteral("soleil en 687 jours, Jupiter en 4330 jours : plus une planète est"),
    QStringLiteral("loin du soleil, plus son année est longue. Mars tourne presque"),
    QStringLiteral("deux fois moins vite que la terre. À l'opposition, la terre"),
    QStringLiteral("dépasse la planète, qui semble alors reculer : elle rétrograde."),
    QStringLiteral("C'est aussi à l'opposition que la planète est la plus proche et la"),
    QStringLiteral("plus brillante : la nuit, seule la lune brille alors plus que Mars."),
    QStringLiteral("Nous reviendrons sur ces mouvements dans les fiches suivantes."),
};

// The Sun-centred picture: the Sun's place and the radius of the planet's orbit.
constexpr int SoleilX = 150;
constexpr int SoleilY = 380;
// The outer orbit spans x 50 to 250 and y 280 to 480, which fits the picture's 0 to 300 by 260 to
// 493 with room for the numbers around it.
constexpr int RayonPlanete = 100;

// What the lower picture shows at each step, for a pupil who listens.
const QString QuatrePositions = QStringLiteral("Le soleil au centre, la terre bleue sur l'orbite intérieure C1, la planète "
                                               "rouge sur l'extérieure en quatre positions : 1 à droite, 2 en haut à "
                                               "droite, 3 en haut, 4 à gauche");
const QString EnMouvement = QStringLiteral("La terre et la planète tournent autour du soleil, la terre plus vite");
const QString Opposition = QStringLiteral("Le soleil au centre, la terre et la planète alignées à sa droite, la terre au milieu");

} // namespace

TFormPlan3::TFormPlan3(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox2 = paintBox({ 30, 0, 220, 160 }, on(&TFormPlan3::PaintBox2Paint));
    Label6 = label({ 126, 44, 0, 0 }, QStringLiteral("C1"));
    Label7 = label({ 205, 32, 0, 0 }, QStringLiteral("C2"));
    Memo4 = lessonMemo({ 304, 16, 481, 145 }, Memo4Lines);
    Memo1 = lessonMemo({ 0, 168, 729, 89 }, Memo1Lines);
    PaintBox1 = paintBox({ 0, 260, 300, 233 }, on(&TFormPlan3::PaintBox1Paint));
    // Names and captions are one apart: Label2 carries position 1 and Label5 position 4. Each
    // stands just outside the orbit, next to the planet PaintBox1Paint draws there.
    Label2 = label({ 255, 372, 0, 0 }, QStringLiteral("1"));
    Label3 = label({ 220, 280, 0, 0 }, QStringLiteral("2"));
    Label4 = label({ 140, 260, 0, 0 }, QStringLiteral("3"));
    Label5 = label({ 30, 372, 0, 0 }, QStringLiteral("4"));
    Button2 = button({ 736, 192, 60, 25 }, QStringLiteral("Début"), on(&TFormPlan3::Button2Click));
    Button1 = button({ 736, 232, 56, 25 }, QStringLiteral("STOP"), on(&TFormPlan3::Button1Click));
    Memo2 = lessonMemo({ 312, 264, 489, 73 }, Memo2Lines);
    Memo3 = lessonMemo({ 304, 328, 497, 161 }, Memo3Lines);
    Timer1 = timer(100, on(&TFormPlan3::Timer1Timer));

    TFont petit = Font;
    petit.height = 12;
    for (TLabel* l : { Label6, Label7 }) {
        l->setFont(petit);
        l->setColor(clAqua);
    }
    TFont numero = Font;
    numero.bold = true;
    numero.color = clRed;
    for (TLabel* l : { Label2, Label3, Label4, Label5 }) {
        l->setFont(numero);
        l->setColor(clAqua);
    }
    TFont gras = Font;
    gras.bold = true;
    Button2->setFont(gras);
    Button1->setFont(gras);
    Button2->setHandCursor();
    Button1->setHandCursor();
    PaintBox2->setAccessibleName(
        QStringLiteral("La terre bleue sur le cercle extérieur C2, la planète rouge sur le cercle intérieur C1, et "
                       "les rayons TS et TP tracés depuis la terre"));
    PaintBox1->setAccessibleName(QuatrePositions);
    Button1->SetEnabled(false);
    Conceal({ Memo2, Memo3 });
}

// Undoes whatever an earlier visit left: the numbers return, the closing memos are hidden and the
// run goes back to tick 0. Button2 is enabled before it is given the focus, because a disabled
// control cannot take it.
void TFormPlan3::FormShow()
{
    ButtonSuite->SetEnabled(false);
    // The member's initialiser in the header holds the same value, so a change of speed belongs in
    // both places.
    VitesseP = 0.02705L;
    Temps = 0;
    for (TLabel* l : { Label2, Label3, Label4, Label5 })
        l->SetVisible(true);
    PaintBox1->setAccessibleName(QuatrePositions);
    Button1->SetEnabled(false);
    Button2->SetEnabled(true);
    Button2->SetFocus();
    Timer1->SetEnabled(false);
    Conceal({ Memo2, Memo3 });
}

// The rectangle is given by its edges, unlike the paint box's width and height: 260 + 233 = 493.
// The larger radius comes first, here the planet's. Call this before Terre and Mars, since it
// redraws the background over them.
void TFormPlan3::Dessin()
{
    Orbites(Canvas, { 0, 260, 300, 493 }, { SoleilX, SoleilY }, { RayonPlanete, RayonTerre }, clYellow, 5);
}

void TFormPlan3::Terre(int x, int y) { Disque(Canvas, clBlue, x, y, 3); }

void TFormPlan3::Mars(int x, int y) { Disque(Canvas, clRed, x, y, 3); }

void TFormPlan3::PaintBox1Paint()
{
    Dessin();
    Terre(210, 380);
    // The planet where the labels 1, 4, 3 and 2 stand: the rays to the Sun and to the planet
    // make 180°, 0°, 60° and 90° at the Earth.
    Mars(250, 380);
    Mars(50, 380);
    // Seen from the Earth this is 58 left and 100 up, and the arctangent of 100/58 is about 60°.
    Mars(152, 280);
    // Straight above the Earth, hence the right angle, and still on the orbit: 60 across and 80 up
    // from the Sun make a distance of 100.
    Mars(210, 300);
}

void TFormPlan3::PaintBox2Paint()
{
    Orbites(Canvas, { 30, 0, 250, 160 }, { 140, 80 }, { 70, 40 }, clYellow, 4);
    // The rays, in the orbits' black, from the Earth on the outer circle to the planet and to
    // the Sun.
    Canvas.Pen.setStyle(psSolid);
    // The rays go down before the discs so that the Earth and the planet cover their ends. The ray
    // to the Sun stops at 144, 4 short of the Sun's centre at 140.
    Canvas.MoveTo(210, 80);
    Canvas.LineTo(163, 48);
    Canvas.MoveTo(210, 80);
    Canvas.LineTo(144, 80);
    Terre(210, 80);
    Mars(163, 48);
}

// Hides the position numbers, which would mean nothing once the planet moves, and disables
// ButtonAide until STOP. Temps is not reset here; FormShow has already done it.
void TFormPlan3::Button2Click()
{
    for (TLabel* l : { Label2, Label3, Label4, Label5 })
        l->SetVisible(false);
    ButtonAide->SetEnabled(false);
    Button2->SetEnabled(false);
    Button1->SetEnabled(true);
    Timer1->SetEnabled(true);
    PaintBox1->setAccessibleName(EnMouvement);
    // Disabling "Début" took the focus away: Enter or Space now stops the orbits.
    Button1->SetFocus();
}

// Positions are computed from Temps rather than accumulated, so rounding to pixels never builds
// up. At tick 0 both angles are 0 and the bodies are in line with the Sun; reaching TempsMax jumps
// back to that alignment.
void TFormPlan3::Timer1Timer()
{
    const QPoint e = OnCircle(SoleilX, SoleilY, RayonTerre, VitesseTerre * Temps);
    const QPoint p = OnCircle(SoleilX, SoleilY, RayonPlanete, VitesseP * Temps);
    Dessin();
    Terre(e.x(), e.y());
    Mars(p.x(), p.y());
    Temps = Temps + 1;
    if (Temps >= TempsMax)
        Temps = 0;
}

// The timer is stopped first so that no later tick draws over the final picture. Button2 stays
// disabled, which limits the pupil to one run until FormShow is called again.
void TFormPlan3::Button1Click()
{
    Timer1->SetEnabled(false);
    Button1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    Reveal({ Memo2, Memo3 });
    // Back to opposition, the configuration the lesson goes on with.
    Dessin();
    Terre(210, 380);
    Mars(250, 380);
    PaintBox1->setAccessibleName(Opposition);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
