// The pupil moves the inferior planet on from superior conjunction to its evening elongation,
// then runs its motion about a fixed Earth for as long as wanted and stops it.

#include "planetes/UnitPlan7.h"

#include "shell/Course.h"
#include "planetes/Orbites.h"

// Two animations run one after the other, each with its own timer and tick count. FormShow puts
// the page back at its start; Button1 starts Timer1, which redraws the top picture until Temps
// reaches TempsFin, then uncovers the text, the lower pictures and their buttons. Button2 starts
// Timer2, which draws one motion twice per tick, about the Sun and about a held Earth, until
// Button3 stops it and opens the way to the next page. All the drawing goes to one Canvas in page
// coordinates.
TFormPlan7* FormPlan7 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("La planète est de nouveau en conjonction avec le soleil."),
    QStringLiteral("Juste avant et juste après, elle est peu brillante et va vite."),
};

const QStringList Memo2Lines {
    QStringLiteral("La planète atteint de nouveau son élongation maximale, mais elle est"),
    QStringLiteral("maintenant visible le soir, après le coucher du soleil."),
    QStringLiteral("Vénus, \"l'étoile du berger\", se voit donc tantôt le soir, tantôt le matin :"),
    QStringLiteral("on a longtemps cru qu'il s'agissait de deux planètes différentes."),
    QString(),
    QStringLiteral("Comme précédemment, reprenons ces mouvements avec la terre fixe :"),
    QStringLiteral("on y voit la rétrogradation et les changements de vitesse de la planète."),
};

const QStringList Memo3Lines {
    QStringLiteral("Il reste à voir comment les"),
    QStringLiteral("Anciens ont expliqué les"),
    QStringLiteral("mouvements des planètes"),
    QStringLiteral("pendant plus de quinze"),
    QStringLiteral("siècles, avec des mécanismes"),
    QStringLiteral("de plus en plus compliqués"),
    QStringLiteral("jusqu'au seizième siècle."),
    QStringLiteral("Nous n'en donnerons que le"),
    QStringLiteral("principe, très simplifié."),
};

// The top picture, centred on (100, 100); the lower pair, the Sun-centred one about S and the
// Earth-fixed one about F.
constexpr int CentreX = 100;
constexpr int CentreY = 100;
constexpr int SoleilX = 120;
constexpr int SoleilY = 340;
// The planet gets at most 60 + 40 = 100 from F, when it is beyond the Sun, so it stays within x
// 320 to 520 and y 240 to 440, inside a box spanning 300 to 550 and 220 to 470. Check this again
// if F or an orbit changes.
constexpr int FixeX = 420;
constexpr int FixeY = 340;
constexpr int RayonPlanete = 40;

// What the pictures show at each step, for a pupil who listens.
const QString ConjonctionSuperieure = QStringLiteral("La terre en bas, la planète en haut de l'autre côté du soleil, "
                                                     "et la flèche du mouvement diurne");
const QString ElongationDuSoir = QStringLiteral("La terre en haut à gauche, la planète en haut du soleil, l'angle des "
                                                "rayons TP et TS de nouveau à son plus grand, et la flèche du "
                                                "mouvement diurne");
const QString SoleilDepart = QStringLiteral("Le soleil au centre ; la planète rouge sur l'orbite intérieure et la "
                                            "terre bleue sur l'extérieure, alignées à sa droite");
const QString FixeDepart = QStringLiteral("La terre fixe au centre ; à sa gauche, tout près, la planète rouge et, plus "
                                          "loin, le soleil jaune");
const QString SoleilMouvement = QStringLiteral("La planète et la terre tournent autour du soleil, la planète plus vite");
const QString FixeMouvement
    = QStringLiteral("Vus de la terre fixe, le soleil tourne autour d'elle et la planète autour du soleil");
const QString SoleilArret = QStringLiteral("La planète et la terre arrêtées sur leurs orbites autour du soleil");
const QString FixeArret = QStringLiteral("Le soleil et la planète arrêtés autour de la terre fixe");

} // namespace

