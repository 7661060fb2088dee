// The pupil watches the Sun set and the stars turned back to sunset, then says where the Sun will be on the next evenings.
#include "soleil/UnitSol6.h"

#include "shell/Course.h"
#include "soleil/UnitSol4.h"

#include <array>

// Shows the Sun setting, turns the stars back to the moment of sunset, then asks where the Sun
// will stand on later evenings. FormShow draws a new sky and stores each star as a radius and an
// angle about a centre below the horizon, so that Affich can turn them all by adding one angle.
// Timer1 darkens the sky, Timer2, started by ButtonSuite2, brings the stars back, and Timer3 makes
// the star at the Sun's place blink before the question opens. Angle holds the rotation currently
// on the canvas, which Timer2 needs to erase the stars.
TFormSol6* FormSol6 = nullptr;

namespace {

// The stars turn about this point, far below the horizon.
constexpr Extended XCentre = 150;
// Together with star 19, placed at (90, -185) from the centre, this gives 150 + 90 = 240 and 500 -
// 185 = 315, the middle of the setting Sun's disc. Moving the centre means moving that star, or
// the Sun and the blinking pixel.
constexpr Extended YCentre = 500;
// The sky band ends at row 319: a star is drawn only above it.
constexpr Extended Horizon = 320;

const QStringList Memo1Lines {
    QStringLiteral("À partir de maintenant, nous laissons de côté le mouvement diurne pour étudier le mouvement"),
    QStringLiteral("d'un astre par rapport aux étoiles, qui, elles, restent fixes les unes par rapport aux autres."),
    QStringLiteral("Faisons-le pour le soleil."),
    QStringLiteral("Mais quand on voit le soleil, on ne voit pas les étoiles !"),
    QStringLiteral("On commence donc par repérer l'endroit de l'horizon où le soleil se couche."),
    QStringLiteral("En France, pour voir le soleil, on regarde vers le sud :"),
    QStringLiteral("l'ouest se trouve alors à la droite de l'observateur,"),
    QStringLiteral("alors qu'il était à sa gauche quand il regardait"),
    QStringLiteral("l'étoile polaire."),
};

const QStringList Memo2Lines {
    QStringLiteral("Une heure plus tard, on repère les étoiles."),
    QStringLiteral("Connaissant le mouvement diurne et \"la carte du ciel\""),
    QStringLiteral("(les places des étoiles les unes par rapport aux autres),"),
    QStringLiteral("on retrouve l'étoile qui coïncidait avec le soleil couchant."),
};

const QStringList Memo5Lines {
    QStringLiteral("Ci-contre, on peut faire tourner \"à l'envers\" les étoiles. L'étoile qui scintille"),
    QStringLiteral("est celle qui coïncidait avec le soleil  couchant."),
    QString(),
};

const QStringList Memo3Lines {
    QStringLiteral("Si on repère ainsi la position du soleil par rapport aux étoiles plusieurs soirs de suite, penses-tu "
                   "que l'on obtiendra :"),
};

const QStringList RadioGroup1Items {
    QStringLiteral("1 - Toujours la mëme position ?"),
    QStringLiteral("2 - Des positions très diverses ?"),
    QStringLiteral("3 - Des positions successives proches les unes des autres ?"),
};

const QString BonneReponse = QStringLiteral("La bonne réponse est la 3.");

// What the western sky shows at each step, for a pupil who listens.
const QString CielCouchant = QStringLiteral("Le ciel à l'ouest, le soir : le soleil touche l'horizon, à droite");
const QString CielEtoiles = QStringLiteral("Le soleil s'est couché ; une heure plus tard, les étoiles sont apparues dans la nuit");
const QString CielRamene = QStringLiteral(
    "Les étoiles ramenées à l'heure du coucher : une étoile jaune, juste au-dessus de l'horizon, est là où le soleil s'est couché");

// The sky band, the horizon at its lower edge, in one colour with the page's clear pen.
void Bande(TCanvas& canvas, TColor couleur)
{
    // Only the brush is set: callers choose the clear pen first.
    canvas.Brush.setColor(couleur);
    canvas.Rectangle(0, 184, 320, 320);
}

} // namespace

