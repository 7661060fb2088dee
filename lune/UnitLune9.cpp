// Lune, page 9 of 9: the pupil reads how the Moon's shadow makes a solar eclipse and what the true scale is; the Moon module ends here.
#include "lune/UnitLune9.h"

#include "lune/Ombres.h"

TFormLune9* FormLune9 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Pendant une éclipse de soleil, la lune se déplace et la"),
    QStringLiteral("terre tourne : seule une bande de la surface de la terre"),
    QStringLiteral("voit l'éclipse totale (elle fait en moyenne 200 km de large)."),
    QStringLiteral("Il y a plus d'éclipses de soleil que d'éclipses de lune,"),
    QStringLiteral("mais beaucoup moins de personnes peuvent les observer :"),
    QStringLiteral("pour une personne donnée, une éclipse de soleil est"),
    QStringLiteral("donc un événement rare."),
    QStringLiteral("De part et d'autre de la zone non éclairée, le disque du"),
    QStringLiteral("soleil n'est pas entièrement caché : l'éclipse y est"),
    QStringLiteral("partielle."),
    QString(),
    QStringLiteral("Pour terminer, voici les valeurs qu'il faudrait utiliser"),
    QStringLiteral("pour respecter l'échelle."),
};

const QStringList Memo2Lines {
    QStringLiteral("Prenons pour unité le rayon de la terre (6370 km) : le rayon de la lune vaut alors 1/4 et celui du soleil 100 ;"),
    QStringLiteral("la distance terre-lune vaut 60 et la distance terre-soleil 24000."),
    QStringLiteral("Le rayon du soleil est 400 fois plus grand que celui de la lune, mais le soleil est 400 fois plus loin :"),
    QStringLiteral("c'est pourquoi, vus de la terre, les deux disques paraissent presque de la même taille."),
    QStringLiteral("Ce ne sont que des valeurs moyennes. Quand le disque de la lune paraît un peu plus grand, l'éclipse"),
    QStringLiteral("de soleil est totale ; quand la lune est un peu plus loin, on voit le bord du soleil tout autour du"),
    QStringLiteral("disque noir de la lune : l'éclipse est dite annulaire."),
    QString(),
};

} // namespace

TFormLune9::TFormLune9(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 350, 250 }, on(&TFormLune9::PaintBox1Paint));
    Memo1 = lessonMemo({ 352, 0, 441, 249 }, Memo1Lines);
    Memo2 = lessonMemo({ 8, 256, 793, 201 }, Memo2Lines);
    Label2 = label({ 280, 464, 255, 26 }, QStringLiteral("Fin du troisième module."));

    Label2->setFont({ .height = 24, .bold = true, .color = clWhite });
    Label2->setColor(clBlack);
    PaintBox1->setAccessibleName(QStringLiteral("Une éclipse de soleil : entre le soleil à gauche et la terre, la lune, "
                                                "noire du côté de la terre, jette sur une petite partie de la terre son "
                                                "cône d'ombre gris"));
}

void TFormLune9::FormShow()
{
    // Nothing is left to do on the last page but to leave it.
    ButtonMenu->SetFocus();
}

void TFormLune9::PaintBox1Paint()
{
    CielEclipse(Canvas, { 139, 129, 161, 151 });
    // The cone's edges touch the Moon's top and bottom and end on the Earth's left edge.
    Canvas.MoveTo(1, 90);
    Canvas.LineTo(181, 136);
    Canvas.MoveTo(1, 190);
    Canvas.LineTo(181, 142);
    Canvas.Brush.setColor(clGray);
    Canvas.FloodFill(170, 140, clAqua, fsSurface);
    NuitTerre(Canvas);
    // The Moon's night half, its right half here too.
    Canvas.MoveTo(150, 129);
    Canvas.LineTo(150, 151);
    Canvas.FloodFill(155, 140, clWhite, fsSurface);
}
