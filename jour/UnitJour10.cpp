// The pupil sees how the same beam of light spreads over a tilted surface, then how high the Sun stands at noon over the year in France and in the tropics.
#include "jour/UnitJour10.h"

#include "forms/RunTime.h"
#include "jour/Sphere.h"

// Draws two kinds of picture in turn on one 380 by 380 paint box: first flat beams of rays on
// three slopes, then the celestial sphere with three Sun directions and an observer's vertical.
// Button1Click replaces the beams with the sphere, Button2Click redraws it with another vertical,
// and only then is ButtonSuite enabled. Both go through Dessin2, which leaves the pen solid for
// the arrow routine called next. FormShow puts the controls back to the first stage, and each
// stage renames the paint box so that a screen reader announces the current picture.
TFormJour10* FormJour10 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Pour expliquer les saisons, voyons d'abord pourquoi il"),
    QStringLiteral("fait chaud en été. Il nous faut pour cela un mot savant :"),
    QStringLiteral("le FLUX. Le dessin représente un faisceau de lumière par"),
    QStringLiteral("10 rayons jaunes qui tombent sur une surface verte vue"),
    QStringLiteral("par la tranche. Plus la surface est inclinée sur les"),
    QStringLiteral("rayons, plus la même lumière, donc la même chaleur, se"),
    QStringLiteral("répartit sur une grande surface."),
    QStringLiteral("En termes savants :"),
};

const QStringList Memo2Lines {
    QStringLiteral("Le flux lumineux qui tombe sur une surface est proportionnel"),
    QStringLiteral("au cosinus de l'angle que fait la direction des rayons avec"),
    QStringLiteral("la normale à cette surface."),
};

const QStringList Memo3Lines {
    QStringLiteral("Revenons à l'observateur situé en France. Le dessin"),
    QStringLiteral("montre la position du soleil à midi par rapport à sa"),
    QStringLiteral("verticale au solstice d'été (trait bleu), à l'équinoxe"),
    QStringLiteral("de printemps (trait blanc) et au solstice d'hiver (trait"),
    QStringLiteral("vert). Plus le soleil est haut, plus il fait chaud."),
    QStringLiteral("La durée du jour et les saisons ont donc la même cause :"),
    QStringLiteral("la position du soleil sur l'écliptique."),
};

const QStringList Memo4Lines {
    QStringLiteral("Pour un observateur situé dans la zone tropicale, l'angle des rayons du soleil avec la verticale change peu"),
    QStringLiteral("au cours de l'année : les écarts de température sont faibles, et ni eux ni la durée du jour (qui varie peu,"),
    QStringLiteral("elle aussi) ne permettent de définir des saisons."),
};

const QString Faisceaux = QStringLiteral(
    "Trois faisceaux de dix rayons jaunes venus de la gauche tombent sur une surface verte vue par la tranche : "
    "face aux rayons, puis inclinée à 45 et à 60 degrés ; la même lumière couvre une surface de plus en plus longue");

} // namespace

TFormJour10::TFormJour10(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 380, 380 });
    Label2 = label({ 195, 17, 0, 0 }, QStringLiteral("N"));
    Label3 = label({ 195, 344, 0, 0 }, QStringLiteral("S"));
    Memo1 = lessonMemo({ 384, 0, 409, 153 }, Memo1Lines);
    Memo2 = memo({ 384, 160, 417, 57 }, Memo2Lines);
    Button1 = button({ 720, 208, 57, 25 }, QStringLiteral("Suite"), on(&TFormJour10::Button1Click));
    Memo3 = lessonMemo({ 392, 240, 409, 137 }, Memo3Lines);
    Button2 = button({ 728, 376, 49, 25 }, QStringLiteral("Suite"), on(&TFormJour10::Button2Click));
    Memo4 = lessonMemo({ 16, 400, 777, 97 }, Memo4Lines);

    for (TLabel* l : { Label2, Label3 })
        l->setColor(clAqua);
    Memo2->setReadOnly(true);
    Memo2->setColor(clYellow);
    // A copy of the page's font, made smaller and slanted for the definition alone.
    TFont definition = Font;
    definition.height = 13;
    definition.italic = true;
    Memo2->setFont(definition);

    PaintBox1->setAccessibleName(Faisceaux);
    Button1->setAccessibleName(QStringLiteral("Suite : le soleil à midi en France"));
    Button2->setAccessibleName(QStringLiteral("Suite : le soleil à midi dans la zone tropicale"));

    // The pole letters belong to the sphere, so they stay hidden while the beams are shown, until
    // Button1Click.
    Label2->SetVisible(false);
    Label3->SetVisible(false);
    Conceal({ Memo3, Button2, Memo4 });
}

