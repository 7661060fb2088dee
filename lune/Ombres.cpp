#include "lune/Ombres.h"

void CielEclipse(TCanvas& canvas, const BoiteLune& lune)
{
    canvas.Brush.setStyle(bsSolid);
    canvas.Brush.setColor(clAqua);
    canvas.Rectangle(0, 0, 350, 250);
    canvas.Pen.setStyle(psClear);
    canvas.Brush.setColor(clBlue);
    canvas.Ellipse(180, 120, 220, 160);
    canvas.Brush.setColor(clWhite);
    canvas.Ellipse(lune.x1, lune.y1, lune.x2, lune.y2);
    // The Sun's disc stands half outside the page: its right half is drawn, the page edge
    // closes it on the left, and the fill takes the sky enclosed.
    canvas.Pen.setStyle(psSolid);
    canvas.Pen.setColor(clYellow);
    canvas.Arc(-40, 90, 40, 190, 0, 190, 0, 90);
    canvas.Brush.setColor(clYellow);
    canvas.FloodFill(20, 140, clAqua, fsSurface);
}

void NuitTerre(TCanvas& canvas)
{
    canvas.Pen.setColor(clBlack);
    canvas.Brush.setColor(clBlack);
    canvas.MoveTo(200, 120);
    canvas.LineTo(200, 160);
    canvas.FloodFill(210, 140, clBlue, fsSurface);
}
