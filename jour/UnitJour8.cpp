// The pupil finds the tropics from the Sun's daily paths, then the polar circles, and may ask for the picture of an observer beyond them.
#include "jour/UnitJour8.h"

#include "jour/Sphere.h"

// Leads the pupil through three pictures drawn on one canvas, each opened by the step before it.
// FormShow puts the page back to its first step, FormPaint draws the four paths of the year,
// Button1Click replaces them with the polar circles and brings up the question, and
// RadioGroup1Click draws, on "oui", the observer beyond those circles. Earlier answers, read from
// Reponses, choose only the opening sentences. ButtonSuite stays disabled until the question is
// answered, whichever the answer. Each new picture also renames the paint box for a pupil who
// cannot see it.
TFormJour8* FormJour8 = nullptr;

namespace {

// The order matters: RadioGroup1Click takes index 0 as "oui".
const QStringList OuiNon { QStringLiteral("oui"), QStringLiteral("non") };

// Line 0 recalls whether the pupil recognised a tropic on page 2.
const QStringList Memo1Lines {
    QString(),
    QStringLiteral("Le dessin montre les trajets diurnes du soleil à quatre"),
    QStringLiteral("moments de l'année : deux en fuchsia (aux solstices)"),
    QStringLiteral("et deux en vert."),
    QStringLiteral("Pour que le soleil passe au zénith d'un observateur,"),
    QStringLiteral("il faut que ce zénith soit sur la partie blanche de la"),
    QStringLiteral("sphère céleste, marquée par deux arcs ; les cercles"),
    QStringLiteral("fuchsia limitent cette partie. Les parallèles terrestres"),
    QStringLiteral("qui leur correspondent sont les TROPIQUES, à la latitude"),
    QStringLiteral("de 23 degrés 27 minutes nord ou sud."),
    QStringLiteral("Un observateur de la zone tropicale voit le soleil au"),
    QStringLiteral("zénith deux fois par an (une seule fois sur un tropique)."),
};

// Line 0 opens on the polar circles after what the pupil answered on page 2.
const QStringList Memo2Lines {
    QString(),
    QStringLiteral("Ici, la latitude de l'observateur est de 66 degrés 33 minutes."),
    QStringLiteral("Au solstice d'été, il fait jour pendant 24 heures et au"),
    QStringLiteral("solstice d'hiver, le soleil ne se lève pas (une position"),
    QStringLiteral("de printemps est aussi dessinée)."),
    QString(),
};

// The last line asks the question that RadioGroup1 answers; the group has no caption of its own
// and is laid over the lower right of this memo.
const QStringList Memo3Lines {
    QStringLiteral("Au-delà de 66 degrés 33 minutes de latitude (90 degrés moins 23 degrés 27 minutes), c'est-à-dire quand"),
    QStringLiteral("le zénith est sur l'un des arcs verts, la nuit peut durer 24 heures, ou le soleil peut ne pas se coucher :"),
    QStringLiteral("une fois par an sur un cercle polaire (dessiné en bleu), pendant plusieurs jours au-delà, et pendant six"),
    QStringLiteral("mois aux pôles."),
    QStringLiteral("Veux-tu voir une illustration graphique ?"),
};

const QString TrajetsDesSaisons = QStringLiteral(
    "La sphère céleste et les trajets diurnes du soleil à quatre moments de l'année, deux en fuchsia aux "
    "solstices et deux en vert ; entre les cercles fuchsia, deux arcs blancs sur le bord de la sphère");

} // namespace

TFormJour8::TFormJour8(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 380, 380 });
    Label2 = label({ 195, 17, 0, 0 }, QStringLiteral("N"));
    Label3 = label({ 195, 344, 0, 0 }, QStringLiteral("S"));
    Label4 = label({ 224, 24, 0, 0 }, QStringLiteral("Z"));
    Memo1 = lessonMemo({ 384, 0, 409, 257 }, Memo1Lines);
    Button1 = button({ 728, 256, 55, 25 }, QStringLiteral("Suite"), on(&TFormJour8::Button1Click));
    Memo2 = lessonMemo({ 384, 280, 417, 105 }, Memo2Lines);
    Memo3 = lessonMemo({ 8, 384, 785, 97 }, Memo3Lines);
    RadioGroup1 = radioGroup({ 608, 456, 153, 41 }, QString(), OuiNon, 2, on(&TFormJour8::RadioGroup1Click));

    for (TLabel* l : { Label2, Label3, Label4 })
        l->setColor(clAqua);

    PaintBox1->setAccessibleName(TrajetsDesSaisons);
    Button1->setAccessibleName(QStringLiteral("Suite : les cercles polaires"));
    RadioGroup1->setAccessibleName(QStringLiteral("Veux-tu voir une illustration graphique ?"));

    Conceal({ Memo2, Memo3, RadioGroup1, Label4 });
}

// Undoes what the two click handlers changed, so that a second visit starts like the first.
void TFormJour8::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Button1->SetEnabled(true);
    Conceal({ Memo2, Memo3 });
    Memo2->setLine(0, QString());
    Conceal({ RadioGroup1 });
    RadioGroup1->setItemIndex(-1);
    Conceal({ Label4 });
    Memo1->setLine(0, Reponses[rTropique]
            ? QStringLiteral("Revenons rapidement sur la défintion d'un tropique.")
            : QStringLiteral("Tout à l'heure tu n'as pas reconnu la définition d'un tropique. Retrouvons-la."));
    // The later steps rename the picture, so the name goes back to the one that matches FormPaint.
    PaintBox1->setAccessibleName(TrajetsDesSaisons);
    Button1->SetFocus();
}

