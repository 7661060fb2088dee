// The pupil reads how the Earth turning on itself and about the Sun accounts for the Sun's
// path among the stars and for the solar day, and comes to the end of the module.
#include "soleil/UnitSol10.h"


TFormSol10* FormSol10 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Pour Copernic, les étoiles et le soleil sont fixes. On sait aujourd'hui que"),
    QStringLiteral("c'est faux, mais leurs positions relatives ne changent pas à l'échelle"),
    QStringLiteral("humaine : on peut donc le supposer et dire que la Terre tourne sur elle-même"),
    QStringLiteral("en 23 heures 56 minutes (vers l'est) et qu'elle parcourt aussi un cercle"),
    QStringLiteral("(en réalité une ellipse) autour du soleil en 365 jours un quart."),
    QStringLiteral("Vérifions que cela rend bien compte des observations."),
    QStringLiteral("Le dessin montre deux positions de la Terre (T1 et T2, en bleu)"),
    QStringLiteral("à deux moments de l'année. De T1, un observateur voit le soleil (en jaune)"),
    QStringLiteral("près de l'étoile A ; de T2, il le voit près de l'étoile B."),
    QStringLiteral("Le soleil semble donc se déplacer parmi les étoiles ; au bout d'un an,"),
    QStringLiteral("la Terre est revenue en T1 et le soleil se retrouve près de l'étoile A."),
};

// The box shows nine lines whole: the tenth is left empty rather than shown cut in half.
const QStringList Memo2Lines {
    QStringLiteral("Le mouvement diurne : un observateur situé sur la Terre en position 1"),
    QStringLiteral("repère la direction du soleil, au-dessus d'un arbre par exemple (la flèche)."),
    QStringLiteral("23 heures 56 minutes plus tard, la Terre a fait un tour sur elle-même,"),
    QStringLiteral("mais elle s'est déplacée sur son orbite (position 2) :"),
    QStringLiteral("le soleil n'est plus dans cette direction."),
    QStringLiteral("La Terre doit encore tourner d'un degré, soit 4 minutes de plus,"),
    QStringLiteral("pour que le soleil revienne à sa première position."),
    QStringLiteral("(Sur le dessin, l'angle entre la flèche et la ligne pointillée"),
    QStringLiteral("est exagéré.)"),
    QString(),
};

// Both pictures show the Earth's orbit in red about the Sun, the same ellipse on each but 250
// pixels lower on the second. The sky's outline keeps whatever pen the last drawing left; the
// pen is left solid black for the sight lines.
void Orbite(TCanvas& c, int x1, int y1, int x2, int y2, int dy)
{
    c.Pen.setStyle(psSolid);
    c.Brush.setColor(clAqua);
    c.Rectangle(x1, y1, x2, y2);
    c.Pen.setColor(clRed);
    c.Ellipse(20, 75 + dy, 180, 225 + dy);
    c.Pen.setColor(clBlack);
}

// A sight line from `de` to `pointe`, and its head: one stroke back to `gauche`, one to `droite`.
void Fleche(TCanvas& c, QPoint de, QPoint pointe, QPoint gauche, QPoint droite)
{
    c.MoveTo(de.x(), de.y());
    c.LineTo(pointe.x(), pointe.y());
    c.LineTo(gauche.x(), gauche.y());
    c.MoveTo(pointe.x(), pointe.y());
    c.LineTo(droite.x(), droite.y());
}

// The Sun at the orbit's centre and the Earth at two places on it, the small blue discs whose
// boxes start at `terre1` and `terre2`, all without outline. The pen is left clear.
void Astres(TCanvas& c, int dy, QPoint terre1, QPoint terre2)
{
    c.Pen.setStyle(psClear);
    c.Brush.setColor(clYellow);
    c.Ellipse(95, 145 + dy, 105, 155 + dy);
    c.Brush.setColor(clBlue);
    for (const QPoint t : { terre1, terre2 })
        c.Ellipse(t.x(), t.y(), t.x() + 6, t.y() + 6);
}

} // namespace