TFormPlan7::TFormPlan7(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 200, 200 }, on(&TFormPlan7::PaintBox1Paint));
    Memo1 = lessonMemo({ 208, 0, 585, 41 }, Memo1Lines);
    Button1 = button({ 712, 32, 57, 25 }, QStringLiteral("Suite"), on(&TFormPlan7::Button1Click));
    Memo2 = lessonMemo({ 208, 56, 593, 137 }, Memo2Lines);
    // Boxes are given as left, top, width, height, but the drawing methods take left, top, right,
    // bottom: { 0, 220, 250, 250 } here is { 0, 220, 250, 470 } in Dessin2. A box that moves needs
    // its rectangle, its centre and its still positions moved too.
    PaintBox2 = paintBox({ 0, 220, 250, 250 }, on(&TFormPlan7::PaintBox2Paint));
    PaintBox3 = paintBox({ 300, 220, 250, 250 }, on(&TFormPlan7::PaintBox3Paint));
    Button2 = button({ 576, 220, 57, 25 }, QStringLiteral("Début"), on(&TFormPlan7::Button2Click));
    Button3 = button({ 688, 220, 57, 25 }, QStringLiteral("STOP"), on(&TFormPlan7::Button3Click));
    Memo3 = lessonMemo({ 560, 256, 225, 217 }, Memo3Lines);
    Timer1 = timer(100, on(&TFormPlan7::Timer1Timer));
    Timer2 = timer(100, on(&TFormPlan7::Timer2Timer));

    TFont gras = Font;
    gras.bold = true;
    Button2->setFont(gras);
    Button3->setFont(gras);
    for (TButton* b : { Button1, Button2, Button3 })
        b->setHandCursor();
    PaintBox1->setAccessibleName(ConjonctionSuperieure);
    PaintBox2->setAccessibleName(SoleilDepart);
    PaintBox3->setAccessibleName(FixeDepart);
    Conceal({ Memo2, Memo3, Button2, Button3 });
    PaintBox2->SetVisible(false);
    PaintBox3->SetVisible(false);
}

void TFormPlan7::FormShow()
{
    // Held back until Button3Click, so the pupil goes through both animations first.
    ButtonSuite->SetEnabled(false);
    Button1->SetEnabled(true);
    Timer1->SetEnabled(false);
    Button1->SetFocus();
    // Button1Click does not reset the tick, so the run depends on this line to start at 103.
    Temps = TempsDepart;
    VitesseV = 0.081L;
    Conceal({ Memo2, Memo3 });
    Conceal({ Button2, Button3 });
    PaintBox2->SetVisible(false);
    PaintBox3->SetVisible(false);
    Timer2->SetEnabled(false);
    Temps2 = 0;
    PaintBox1->setAccessibleName(ConjonctionSuperieure);
    PaintBox2->setAccessibleName(SoleilDepart);
    PaintBox3->setAccessibleName(FixeDepart);
}

void TFormPlan7::Dessin()
{
    Orbites(Canvas, { 0, 0, 200, 200 }, { CentreX, CentreY }, { RayonTerre, RayonPlanete }, clYellow, 5);
}

void TFormPlan7::Dessin2()
{
    Orbites(Canvas, { 0, 220, 250, 470 }, { SoleilX, SoleilY }, { RayonTerre, RayonPlanete }, clYellow, 5);
}

void TFormPlan7::Dessin3()
{
    TerreFixe(Canvas, { 300, 220, 550, 470 }, { FixeX, FixeY });
}

void TFormPlan7::Terre(int x, int y) { Disque(Canvas, clBlue, x, y, 3); }

void TFormPlan7::Venus(int x, int y) { Disque(Canvas, clRed, x, y, 3); }

void TFormPlan7::Soleil(int x, int y) { Disque(Canvas, clYellow, x, y, 3); }

void TFormPlan7::Fleche() { FlecheDiurne(Canvas, 180, 30); }

void TFormPlan7::PaintBox1Paint()
{
    // Superior conjunction, where page 6 left the planet.
    Dessin();
    // From the Sun at (100, 100) the Earth lies at (+23, +56) and the planet at (-16, -37): nearly
    // opposite directions, which makes the conjunction a superior one.
    Terre(123, 156);
    Venus(84, 63);
    Fleche();
}