void TFormJour8::FormPaint()
{
    Sphere::Dessin1(Canvas);
    Sphere::Tropiques(Canvas);
    // Both points lie on the sphere's outline, the circle of radius 150 about (190, 190): for the
    // first, 147 across and 29 up give a distance of about 149.8.
    Sphere::Sol2(Canvas, 337, 161, clLime, 0.4L);
    Sphere::Sol2(Canvas, 337, 217, clLime, 0.4L);
    Sphere::Eclipt(Canvas, Label2, Label3);
    Sphere::Terre(Canvas);
    // The arcs are drawn with the pen, so it is set here whatever the Sphere routines left.
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clWhite);
    // Arc runs counter-clockwise from its first point to its second: this one goes from lower
    // right to upper right through (340, 190), the next from upper left to lower left. Swapping
    // the two points would draw the rest of the circle instead.
    Canvas.Arc(40, 40, 340, 340, 325, 257, 325, 129);
    Canvas.Arc(40, 40, 340, 340, 52, 127, 52, 257);
    // One Sun for each path, the first and last at the solstices, the other two on the green
    // paths. They come last so that no line crosses them.
    Sphere::Soleil(Canvas, 325, 129);
    Sphere::Soleil(Canvas, 293, 202);
    Sphere::Soleil(Canvas, 145, 271);
    Sphere::Soleil(Canvas, 52, 249);
}

void TFormJour8::Button1Click()
{
    Button1->SetEnabled(false);
    Memo2->setLine(0, Reponses[rCerclePolaire] ? QStringLiteral("Retrouvons rapidement la définition des cercles polaires.")
                                  : QStringLiteral("Découvrons maintenant ce qu'est un cercle polaire."));
    Reveal({ Memo2, Memo3, RadioGroup1 });
    Label2->SetEnabled(false);
    Label3->SetEnabled(false);

    // Dessin1 covers the former picture, so it has to come before everything else drawn here.
    Sphere::Dessin1(Canvas);
    Sphere::CerclesPolaires(Canvas);
    Sphere::Sol(Canvas, 340, 170, 91, 204, 212, 105);
    Sphere::Eclipt(Canvas, Label2, Label3);
    // The angle is in radians: 0.45 is about 26 degrees, close to the 23 degrees 27 minutes
    // between a pole and its polar circle.
    Sphere::Horizon(Canvas, -0.45L);
    Sphere::Terre(Canvas);
    // The summer path stays above this horizon all day, the winter one below it.
    Sphere::Sol2(Canvas, 327, 134, clWhite, 0.3L);
    Sphere::Sol2(Canvas, 328, 245, clBlack, 0.3L);
    Sphere::flechcpn(Canvas);
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clLime);
    // From 59 pixels right of the axis to 59 left of it, over the top: 59 out of a radius of 150
    // is the sine of about 23 degrees, the distance from pole to polar circle. The next arc does
    // the same round the bottom.
    Canvas.Arc(40, 40, 340, 340, 249, 53, 131, 53);
    Canvas.Arc(40, 40, 340, 340, 131, 328, 249, 328);
    Sphere::Soleil(Canvas, 325, 129);
    Sphere::Soleil(Canvas, 293, 202);
    Sphere::Soleil(Canvas, 52, 249);

    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    PaintBox1->setAccessibleName(QStringLiteral(
        "Un observateur sur le cercle polaire, la flèche de son zénith en haut à droite : au solstice d'été, la "
        "trajectoire du soleil, en blanc, reste au-dessus de son horizon ; au solstice d'hiver, en noir, au-dessous. "
        "Les cercles polaires sont en bleu, deux arcs verts au-delà"));
    RadioGroup1->SetFocus();
}

void TFormJour8::RadioGroup1Click()
{
    // "non" draws nothing and leaves the question open: the pupil may still ask for the picture.
    if (RadioGroup1->itemIndex() == 0) {
        // After "oui" the group closes, so this picture is drawn once per visit.
        RadioGroup1->SetEnabled(false);
        Label2->SetEnabled(false);
        Label3->SetEnabled(false);
        Sphere::Dessin1(Canvas);
        Sphere::CerclesPolaires(Canvas);
        // The height 146 lies between the equator's 190 and the 134 used for the summer solstice,
        // so this is another day than the solstice: beyond the circle, the Sun stays up for more
        // than one day.
        Sphere::Sol2(Canvas, 333, 146, clWhite, 0.3L);
        Sphere::Eclipt(Canvas, Label2, Label3);
        Sphere::Terre(Canvas);
        Sphere::Horizon(Canvas, -0.2L);
        Sphere::Soleil(Canvas, 326, 158);
        // The zenith, with the pen the Sun left clear.
        Canvas.Brush.setColor(clBlack);
        // The dot is centred near (220, 43), 30 pixels right of the axis and 147 above the centre,
        // which is about 11.5 degrees from the pole. That agrees with the 0.2 radian given to
        // Horizon and puts the observer near 78 degrees of latitude.
        Canvas.Ellipse(217, 40, 223, 46);
        Sphere::flechcpn2(Canvas);
        Label2->SetEnabled(true);
        Label3->SetEnabled(true);
        Reveal({ Label4 });
        PaintBox1->setAccessibleName(QStringLiteral(
            "Un observateur au-delà du cercle polaire, son zénith Z presque au pôle nord : la trajectoire du soleil, "
            "en blanc, reste tout entière au-dessus de son horizon"));
    }
    // Reached with either answer, so "non" is enough to go on.
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