void TFormJour10::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Button1->SetEnabled(true);
    Conceal({ Memo3, Memo4 });
    Label2->SetVisible(false);
    Label3->SetVisible(false);
    Conceal({ Button2 });
    PaintBox1->setAccessibleName(Faisceaux);
    Button1->SetFocus();
}

void TFormJour10::FormPaint()
{
    // The rays come from the left and stop on their surface; the page's own white is the
    // background.
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clYellow);
    for (int i = 1; i <= 10; ++i) {
        // Rays lie 5 pixels apart, at y = 5 to 50; the other two beams repeat them 100 and 200
        // pixels lower.
        const int y = 5 * i;
        Canvas.MoveTo(0, y);
        Canvas.LineTo(50, y);
        Canvas.MoveTo(0, y + 100);
        // Each ray runs 5 pixels further than the one above it, as much as it lies lower, hence 45
        // degrees. The tenth ends at 5 x 9 + 50 = 95.
        Canvas.LineTo(5 * (i - 1) + 50, y + 100);
        Canvas.MoveTo(0, y + 200);
        // 8.66 is 5 times the tangent of 60 degrees. The tenth ray ends at Trunc(77.94) + 50 =
        // 127, one pixel before the end of its surface.
        Canvas.LineTo(Trunc((i - 1) * 8.66L) + 50, y + 200);
    }
    // Each surface joins the ends of its first and tenth rays, so these points must follow any
    // change to the loop. The lengths are 45, about 64 and about 90 pixels for the same ten rays:
    // at 60 degrees the light covers twice the surface, in keeping with a cosine of 0.5.
    Canvas.Pen.setColor(clLime);
    Canvas.MoveTo(50, 5);
    Canvas.LineTo(50, 50);
    Canvas.MoveTo(50, 105);
    Canvas.LineTo(95, 150);
    Canvas.MoveTo(50, 205);
    Canvas.LineTo(128, 250);
}

void TFormJour10::Dessin2()
{
    // Has to come first: its filled square covers the beams, or the previous sphere and arrow.
    Sphere::Dessin1(Canvas);
    Sphere::Tropiques(Canvas);
    // The path at the equinoxes, midway between the two that Tropiques draws: half-width 150 and
    // half-height 60, the same ellipse as the equator.
    Sphere::Sol2(Canvas, 340, 190, clMaroon, 0.4L);
    Sphere::Eclipt(Canvas);
    Sphere::terre(Canvas);
    // terre leaves the pen clear; without this the three lines would not show.
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clGreen);
    // The lines start inside the Earth's disc and end at the right-hand end of each daily path,
    // the Sun's place at noon.
    Canvas.MoveTo(193, 190);
    Canvas.LineTo(328, 245);
    Canvas.Pen.setColor(clBlue);
    Canvas.MoveTo(193, 190);
    Canvas.LineTo(325, 129);
    Canvas.Pen.setColor(clWhite);
    Canvas.MoveTo(193, 190);
    Canvas.LineTo(340, 190);
}

void TFormJour10::Button1Click()
{
    Button1->SetEnabled(false);
    Reveal({ Memo3, Button2 });
    Label2->SetVisible(true);
    Label3->SetVisible(true);
    Dessin2();
    // Drawn after Dessin2, which would paint over it, and with the solid pen Dessin2 leaves, since
    // the arrow sets only the colour.
    Sphere::flechtn(Canvas);
    PaintBox1->setAccessibleName(QStringLiteral(
        "La sphère céleste et la flèche rouge de la verticale d'un observateur en France ; le soleil à midi : trait "
        "bleu au solstice d'été, le plus proche de la verticale, blanc à l'équinoxe, vert au solstice d'hiver, le plus "
        "éloigné"));
    Button2->SetFocus();
}

void TFormJour10::Button2Click()
{
    Label2->SetEnabled(false);
    Label3->SetEnabled(false);
    Button2->SetEnabled(false);
    Reveal({ Memo4 });
    // The whole sphere is drawn again because that is what removes the arrow of the observer in
    // France.
    Dessin2();
    Sphere::flechtpn(Canvas);
    PaintBox1->setAccessibleName(QStringLiteral(
        "La même sphère, la flèche rouge de la verticale d'un observateur de la zone tropicale pointée presque vers "
        "la droite : les traits bleu, blanc et vert sont tous trois proches de sa verticale"));
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
