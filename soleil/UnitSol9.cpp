// The pupil starts the celestial sphere turning with a star while the Sun turns a little slower
// on its own circle, reads the ancient interpretation, and stops the sky when he likes.
#include "soleil/UnitSol9.h"


#include <QRegion>

TFormSol9* FormSol9 = nullptr;

namespace {

// The obliquity of the ecliptic, the tilt of the Sun's circle on the celestial equator.
constexpr Extended Obliquite = 0.40928L;
// The sphere turns 0.01 rad a tick; the Sun falls behind by 1/36 of that.
constexpr Extended PasEtoile = 0.01L;
constexpr Extended PasSoleil = 7.0L / 720.0L;

QPoint PositionSoleil(Extended a) { return QPoint(Trunc(100 * Cos(a) + 120), Trunc(120 - 40 * Sin(a))); }

QPoint PositionEtoile(Extended a)
{
    const Extended c = 74 * Cos(a);
    const Extended s = 20 * Sin(a);
    return QPoint(Trunc(145 - c * Cos(Obliquite) - s * Sin(Obliquite)),
        Trunc(62 - c * Sin(Obliquite) + s * Cos(Obliquite)));
}

// The boxes the discs are drawn in, as Ellipse(x - r, y - r, x + r, y + r) fills them.
QRect DisqueSoleil(Extended a)
{
    const QPoint p = PositionSoleil(a);
    return QRect(p.x() - 5, p.y() - 5, 10, 10);
}
QRect DisqueEtoile(Extended a)
{
    const QPoint p = PositionEtoile(a);
    return QRect(p.x() - 3, p.y() - 3, 6, 6);
}

const QRect Dessin(0, 0, 240, 240);

// Keeps the drawing inside one part of the picture, whatever clip the canvas had before.
class TClip {
public:
    TClip(TCanvas& canvas, const QRect& r)
        : canvas_(canvas)
        , saved_(canvas.clip())
    {
        canvas_.setClip(saved_.intersected(r));
    }
    ~TClip() { canvas_.setClip(saved_); }
    TClip(const TClip&) = delete;
    TClip& operator=(const TClip&) = delete;

private:
    TCanvas& canvas_;
    QRect saved_;
};

const QStringList Memo1Lines {
    QStringLiteral("Cette interprétation, appelée aussi \"l'Univers des deux sphères\","),
    QStringLiteral("a été développée par de nombreux savants de l'Antiquité ; le plus"),
    QStringLiteral("célèbre est PTOLEMEE (vers 90 - 168 après J.-C.)."),
    QStringLiteral("Une sphère gigantesque, qui porte les étoiles, tourne régulièrement"),
    QStringLiteral("vers l'ouest autour d'un axe fixe, en 23 heures 56 minutes."),
    QStringLiteral("C'est la sphère céleste ; la Terre, minuscule, est en son centre,"),
    QStringLiteral("et son axe passe par les pôles de la Terre."),
    QStringLiteral("Le dessin montre la sphère céleste et son axe (en rouge), la Terre"),
    QStringLiteral("(en bleu) et une seule étoile (en fuchsia)."),
    QStringLiteral("Entre les deux sphères, des mécanismes font se mouvoir les planètes,"),
    QStringLiteral("la lune et le soleil."),
    QStringLiteral("Le soleil décrit un grand cercle de la sphère céleste en se déplaçant"),
    QStringLiteral("vers l'est d'un tour complet en 365 jours un quart ; il est dessiné"),
    QStringLiteral("en jaune. Vu de la Terre, il tourne un peu moins vite que l'étoile."),
    QStringLiteral("Inutile d'attendre que l'étoile ait gagné un tour complet sur lui"),
    QStringLiteral("(365 jours un quart, donc 365 tours un quart) : tu peux passer à la"),
    QStringLiteral("suite en cliquant sur STOP."),
};

// What the drawing shows before, while and after the sky turns, for a pupil who listens.
const QString SphereImmobile = QStringLiteral(
    "La sphère céleste et son axe, en rouge, la Terre en bleu au centre, une étoile en fuchsia et le soleil en "
    "jaune sur son cercle");
const QString SphereTourne = QStringLiteral(
    "La sphère céleste tourne : l'étoile et le soleil tournent autour de la Terre, le soleil un peu moins vite");
const QString SphereArretee = QStringLiteral("La sphère céleste s'est arrêtée : l'étoile et le soleil restent là où ils étaient");

} // namespace