TFormSol10::TFormSol10(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 200, 250 }, on(&TFormSol10::PaintBox1Paint));
    Label1 = label({ 147, 27, 0, 0 }, QStringLiteral("A."));
    Label2 = label({ 2, 50, 0, 0 }, QStringLiteral("B."));
    Label4 = label({ 55, 220, 0, 0 }, QStringLiteral("T1"));
    Label5 = label({ 145, 212, 0, 0 }, QStringLiteral("T2"));
    Label3 = label({ 336, 0, 313, 31 }, QStringLiteral("L'interprétation moderne"));
    Memo1 = memo({ 200, 40, 601, 417 }, Memo1Lines);
    ButtonSuite1 = button({ 56, 264, 81, 25 }, QStringLiteral("Suite"), on(&TFormSol10::ButtonSuite1Click));
    PaintBox2 = paintBox({ 0, 300, 200, 200 }, on(&TFormSol10::PaintBox2Paint));
    Label7 = label({ 94, 480, 0, 0 }, QStringLiteral("1  2"));
    Memo2 = lessonMemo({ 200, 264, 593, 177 }, Memo2Lines);
    Label6 = label({ 288, 456, 249, 26 }, QStringLiteral("Fin du premier module."));

    TFont gras = Font;
    gras.bold = true;
    for (TLabel* l : { Label1, Label2, Label4, Label5 }) {
        l->setFont(gras);
        l->setColor(clAqua);
    }
    Label7->setColor(clAqua);
    TFont titre = gras;
    titre.height = 27;
    titre.color = clFuchsia;
    Label3->setFont(titre);
    TFont fin = gras;
    fin.height = 24;
    fin.color = clWhite;
    Label6->setFont(fin);
    Label6->setColor(clBlack);
    // The lesson text accepts typing, as it always has; nothing reads what is typed there.
    Memo1->setBorder(false);
    PaintBox1->setAccessibleName(QStringLiteral(
        "L'orbite de la Terre, en rouge, autour du soleil : de T1, une ligne passe par le soleil et mène à l'étoile A, en "
        "haut à droite ; de T2, une autre passe par le soleil et mène à l'étoile B, en haut à gauche"));
    PaintBox2->setAccessibleName(QStringLiteral(
        "La Terre en position 1 puis 2, côte à côte en bas de son orbite ; de chacune, une flèche vers le haut, les "
        "deux parallèles ; de la position 2, la direction du soleil en pointillé, un peu penchée par rapport à la "
        "flèche"));

    Conceal({ PaintBox2, Memo2 });
    Label7->SetVisible(false);
    Label6->SetVisible(false);
}

void TFormSol10::FormShow()
{
    Conceal({ PaintBox2, Memo2 });
    Label6->SetVisible(false);
    ButtonSuite1->SetEnabled(true);
    ButtonSuite1->SetFocus();
    Label7->SetVisible(false);
}

void TFormSol10::PaintBox1Paint()
{
    Orbite(Canvas, 0, 0, 200, 250, 0);
    // From T1 towards A, with its head.
    Fleche(Canvas, { 63, 219 }, { 154, 50 }, { 150, 52 }, { 155, 55 });
    // From T2 towards B.
    Fleche(Canvas, { 153, 203 }, { 20, 70 }, { 25, 72 }, { 22, 75 });
    Astres(Canvas, 0, { 62, 214 }, { 152, 202 });
}

void TFormSol10::PaintBox2Paint()
{
    Orbite(Canvas, 0, 300, 200, 500, 250);
    // The Sun's direction seen from position 1, then from position 2 a sidereal day later.
    Fleche(Canvas, { 99, 472 }, { 99, 460 }, { 97, 463 }, { 101, 463 });
    Fleche(Canvas, { 112, 471 }, { 112, 459 }, { 110, 462 }, { 114, 462 });
    Canvas.Pen.setStyle(psDot);
    Canvas.MoveTo(110, 471);
    Canvas.LineTo(100, 400);
    Astres(Canvas, 250, { 97, 472 }, { 110, 471 });
}

void TFormSol10::ButtonSuite1Click()
{
    ButtonSuite1->SetEnabled(false);
    Reveal({ PaintBox2 });
    Reveal({ Memo2 });
    Label6->SetVisible(true);
    ButtonMenu->SetFocus();
    Label7->SetVisible(true);
}