TFormSol6::TFormSol6(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 0, 0, 825, 177 }, Memo1Lines);
    ButtonSuite1 = button({ 360, 160, 65, 25 }, QStringLiteral("Suite"), on(&TFormSol6::ButtonSuite1Click));
    PaintBox1 = paintBox({ 0, 184, 320, 136 });
    Memo2 = lessonMemo({ 336, 184, 457, 81 }, Memo2Lines);
    Memo5 = lessonMemo({ 328, 264, 473, 57 }, Memo5Lines);
    ButtonSuite2 = button({ 712, 288, 65, 25 }, QStringLiteral("Suite"), on(&TFormSol6::ButtonSuite2Click));
    Memo3 = lessonMemo({ 0, 328, 793, 49 }, Memo3Lines);
    RadioGroup1 = radioGroup({ 8, 360, 777, 65 }, QString(), RadioGroup1Items, 2, on(&TFormSol6::RadioGroup1Click));
    Memo4 = lessonMemo({ 8, 432, 777, 49 }, { QString() });
    Timer1 = timer(50, on(&TFormSol6::Timer1Timer));
    Timer2 = timer(70, on(&TFormSol6::Timer2Timer));
    Timer3 = timer(30, on(&TFormSol6::Timer3Timer));

    PaintBox1->setAccessibleName(CielCouchant);
    RadioGroup1->setAccessibleName(QStringLiteral("Positions du soleil par rapport aux étoiles plusieurs soirs de suite"));

    Conceal({ Memo2, Memo5, ButtonSuite2, Memo3, RadioGroup1, Memo4 });
}

void TFormSol6::FormShow()
{
    Randomize();
    ButtonSuite->SetEnabled(false);
    ButtonSuite1->SetEnabled(true);
    ButtonSuite1->SetFocus();
    Timer1->SetEnabled(false);
    Teinte = 240;
    ButtonSuite2->SetVisible(false);
    Timer2->SetEnabled(false);
    // The rotation starts at Pi / 24, which is 30 * Pi / 720, so the first turning step is number
    // 29. Pas and Angle must be changed together or the stars jump at the start.
    Pas = 29;
    Angle = Pi / 24;
    Timer3->SetEnabled(false);
    Clignote = 0;
    PaintBox1->setAccessibleName(CielCouchant);
    Conceal({ Memo2, Memo3, Memo4, Memo5 });
    Memo4->setLine(0, QString());
    Memo4->setLine(1, QString());
    Conceal({ RadioGroup1 });
    RadioGroup1->setItemIndex(-1);

    // The last two stars have fixed places, unturned at (100, 310) and (240, 315); the second is
    // the one that coincides with the setting Sun. The loop below must therefore stop at 17.
    CielOuest[18] = { -50, -190 };
    CielOuest[19] = { 90, -185 };
    for (size_t k = 0; k <= 17; ++k) {
        // The draws come in this order so that a given seed always gives the same sky.
        const int s = Random(2);
        // X is 1 to 130 before its sign is drawn, never 0, which the division by e.X below relies
        // on.
        CielOuest[k].X = Random(130) + 1;
        // Y is -180 to -299, so an unturned star lies between rows 201 and 320; at -180 it is on
        // row 320 and Affich does not draw it.
        CielOuest[k].Y = -(Random(120) + 180);
        if (s == 1)
            CielOuest[k].X = -CielOuest[k].X;
    }
    for (TEtoile& e : CielOuest) {
        // ArcTan alone cannot tell left from right, hence the half turn for a negative X. For
        // (-50, -190) it gives about 75.3°, and adding 180° gives 255.3°, up and to the left of
        // the centre.
        e.Phi = ArcTan(e.Y / e.X);
        if (e.X < 0)
            e.Phi = e.Phi + Pi;
        e.R = Sqrt(e.X * e.X + e.Y * e.Y);
    }
}

void TFormSol6::FormPaint()
{
    // The daytime picture: the Sun touching the horizon.
    Canvas.Pen.setStyle(psClear);
    // Shade 240 is also the first one Timer1 paints, so the sunset starts without a jump in
    // colour.
    Bande(Canvas, TeinteCiel(240));
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(235, 310, 245, 320);
}

