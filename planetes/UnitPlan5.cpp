// The pupil runs the orbits of the Earth and a superior planet beside the same motion about a
// fixed Earth, and stops them once the planet has been seen to retrograde.

#include "planetes/UnitPlan5.h"

#include "shell/Course.h"
#include "planetes/Orbites.h"

TFormPlan5* FormPlan5 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Reprenons les mouvements précédents en gardant cette fois la terre fixe : le soleil décrit alors"),
    QStringLiteral("l'écliptique et la planète une trajectoire compliquée. En regardant bien, on voit la planète"),
    QStringLiteral("rétrograder à l'opposition et aller plus vite à la conjonction (boutons Début et STOP)."),
};

const QStringList Memo2Lines {
    QStringLiteral("Voyons maintenant les mouvements d'une planète inférieure, plus proche du soleil que la terre."),
    QStringLiteral("Vue de la terre, une planète inférieure (Vénus ou Mercure) reste toujours près du soleil."),
};

// The Sun-centred picture S and the fixed Earth F of the Earth-fixed picture.
constexpr int SoleilX = 160;
constexpr int SoleilY = 260;
constexpr int FixeX = 610;
constexpr int FixeY = 260;
constexpr int RayonPlanete = 100;

// What the two pictures show before, during and after the run, for a pupil who listens.
const QString SoleilDepart = QStringLiteral("Le soleil au centre ; la terre bleue sur l'orbite intérieure et la planète "
                                            "rouge sur l'extérieure, alignées à sa droite");
const QString FixeDepart
    = QStringLiteral("La terre fixe au centre, le soleil jaune à sa gauche, la planète rouge à sa droite");
const QString SoleilMouvement = QStringLiteral("La terre et la planète tournent autour du soleil, la terre plus vite");
const QString FixeMouvement
    = QStringLiteral("Vus de la terre fixe, le soleil tourne autour d'elle et la planète autour du soleil");
const QString SoleilArret = QStringLiteral("La terre et la planète arrêtées sur leurs orbites autour du soleil");
const QString FixeArret = QStringLiteral("Le soleil et la planète arrêtés autour de la terre fixe");

} // namespace

TFormPlan5::TFormPlan5(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 8, 8, 777, 81 }, Memo1Lines);
    PaintBox1 = paintBox({ 0, 97, 330, 330 }, on(&TFormPlan5::PaintBox1Paint));
    PaintBox2 = paintBox({ 445, 97, 330, 330 }, on(&TFormPlan5::PaintBox2Paint));
    Button1 = button({ 360, 128, 57, 25 }, QStringLiteral("Début"), on(&TFormPlan5::Button1Click));
    Button2 = button({ 360, 192, 57, 25 }, QStringLiteral("STOP"), on(&TFormPlan5::Button2Click));
    Memo2 = lessonMemo({ 8, 432, 785, 57 }, Memo2Lines);
    Timer1 = timer(100, on(&TFormPlan5::Timer1Timer));

    TFont gras = Font;
    gras.bold = true;
    Button1->setFont(gras);
    Button2->setFont(gras);
    Button1->setHandCursor();
    Button2->setHandCursor();
    PaintBox1->setAccessibleName(SoleilDepart);
    PaintBox2->setAccessibleName(FixeDepart);
    Button2->SetEnabled(false);
    Conceal({ Memo2 });
}

void TFormPlan5::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Timer1->SetEnabled(false);
    Button1->SetEnabled(true);
    Button1->SetFocus();
    Button2->SetEnabled(false);
    VitesseP = 0.02705L;
    PaintBox1->setAccessibleName(SoleilDepart);
    PaintBox2->setAccessibleName(FixeDepart);
    Conceal({ Memo2 });
}

void TFormPlan5::Dessin()
{
    Orbites(Canvas, { 0, 97, 330, 427 }, { SoleilX, SoleilY }, { RayonPlanete, RayonTerre }, clYellow, 5);
}

void TFormPlan5::Dessin2()
{
    TerreFixe(Canvas, { 445, 97, 775, 427 }, { FixeX, FixeY });
}

void TFormPlan5::Terre(int x, int y) { Disque(Canvas, clBlue, x, y, 3); }

void TFormPlan5::Mars(int x, int y) { Disque(Canvas, clRed, x, y, 3); }

void TFormPlan5::Soleil(int x, int y) { Disque(Canvas, clYellow, x, y, 3); }

void TFormPlan5::PaintBox1Paint()
{
    // Opposition, the start of the animation.
    Dessin();
    Terre(220, 260);
    Mars(260, 260);
}

void TFormPlan5::PaintBox2Paint()
{
    Dessin2();
    Soleil(550, 260);
    Mars(650, 260);
}

void TFormPlan5::Button1Click()
{
    Temps = 0;
    ButtonAide->SetEnabled(false);
    Button1->SetEnabled(false);
    Button2->SetEnabled(true);
    Timer1->SetEnabled(true);
    PaintBox1->setAccessibleName(SoleilMouvement);
    PaintBox2->setAccessibleName(FixeMouvement);
    // Disabling "Début" took the focus away: Enter or Space now stops the orbits.
    Button2->SetFocus();
}

void TFormPlan5::Timer1Timer()
{
    Dessin();
    const QPoint e = OnCircle(SoleilX, SoleilY, RayonTerre, VitesseTerre * Temps);
    const QPoint p = OnCircle(SoleilX, SoleilY, RayonPlanete, VitesseP * Temps);
    Terre(e.x(), e.y());
    Mars(p.x(), p.y());
    // Seen from the Earth held at F, the Sun is at F + (S - E) and the planet at F + (P - E).
    Dessin2();
    const QPoint fixe(FixeX, FixeY);
    const QPoint s = VueDeLaTerre(fixe, e, { SoleilX, SoleilY });
    const QPoint m = VueDeLaTerre(fixe, e, p);
    Soleil(s.x(), s.y());
    Mars(m.x(), m.y());
    Temps = Temps + 1;
    if (Temps >= TempsMax)
        Temps = 0;
}

void TFormPlan5::Button2Click()
{
    Timer1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    Button2->SetEnabled(false);
    PaintBox1->setAccessibleName(SoleilArret);
    PaintBox2->setAccessibleName(FixeArret);
    Reveal({ Memo2 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