void TFormPlan7::PaintBox2Paint()
{
    Dessin2();
    Terre(180, 340);
    Venus(160, 340);
}

void TFormPlan7::PaintBox3Paint()
{
    Dessin3();
    // These are the left picture's still positions seen from the Earth: the planet at 420 + (160 -
    // 180) = 400 and the Sun at 420 + (120 - 180) = 360.
    Venus(400, 340);
    Soleil(360, 340);
}

void TFormPlan7::Button1Click()
{
    Button1->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormPlan7::Timer1Timer()
{
    // The background comes first: it covers the discs of the previous tick, which would otherwise
    // leave a trail.
    Dessin();
    const QPoint e = OnCircle(CentreX, CentreY, RayonTerre, VitesseTerre * Temps);
    const QPoint v = OnCircle(CentreX, CentreY, RayonPlanete, VitesseV * Temps);
    Terre(e.x(), e.y());
    Venus(v.x(), v.y());
    Temps = Temps + 1;
    // The tick is already advanced here, so 175 is the last one drawn. From 103 that is 72 steps
    // of 0.081 rad, about 5.83 rad, a little less than one turn of the planet. The test is for
    // equality, so Temps must start below TempsFin.
    if (Temps != TempsFin)
        return;
    Timer1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    // Dessin has painted over the arrow at each tick, so it is drawn again on the final picture.
    Fleche();
    PaintBox1->setAccessibleName(ElongationDuSoir);
    Reveal({ Memo2, Button2 });
    Button2->SetFocus();
    // Shown beside Button2, but it is Button2Click that enables it, once there is a motion to
    // stop.
    Button3->SetVisible(true);
    // Showing the two lower pictures paints only their own areas: the top picture keeps the
    // elongation just reached.
    PaintBox2->SetVisible(true);
    PaintBox3->SetVisible(true);
}

void TFormPlan7::Button2Click()
{
    // Nothing in Button3Click enables this button again, so after a stop the motion does not
    // resume.
    Button2->SetEnabled(false);
    Button3->SetEnabled(true);
    ButtonAide->SetEnabled(false);
    Timer2->SetEnabled(true);
    PaintBox2->setAccessibleName(SoleilMouvement);
    PaintBox3->setAccessibleName(FixeMouvement);
    // Disabling "Début" took the focus away: Enter or Space now stops the motion.
    Button3->SetFocus();
}

void TFormPlan7::Timer2Timer()
{
    // Both backgrounds are renewed before any disc is drawn, as Terre, Venus and Soleil draw on
    // the same Canvas as the two pictures.
    Dessin2();
    Dessin3();
    const QPoint e = OnCircle(SoleilX, SoleilY, RayonTerre, VitesseTerre * Temps2);
    const QPoint v = OnCircle(SoleilX, SoleilY, RayonPlanete, VitesseV * Temps2);
    Terre(e.x(), e.y());
    Venus(v.x(), v.y());
    // Seen from the Earth held at F, the Sun is at F + (S - E) and the planet at F + (V - E).
    const QPoint fixe(FixeX, FixeY);
    // The right picture is worked out from the same whole-pixel points e and v as the left one, so
    // the two agree at each tick. The Earth itself is not drawn here: Dessin3 has put it at F.
    const QPoint s = VueDeLaTerre(fixe, e, { SoleilX, SoleilY });
    const QPoint w = VueDeLaTerre(fixe, e, v);
    Soleil(s.x(), s.y());
    Venus(w.x(), w.y());
    Temps2 = Temps2 + 1;
    // The tick count stays bounded however long the pupil watches; at the wrap both angles go back
    // to zero, the alignment of the opening pictures.
    if (Temps2 >= TempsMax)
        Temps2 = 0;
}

void TFormPlan7::Button3Click()
{
    Button3->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    // The timer stops without a redraw, so the last positions stay on view, and the accessible
    // names change to match.
    Timer2->SetEnabled(false);
    PaintBox2->setAccessibleName(SoleilArret);
    PaintBox3->setAccessibleName(FixeArret);
    Reveal({ Memo3 });
    // Enabled before it is given the focus, since a disabled button cannot hold it.
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
