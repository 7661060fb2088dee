// Planètes, page 9 of 9: the pupil watches a planet carried on an epicycle trace its looping path, then draws the apparent paths of Mars and Vénus about a fixed Earth.
#include "planetes/UnitPlan9.h"

#include "shell/Course.h"
#include "planetes/Orbites.h"

TFormPlan9* FormPlan9 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("C est représenté en noir, la planète en rouge et la terre est en bleu. On ne trace qu'une courte partie de la trajectoire."),
    QStringLiteral("Clique sur Début...  et sois patient !"),
};

const QStringList Memo2Lines {
    QStringLiteral("Avant de revenir au menu, tu peux tracer tour à tour"),
    QStringLiteral("la trajectoire de Mars (planète supérieure) en rouge"),
    QStringLiteral("et celle de Vénus (planète inférieure) en vert."),
};

// The apparent paths go round again from their start after this many ticks.
constexpr int TourComplet = 30000;
// The fixed Earth of the apparent paths.
constexpr int XTerre = 575;
constexpr int YTerre = 205;

// What the two pictures show at each step, for a pupil who listens.
const QString Epicycle = QStringLiteral("La terre bleue au centre du déférent, le point C noir sur le déférent, et la "
                                        "planète rouge sur l'épicycle, le cercle autour de C");
const QString Boucles = QStringLiteral("La terre seule au centre et la trajectoire rouge de la planète, qui fait deux "
                                       "boucles");
const QString TerreSeule = QStringLiteral("La terre fixe, en bleu, où se tracera la trajectoire de Mars ou de Vénus");

} // namespace

TFormPlan9::TFormPlan9(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 88, 0, 705, 49 }, Memo1Lines);
    Button4 = button({ 8, 16, 65, 25 }, QStringLiteral("Début"), on(&TFormPlan9::Button4Click));
    PaintBox1 = paintBox({ 0, 50, 300, 300 }, on(&TFormPlan9::PaintBox1Paint));
    PaintBox2 = paintBox({ 400, 50, 350, 350 }, on(&TFormPlan9::PaintBox2Paint));
    Memo2 = lessonMemo({ 8, 360, 385, 65 }, Memo2Lines);
    Button1 = button({ 416, 416, 60, 33 }, QStringLiteral("Mars"), on(&TFormPlan9::Button1Click));
    Button2 = button({ 544, 424, 60, 25 }, QStringLiteral("STOP"), on(&TFormPlan9::Button2Click));
    Button3 = button({ 664, 416, 65, 33 }, QStringLiteral("Vénus"), on(&TFormPlan9::Button3Click));
    Label2 = label({ 280, 464, 265, 26 }, QStringLiteral("Fin du quatrième module."));
    Timer1 = timer(30, on(&TFormPlan9::Timer1Timer));
    Timer2 = timer(25, on(&TFormPlan9::Timer2Timer));
    Timer3 = timer(25, on(&TFormPlan9::Timer3Timer));

    for (TButton* b : { Button4, Button1, Button2, Button3 }) {
        TFont f = b->font();
        f.bold = true;
        b->setFont(f);
    }
    Label2->setFont({ .height = 24, .bold = true, .color = clWhite });
    Label2->setColor(clBlack);
    PaintBox1->setAccessibleName(Epicycle);
    PaintBox2->setAccessibleName(TerreSeule);

    PaintBox2->SetVisible(false);
    Label2->SetVisible(false);
    Conceal({ Memo2, Button1, Button2, Button3 });
}

void TFormPlan9::FormShow()
{
    Vitesse = 0.02L;
    VitesseVenus = Vitesse * 1.62L;
    VitesseMars = Vitesse * 0.541L;
    VitesseEpi = 2.28L * Vitesse;
    Temps = 0;
    Label2->SetVisible(false);
    PaintBox2->SetVisible(false);
    Timer2->SetEnabled(false);
    Timer3->SetEnabled(false);
    Trace[0] = QPoint(275, 240);
    Timer1->SetEnabled(false);
    Conceal({ Button1, Button2, Button3, Memo2 });
    PaintBox1->setAccessibleName(Epicycle);
    PaintBox2->setAccessibleName(TerreSeule);
    Button4->SetEnabled(true);
    Button4->SetFocus();
}

void TFormPlan9::Dessin()
{
    // The deferent about the Earth.
    Orbites(Canvas, { 0, 50, 300, 350 }, { 150, 200 }, { 90 }, clBlue, 5);
}

void TFormPlan9::Ptolem(int x, int y)
{
    Disque(Canvas, clBlack, x, y, 3);
    // The epicycle is a polygon of 63 sides, a little more than a whole turn of 0.1 rad steps.
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clBlack);
    Canvas.MoveTo(x + 55, y);
    for (int i = 1; i <= 63; ++i)
        Canvas.LineTo(x + Trunc(55 * Cos(0.1L * i)), y + Trunc(55 * Sin(0.1L * i)));
}

