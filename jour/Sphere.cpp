// The celestial sphere of the day-and-night pages, drawn once for every page that shows it.
#include "jour/Sphere.h"

#include "forms/Controls.h"

#include <cmath>

namespace Sphere {

namespace {

// On the 380-pixel square the sphere spans 40 to 340 both ways; the equator's half-height is 150 x
// 0.4 = 60.
constexpr Extended Centre = 190;
constexpr Extended Rayon = 150;
constexpr Extended DemiHauteur = 60;
constexpr Extended PasCourbe = 0.1L;
constexpr Extended Aplatissement = 0.4L;
// Segments of a closed curve: theta runs up to 6.3, just past a full turn.
constexpr int Segments = 64;

// Starts at (G, F), the curve's own theta 0, so no stray line leads into it.
void tracer(TCanvas& canvas, const TGrandCercle& cercle)
{
    const QPoint depart(Trunc(Centre + cercle.G), Trunc(Centre + cercle.F));
    canvas.MoveTo(depart.x(), depart.y());
    for (int i = 0; i < Segments; ++i) {
        const QPoint p = cercle.Point(i * PasCourbe);
        canvas.LineTo(p.x(), p.y());
    }
}

// The half-width a = |190 - X| and the half-height Trunc(a x rapport) of the parallel circle
// through X, centred on the pole axis.
struct DemiAxes {
    int a;
    int b;
};
// X = 328 gives a = 138 and b = Trunc(55.2) = 55; an X on the axis gives 0 for both.
DemiAxes demiAxes(int X, Extended rapport)
{
    const int a = std::abs(190 - X);
    return { a, Trunc(a * rapport) };
}

// The pen and brush of a daily path's day part, which the Sun's paths start with: solid white
// over the aqua sphere.
void plumeJour(TCanvas& canvas)
{
    canvas.Pen.setStyle(psSolid);
    canvas.Brush.setColor(clAqua);
    canvas.Pen.setColor(clWhite);
}

void point(TCanvas& canvas, int x, int y) { canvas.Ellipse(x - 2, y - 2, x + 2, y + 2); }

// A shaft from the Earth and a head of two strokes, in red.
void fleche(TCanvas& canvas, QPoint depart, QPoint pointe, QPoint barbe1, QPoint debutBarbe2, QPoint barbe2)
{
    // Only the colour is set: the arrow shows only if the caller has left the pen solid.
    canvas.Pen.setColor(clRed);
    canvas.MoveTo(depart.x(), depart.y());
    canvas.LineTo(pointe.x(), pointe.y());
    canvas.LineTo(barbe1.x(), barbe1.y());
    canvas.MoveTo(debutBarbe2.x(), debutBarbe2.y());
    canvas.LineTo(barbe2.x(), barbe2.y());
}

} // namespace

// Adds a part of length L along the line through (G, F) and a part of 150 at right angles to it.
// Theta 0 gives (G, F); a quarter turn gives a point on the sphere's outline.
QPoint TGrandCercle::Point(Extended theta) const
{
    const Extended petit = L * Cos(theta);
    const Extended grand = Rayon * Sin(theta);
    return QPoint(Trunc(Centre + Sin(Phi) * petit + Cos(Phi) * grand), Trunc(Centre + Cos(Phi) * petit - Sin(Phi) * grand));
}

// phi has to stay within a quarter turn of the vertical either way: the tangent has no bound
// there, and beyond it (G, F) is no longer Point(0).
TGrandCercle GrandCercle(Extended phi)
{
    // (G, F) is the point of the equator ellipse x^2/150^2 + y^2/60^2 = 1 on the line through
    // the centre tilted by phi from the vertical; the equation is taken times 1/100.
    const Extended t = Sin(phi) / Cos(phi);
    TGrandCercle c;
    c.Phi = phi;
    // For phi = 0, t is 0 and F = Sqrt(100 x 36) = 60, the equator's half-height.
    c.F = Sqrt(100 / (t * t * (1.0L / 225) + 1.0L / 36));
    c.G = c.F * t;
    c.L = Sqrt(c.G * c.G + c.F * c.F);
    return c;
}

void Dessin1(TCanvas& canvas)
{
    canvas.Pen.setStyle(psSolid);
    canvas.Brush.setColor(clAqua);
    canvas.Rectangle(0, 0, 380, 380);
    canvas.Pen.setColor(clRed);
    canvas.Ellipse(40, 40, 340, 340);
}

// Leaves the pen clear and the brush blue, so whatever draws lines next has to set the pen solid
// first.
void Terre(TCanvas& canvas)
{
    canvas.Pen.setStyle(psSolid);
    canvas.Brush.setColor(clAqua);
    canvas.Pen.setColor(clRed);
    canvas.MoveTo(190, 370);
    canvas.LineTo(190, 10);
    canvas.Pen.setStyle(psClear);
    canvas.Brush.setColor(clBlue);
    canvas.Ellipse(186, 186, 194, 194);
}

void terre(TCanvas& canvas) { Terre(canvas); }

void Equat(TCanvas& canvas)
{
    Terre(canvas);
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(clGray);
    canvas.MoveTo(340, 190);
    for (int i = 0; i < Segments; ++i) {
        const Extended theta = i * PasCourbe;
        canvas.LineTo(Trunc(Centre + Rayon * Cos(theta)), Trunc(Centre + DemiHauteur * Sin(theta)));
    }
}

void Eclipt(TCanvas& canvas, TLabel* nord, TLabel* sud)
{
    const TGrandCercle c = GrandCercle(Obliquite);
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(clYellow);
    tracer(canvas, c);
    canvas.Pen.setStyle(psClear);
    canvas.Brush.setColor(clBlack);
    // Two dots lie where the curve crosses the equator, two where it touches the outline; with the
    // pen clear they have no rim.
    point(canvas, Trunc(Centre + c.G), Trunc(Centre + c.F));
    point(canvas, Trunc(Centre + Rayon * Cos(c.Phi)), Trunc(Centre - Rayon * Sin(c.Phi)));
    point(canvas, Trunc(Centre - c.G), Trunc(Centre - c.F));
    point(canvas, Trunc(Centre - Rayon * Cos(c.Phi)), Trunc(Centre + Rayon * Sin(c.Phi)));
    for (TLabel* l : { nord, sud }) {
        if (l)
            l->SetVisible(true);
    }
}

void Horizon(TCanvas& canvas, Extended angle)
{
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(clSilver);
    tracer(canvas, GrandCercle(angle));
}

void Sol(TCanvas& canvas, int X, int Y, int XA, int YA, int XB, int YB)
{
    const auto [a, b] = demiAxes(X, Aplatissement);
    plumeJour(canvas);
    canvas.Arc(190 - a, Y - b, 190 + a, Y + b, XA, YA, XB, YB);
    canvas.Pen.setColor(clBlack);
    // With the end points swapped, this arc covers the part of the ellipse the white one left.
    canvas.Arc(190 - a, Y - b, 190 + a, Y + b, XB, YB, XA, YA);
}

void Sol2(TCanvas& canvas, int X, int Y)
{
    const auto [a, b] = demiAxes(X, Aplatissement);
    plumeJour(canvas);
    canvas.Ellipse(190 - a, Y - b, 190 + a, Y + b);
    canvas.Pen.setColor(clBlack);
    // The white ellipse mirrored about the centre: Y = 129 puts this one at 380 - 129 = 251.
    canvas.Ellipse(190 - a, 380 - Y - b, 190 + a, 380 - Y + b);
}

void Sol2(TCanvas& canvas, int X, int Y, TColor couleur, Extended rapport)
{
    const auto [a, b] = demiAxes(X, rapport);
    // This is the curve's theta 0 only for X of 190 or more, where 190 + a = X; a smaller X would
    // add a stroke across the ellipse.
    canvas.MoveTo(X, Y);
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(couleur);
    for (int i = 0; i < Segments; ++i) {
        const Extended theta = i * PasCourbe;
        canvas.LineTo(Trunc(Centre + a * Cos(theta)), Trunc(Y + b * Sin(theta)));
    }
}

void Tropiques(TCanvas& canvas)
{
    Sol2(canvas, 325, 129, clFuchsia, 0.4L);
    Sol2(canvas, 328, 245, clFuchsia, 0.4L);
}

void CerclesPolaires(TCanvas& canvas)
{
    // Both circles lie 130 from the centre with a = 70, so their ends are about 148 from it, just
    // inside the outline.
    Sol2(canvas, 260, 60, clBlue, 0.2L);
    Sol2(canvas, 260, 320, clBlue, 0.2L);
}

void Flechtn(TCanvas& canvas) { fleche(canvas, { 193, 187 }, { 230, 150 }, { 225, 150 }, { 230, 150 }, { 230, 155 }); }
void flechtn(TCanvas& canvas) { Flechtn(canvas); }
void flechts(TCanvas& canvas) { fleche(canvas, { 193, 193 }, { 230, 230 }, { 225, 230 }, { 230, 230 }, { 230, 225 }); }
void flechpn(TCanvas& canvas) { fleche(canvas, { 190, 187 }, { 190, 150 }, { 187, 155 }, { 190, 150 }, { 193, 155 }); }
void flecheq(TCanvas& canvas) { fleche(canvas, { 193, 190 }, { 230, 190 }, { 225, 187 }, { 230, 190 }, { 225, 193 }); }
void flechtpn(TCanvas& canvas) { fleche(canvas, { 193, 190 }, { 230, 183 }, { 225, 183 }, { 230, 181 }, { 228, 187 }); }
void flechcpn(TCanvas& canvas) { fleche(canvas, { 192, 188 }, { 210, 152 }, { 206, 156 }, { 210, 152 }, { 210, 158 }); }

void flechcpn2(TCanvas& canvas)
{
    // Sets the pen solid itself, so it can follow drawing that left it clear, such as Terre or
    // Soleil.
    canvas.Pen.setStyle(psSolid);
    fleche(canvas, { 190, 187 }, { 196, 160 }, { 192, 165 }, { 196, 160 }, { 198, 165 });
}

void Soleil(TCanvas& canvas, int x, int y)
{
    canvas.Pen.setStyle(psClear);
    canvas.Brush.setColor(clYellow);
    canvas.Ellipse(x - 5, y - 5, x + 5, y + 5);
}

void DessinSaisons(TCanvas& canvas)
{
    Dessin1(canvas);
    canvas.Pen.setColor(clGray);
    // The equator as a whole ellipse, 190 - 60 to 190 + 60, filled with the aqua left by Dessin1;
    // it would cover the axis and the Earth if drawn after them.
    canvas.Ellipse(40, 130, 340, 250);
    Terre(canvas);
    Eclipt(canvas);
}

// Draws over what is there, so the background comes first. Horizon goes just before the arrow
// because it leaves the pen solid, which the arrow may rely on.
void Ciel(TCanvas& canvas, Extended horizon, void (*fleche)(TCanvas&), TLabel* nord, TLabel* sud)
{
    Eclipt(canvas, nord, sud);
    Equat(canvas);
    Horizon(canvas, horizon);
    fleche(canvas);
}

} // namespace Sphere
