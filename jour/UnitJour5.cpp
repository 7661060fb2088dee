// Jour et nuit, page 5 of 11: the pupil names the solstices B and D, then presses the winter
// solstice on the drawing, and an observer in France appears with his horizon.
#include "jour/UnitJour5.h"

#include "shell/Course.h"
#include "jour/Sphere.h"

TFormJour5* FormJour5 = nullptr;

namespace {

// The observer in France: his horizon is tilted so that his zenith points up and to the right.
constexpr Extended AngleFrance = -0.7854L;

const QStringList Memo1Lines {
    QStringLiteral("Nous verrons qu'en France, à partir de l'équinoxe"),
    QStringLiteral("de printemps, le jour dure plus que la nuit."),
    QStringLiteral("D'abord, si A et C sont les équinoxes,"),
    QStringLiteral("quel nom portent B et D ?"),
};

const QStringList Memo2Lines {
    QString(),
    QString(),
    QStringLiteral("Quand le soleil passe en B ou en D, il cesse de monter"),
    QStringLiteral("ou de descendre dans le ciel : c'est le sens du mot"),
    QStringLiteral("SOLSTICE (le soleil s'arrête)."),
    QString(),
    QStringLiteral("Clique sur le solstice d'hiver."),
};

// The last line is left empty: the memo below covers its lower edge.
const QStringList Memo3Lines {
    QStringLiteral("Au solstice d'hiver, le soleil est dans l'hémisphère sud :"),
    QStringLiteral("il est au plus bas dans notre ciel et les jours sont les"),
    QStringLiteral("plus courts de l'année. On va y revenir."),
    QStringLiteral("Considérons maintenant un observateur quelque part"),
    QStringLiteral("en France ; c'est peut-être toi."),
    QString(),
};

const QStringList Memo4Lines {
    QStringLiteral("L'observateur est peut-être un peu gros ! Dessiné à l'échelle, il serait invisible : désormais une"),
    QStringLiteral("flèche rouge indiquera seulement son zénith, la direction de la verticale au-dessus de sa tête."),
    QStringLiteral("Le grand cercle est l'horizon de l'observateur. Il voit tout ce qui est au-dessus de cet horizon :"),
    QStringLiteral("il fait donc jour pour lui quand le soleil est au-dessus de l'horizon."),
    QStringLiteral("Regardons ce qui se passe à plusieurs moments de l'année."),
};

const QString Solstices = QStringLiteral("Les points B et D sont les solstices.");

// Where the four points lie is said, since the pupil is asked to press the winter solstice.
const QString SphereDesSaisons = QStringLiteral(
    "La sphère céleste autour de la terre, avec les pôles N en haut et S en bas, l'équateur en gris et "
    "l'écliptique en jaune ; A devant et C derrière sont sur l'équateur, B à droite au-dessus, D à gauche au-dessous");

bool Dans(int X, int Y, int x1, int x2, int y1, int y2) { return X >= x1 && X <= x2 && Y >= y1 && Y <= y2; }

} // namespace

TFormJour5::TFormJour5(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 380, 380 });
    Label2 = label({ 195, 17, 0, 0 }, QStringLiteral("N"));
    Label3 = label({ 195, 344, 0, 0 }, QStringLiteral("S"));
    Label4 = label({ 215, 220, 0, 0 }, QStringLiteral("A"));
    Label5 = label({ 305, 125, 0, 0 }, QStringLiteral("B"));
    Label6 = label({ 145, 112, 0, 0 }, QStringLiteral("C"));
    Label7 = label({ 62, 234, 0, 0 }, QStringLiteral("D"));
    Memo1 = lessonMemo({ 384, 0, 409, 81 }, Memo1Lines);
    Edit1 = edit({ 600, 64, 185, 27 }, on(&TFormJour5::Edit1KeyDown));
    Memo2 = lessonMemo({ 384, 96, 417, 161 }, Memo2Lines);
    Memo3 = lessonMemo({ 384, 264, 393, 121 }, Memo3Lines);
    Memo4 = lessonMemo({ 8, 376, 785, 121 }, Memo4Lines);

    for (TLabel* l : { Label2, Label3, Label4, Label5, Label6, Label7 }) {
        l->setColor(clAqua);
        l->SetVisible(false);
    }
    PaintBox1->setAccessibleName(SphereDesSaisons);
    Edit1->setAccessibleName(QStringLiteral("Le nom des points B et D"));
    Conceal({ Memo2, Memo3, Memo4 });
}

void TFormJour5::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Edit1->SetEnabled(true);
    ButtonAide->SetEnabled(false);
    Edit1->setText(QString());
    Edit1->SetFocus();
    SolsticeClique = false;
    // A pupil who left between the name and the press comes back to a drawing that takes the
    // presses again, so that none is answered before the name has been typed.
    PaintBox1->SetEnabled(true);
    setKeyboardPointer(false);
    PaintBox1->setAccessibleName(SphereDesSaisons);
    Conceal({ Memo2, Memo3, Memo4 });
    Memo2->setLine(0, QString());
    Memo2->setLine(7, QString());
}

void TFormJour5::FormPaint()
{
    Dessin1();
    if (SolsticeClique)
        suite(AngleFrance);
}

void TFormJour5::Dessin1()
{
    Sphere::DessinSaisons(Canvas);
    for (TLabel* l : { Label2, Label3, Label4, Label5, Label6, Label7 })
        l->SetVisible(true);
}

void TFormJour5::suite(Extended angle)
{
    Sphere::Horizon(Canvas, angle);
    Canvas.Pen.setColor(clRed);
    Canvas.MoveTo(187, 187);
    Canvas.LineTo(230, 150);
    Canvas.LineTo(191, 194);
    Canvas.MoveTo(205, 135);
    Canvas.LineTo(245, 135);
    Canvas.LineTo(245, 175);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clRed);
    Canvas.Ellipse(210, 130, 250, 170);
    Canvas.Ellipse(242, 122, 258, 138);
}

void TFormJour5::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString s = Answer(Edit1->text());
    if (Has(s, QStringLiteral("SOLSTICE")))
        Memo2->setLine(0, QStringLiteral("Bien sûr !"));
    else if (Has(s, QStringLiteral("QUINOXE")))
        Memo2->setLine(0, QStringLiteral(" Il n'y a que deux équinoxes ! ") + Solstices);
    else
        Memo2->setLine(0, Solstices);
    Reveal({ Memo2 });
    ButtonAide->SetEnabled(true);
    // From now on the drawing is pressed, with the mouse or with the keyboard pointer, which
    // starts on the Earth.
    setKeyboardPointer(true, QPoint(190, 190));
    Edit1->SetEnabled(false);
    PaintBox1->SetEnabled(false);
}

void TFormJour5::FormMouseDown(int X, int Y)
{
    if (SolsticeClique)
        return;
    if (Dans(X, Y, 48, 56, 245, 253)) {
        Memo2->setLine(7, QStringLiteral("C'est exact"));
        SolsticeClique = true;
    } else if (Dans(X, Y, 323, 331, 126, 134)) {
        Memo2->setLine(7, QStringLiteral("Non, le solstice d'hiver est D"));
        SolsticeClique = true;
    } else {
        Memo2->setLine(7, QStringLiteral("Clique sur B ou D"));
        return;
    }
    PaintBox1->SetEnabled(true);
    setKeyboardPointer(false);
    PaintBox1->setAccessibleName(QStringLiteral(
        "La même sphère, avec un observateur en France dessiné en rouge et bien trop grand, debout sur la terre, et "
        "son horizon en gris clair"));
    invalidate(PaintBox1->bounds());
    Reveal({ Memo3, Memo4 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