void TFormSol6::Affich(TColor couleur, Extended a)
{
    for (const TEtoile& e : CielOuest) {
        // Y grows downwards, so a positive angle carries stars to the right and those on the right
        // down. Turned by Pi / 24, star 19 falls at about row 328 and is not drawn; it comes above
        // the horizon as the angle returns to 0.
        const Extended y = YCentre + e.R * Sin(e.Phi + a);
        if (y < Horizon)
            Canvas.SetPixel(Trunc(XCentre + e.R * Cos(e.Phi + a)), Trunc(y), couleur);
    }
}

void TFormSol6::ButtonSuite1Click()
{
    Reveal({ Memo2 });
    ButtonAide->SetEnabled(false);
    ButtonSuite1->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormSol6::Timer1Timer()
{
    Canvas.Pen.setStyle(psClear);
    Bande(Canvas, TeinteCiel(Teinte));
    // The Sun sinks below the horizon; what lies below row 319 falls on the white page.
    Canvas.Brush.setColor(clWhite);
    // Whole division: the disc goes down one row every three ticks. At shade 210 it is 10 rows
    // lower, its top on row 320, entirely below the band.
    const int d = (240 - Teinte) / 3;
    Canvas.Ellipse(235, 310 + d, 245, 320 + d);
    Teinte = Teinte - 1;
    // Shades 240 down to 101 are painted; at 100 the band turns navy instead.
    if (Teinte != 100)
        return;
    // The night must be painted before Affich, as the fill would cover the stars.
    Bande(Canvas, clNavy);
    Timer1->SetEnabled(false);
    // The stars an hour after sunset.
    Affich(clWhite, Angle);
    PaintBox1->setAccessibleName(CielEtoiles);
    Reveal({ ButtonSuite2, Memo5 });
    ButtonAide->SetEnabled(true);
    ButtonSuite2->SetFocus();
}

void TFormSol6::ButtonSuite2Click()
{
    ButtonSuite2->SetEnabled(false);
    Timer2->SetEnabled(true);
    ButtonAide->SetEnabled(false);
}

void TFormSol6::Timer2Timer()
{
    // All the stars are erased at the old angle before any is drawn at the new one; doing it star
    // by star could wipe out a neighbour just drawn.
    Affich(clNavy, Angle);
    const Extended a = Pas * Pi / 720;
    Affich(clWhite, a);
    Angle = a;
    Pas = Pas - 1;
    // Steps 29 down to 0 are drawn, 0.25° apart, so the last picture has angle 0 and each star is
    // at its unturned place.
    if (Pas == -1) {
        Timer2->SetEnabled(false);
        // The star blinks from now on and stays yellow when it stops.
        PaintBox1->setAccessibleName(CielRamene);
        Timer3->SetEnabled(true);
    }
}

void TFormSol6::Timer3Timer()
{
    // The star that stood at the Sun's setting place.
    Canvas.SetPixel(240, 315, Clignote % 2 == 1 ? clYellow : clNavy);
    Clignote = Clignote + 1;
    if (Clignote != 100)
        return;
    Timer3->SetEnabled(false);
    Reveal({ Memo3 });
    ButtonAide->SetEnabled(true);
    Reveal({ RadioGroup1 });
    RadioGroup1->SetFocus();
}

void TFormSol6::RadioGroup1Click()
{
    RadioGroup1->SetEnabled(false);
    // Only the third choice, index 2, reaches the default branch; the second line of Memo4 then
    // stays blank, as FormShow left it.
    switch (RadioGroup1->itemIndex()) {
    case 0:
        Memo4->setLine(0,
            QStringLiteral("Si tu avais raison, chaque jour serait identique au précédent et il n'y aurait pas de "
                           "saisons."));
        Memo4->setLine(1, BonneReponse);
        break;
    case 1:
        Memo4->setLine(0, QStringLiteral("Je sais bien qu'il n'y a plus de saisons, mais quand même !"));
        Memo4->setLine(1, BonneReponse);
        break;
    default:
        Memo4->setLine(0, QStringLiteral("BIEN SUR"));
        break;
    }
    Reveal({ Memo4 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