TFormSol9::TFormSol9(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 240, 240 }, on(&TFormSol9::PaintBox1Paint));
    Label1 = label({ 360, 8, 281, 31 }, QStringLiteral("L'interprétation ancienne"));
    Label3 = label({ 248, 40, 0, 0 }, QStringLiteral("Clique sur Début"));
    Memo1 = lessonMemo({ 248, 72, 545, 361 }, Memo1Lines);
    Button1 = button({ 32, 280, 60, 25 }, QStringLiteral("Début"), on(&TFormSol9::Button1Click));
    ButtonStop = button({ 144, 280, 60, 25 }, QStringLiteral("STOP"), on(&TFormSol9::ButtonStopClick));
    Timer1 = timer(10, on(&TFormSol9::Timer1Timer));

    TFont titre = Font;
    titre.height = 27;
    titre.color = clFuchsia;
    Label1->setFont(titre);
    TFont gras = Font;
    gras.bold = true;
    Button1->setFont(gras);
    gras.color = clRed;
    ButtonStop->setFont(gras);
    PaintBox1->setAccessibleName(SphereImmobile);

    Conceal({ Memo1, ButtonStop });
}

void TFormSol9::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Timer1->SetEnabled(false);
    Conceal({ ButtonStop });
    Button1->SetEnabled(true);
    Button1->SetFocus();
    Conceal({ Memo1 });
    Label3->SetVisible(true);
    AngleEtoile = 0;
    AngleSoleil = 0;
    PaintBox1->setAccessibleName(SphereImmobile);
    // The whole page is painted again after this: no disc is left anywhere.
    Traces = QRegion();
}

void TFormSol9::Scene()
{
    Canvas.Pen.setStyle(psSolid);
    Canvas.Brush.setColor(clAqua);
    Canvas.Rectangle(0, 0, 240, 240);
    Canvas.Pen.setColor(clRed);
    Canvas.Ellipse(20, 20, 220, 220);
    Canvas.Pen.setColor(clYellow);
    Canvas.Ellipse(20, 80, 220, 160);
    Canvas.Pen.setColor(clRed);
    Canvas.MoveTo(70, 240);
    Canvas.LineTo(168, 0);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clBlue);
    Canvas.Ellipse(117, 117, 123, 123);
}

void TFormSol9::Soleil(Extended a)
{
    const QPoint p = PositionSoleil(a);
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(p.x() - 5, p.y() - 5, p.x() + 5, p.y() + 5);
}

void TFormSol9::Etoile(Extended a)
{
    const QPoint p = PositionEtoile(a);
    Canvas.Brush.setColor(clFuchsia);
    Canvas.Ellipse(p.x() - 3, p.y() - 3, p.x() + 3, p.y() + 3);
}

void TFormSol9::PaintBox1Paint()
{
    Cadre = Canvas.Pen.color();
    Scene();
    // The Sun at angle 0 is the disc Ellipse(215, 115, 225, 125).
    Soleil(0);
    Etoile(0);
    // A repaint of part of the page may leave the discs of the last tick outside it: both
    // are erased at the next tick.
    Traces += DisqueSoleil(0);
    Traces += DisqueEtoile(0);
}

void TFormSol9::Button1Click()
{
    Button1->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    Reveal({ ButtonStop });
    Reveal({ Memo1 });
    Label3->SetVisible(false);
    Timer1->SetEnabled(true);
    PaintBox1->setAccessibleName(SphereTourne);
    // Disabling "Début" took the focus away: Enter or Space now stops the sky.
    ButtonStop->SetFocus();
}

void TFormSol9::Timer1Timer()
{
    // Each tick shows the same picture as drawing the whole scene and both discs again, but
    // draws it only where a disc was or now goes, and over the whole drawing only when the
    // frame must change colour.
    const QRect soleil = DisqueSoleil(AngleSoleil);
    const QRect etoile = DisqueEtoile(AngleEtoile);
    QRegion zone = Traces + soleil + etoile;
    if (Canvas.Pen.color() != Cadre) {
        Cadre = Canvas.Pen.color();
        zone = QRegion(Dessin);
    }
    for (const QRect& r : zone) {
        TClip clip(Canvas, r);
        Scene();
        Soleil(AngleSoleil);
        Etoile(AngleEtoile);
    }
    Traces = QRegion(soleil) + etoile;
    AngleEtoile = AngleEtoile + PasEtoile;
    AngleSoleil = AngleSoleil + PasSoleil;
}

void TFormSol9::ButtonStopClick()
{
    ButtonStop->SetEnabled(false);
    Timer1->SetEnabled(false);
    PaintBox1->setAccessibleName(SphereArretee);
    ButtonAide->SetEnabled(true);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