void TFormPlan9::plan(int x, int y) { Disque(Canvas, clRed, x, y, 3); }

void TFormPlan9::PaintBox1Paint()
{
    Dessin();
    Ptolem(240, 200);
    plan(295, 200);
}

void TFormPlan9::PaintBox2Paint()
{
    Disque(Canvas, clBlue, XTerre, YTerre, 4);
}

void TFormPlan9::Button4Click()
{
    Button4->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormPlan9::Timer1Timer()
{
    const int t = Temps;
    Dessin();
    // C runs on the deferent; the planet turns about the already truncated C.
    const QPoint c = OnCircle(150, 200, 90, Vitesse * t);
    const QPoint p = OnCircle(c.x(), c.y(), 55, VitesseEpi * t);
    Ptolem(c.x(), c.y());
    plan(p.x(), p.y());
    // The whole trail is drawn again over the bodies at every tick.
    for (int k = 0; k <= t; ++k)
        Canvas.SetPixel(Trace[size_t(k)].x(), Trace[size_t(k)].y(), clRed);
    Temps = t + 1;
    Trace[size_t(t + 1)] = p;
    if (Temps != FinEpicycle)
        return;

    Timer1->SetEnabled(false);
    Label2->SetVisible(true);
    // On a hidden page this focus move does nothing; the bare path and the end of the module
    // are still made ready for the show handler to reset.
    ButtonMenu->SetFocus();
    TerreFixe(Canvas, { 0, 50, 300, 350 }, { 150, 200 });
    for (const QPoint& q : Trace)
        Canvas.SetPixel(q.x(), q.y(), clRed);
    PaintBox1->setAccessibleName(Boucles);
    Reveal({ Memo2, Button1 });
    Button2->SetVisible(true);
    ButtonAide->SetEnabled(true);
    Reveal({ Button3 });
    PaintBox2->SetVisible(true);
}

void TFormPlan9::Depart(int x)
{
    Button1->SetEnabled(false);
    Button3->SetEnabled(false);
    Button2->SetEnabled(true);
    // The pressed button is now disabled: Enter or Space stops the path.
    Button2->SetFocus();
    ButtonAide->SetEnabled(false);
    // The previous path is erased; the rectangle is the path's own area, not the paint box's.
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clWhite);
    Canvas.Rectangle(400, 30, 750, 380);
    Disque(Canvas, clBlue, XTerre, YTerre, 4);
    Canvas.Pen.setStyle(psSolid);
    Canvas.MoveTo(x, YTerre);
    Temps = 0;
}

void TFormPlan9::Button1Click()
{
    Depart(615);
    Timer2->SetEnabled(true);
    PaintBox2->setAccessibleName(QStringLiteral("La trajectoire de Mars se trace en rouge autour de la terre fixe"));
}

void TFormPlan9::Button3Click()
{
    Depart(555);
    Timer3->SetEnabled(true);
    PaintBox2->setAccessibleName(QStringLiteral("La trajectoire de Vénus se trace en vert autour de la terre fixe"));
}

void TFormPlan9::Trajet(int r, Extended v, TColor colour)
{
    const int t = Temps;
    const QPoint terre = OnCircle(0, 0, 60, Vitesse * t);
    const QPoint planete = OnCircle(0, 0, r, v * t);
    // The pen goes on from where the previous tick left it, so the curve is continuous.
    Canvas.Pen.setColor(colour);
    const QPoint vu = VueDeLaTerre({ XTerre, YTerre }, terre, planete);
    Canvas.LineTo(vu.x(), vu.y());
    Temps = t + 1;
    if (Temps == TourComplet)
        Temps = 0;
}

void TFormPlan9::Timer2Timer() { Trajet(100, VitesseMars, clRed); }

void TFormPlan9::Timer3Timer() { Trajet(40, VitesseVenus, clGreen); }

void TFormPlan9::Button2Click()
{
    // The running timer tells which path has just stopped.
    if (Timer2->Enabled())
        PaintBox2->setAccessibleName(QStringLiteral("La trajectoire de Mars, tracée en rouge autour de la terre fixe"));
    else if (Timer3->Enabled())
        PaintBox2->setAccessibleName(QStringLiteral("La trajectoire de Vénus, tracée en vert autour de la terre fixe"));
    Timer2->SetEnabled(false);
    Timer3->SetEnabled(false);
    Button1->SetEnabled(true);
    Button3->SetEnabled(true);
    Button2->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    ButtonMenu->SetFocus();
}
