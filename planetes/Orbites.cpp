/*
 * Paints pictures in layers: the opaque sky goes first because it covers whatever lies under it,
 * and the bodies follow, drawn with the pen and brush set just before.
 */
#include "planetes/Orbites.h"

#include "shell/Course.h"

void Ciel(TCanvas& canvas, const Cadre& ciel)
{
    canvas.Brush.setStyle(bsSolid);
    canvas.Pen.setStyle(psClear);
    canvas.Brush.setColor(clAqua);
    canvas.Rectangle(ciel.x1, ciel.y1, ciel.x2, ciel.y2);
}

void Disque(TCanvas& canvas, TColor couleur, int x, int y, int r)
{
    canvas.Pen.setStyle(psClear);
    canvas.Brush.setColor(couleur);
    Body(canvas, x, y, r);
}

void Orbites(TCanvas& canvas, const Cadre& ciel, QPoint centre, std::initializer_list<int> rayons,
    TColor couleurCentre, int rayonCentre)
{
    Ciel(canvas, ciel);
    // Ciel left the pen clear, which would make the orbits invisible; its aqua brush still fills
    // them.
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(clBlack);
    for (const int r : rayons)
        Body(canvas, centre.x(), centre.y(), r);
    Disque(canvas, couleurCentre, centre.x(), centre.y(), rayonCentre);
}

void TerreFixe(TCanvas& canvas, const Cadre& ciel, QPoint terre)
{
    Ciel(canvas, ciel);
    Disque(canvas, clBlue, terre.x(), terre.y(), 5);
}

void FlecheDiurne(TCanvas& canvas, int x, int y)
{
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(clBlue);
    canvas.MoveTo(x, y);
    canvas.LineTo(x - 2, y - 3);
    canvas.LineTo(x - 5, y - 6);
    canvas.LineTo(x - 8, y - 8);
    canvas.LineTo(x - 6, y - 5);
    // Back to the tip for the second barb: from (100, 100) the tip is (92, 92), the barbs ending
    // at (94, 95) and (96, 92).
    canvas.MoveTo(x - 8, y - 8);
    canvas.LineTo(x - 4, y - 8);
}
