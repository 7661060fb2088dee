// Jour et nuit, page 6 of 11: the pupil follows the Sun's daily motion for an observer in
// France, then sees its path by day and by night in June, at the autumn equinox and in winter.
#include "jour/UnitJour6.h"

#include "shell/Course.h"
#include "jour/Sphere.h"

// Leads the pupil through a fixed chain of pictures of the Sun's path: the June picture, one
// animated day, the June path, the equinox path, then the winter path. Button1Click starts the
// timer, the last tick of Timer1Timer reveals Button2, Button2Click reveals Button3, and
// Button3Click enables ButtonSuite. The steps draw straight on the shared Canvas, starting from
// Sphere::Dessin1, so the order of the Sphere calls decides what lies on top. Compteur is the
// animation's sole state, and FormShow puts it and the chain back to the start.
TFormJour6* FormJour6 = nullptr;

namespace {

// The counter's first and last values, a little more than a turn apart.
constexpr int Debut = -3;
// Fin is an exclusive end: the tick that draws 59 raises the counter to 60 and ends the animation.
// From -3 to 59 that makes 63 frames of 0.1 rad each.
constexpr int Fin = 60;

// The horizon of an observer in France.
constexpr Extended AngleFrance = -0.7854L;

const QStringList Memo1Lines {
    QStringLiteral("Le soleil est placé sur l'écliptique début juin, un peu avant"),
    QStringLiteral("le solstice d'été (21 juin). En 24 heures la sphère céleste fait"),
    QStringLiteral("un peu plus d'un tour, et le soleil exactement un tour."),
    QStringLiteral("Dans cette interprétation la terre est fixe : l'horizon de"),
    QStringLiteral("l'observateur est donc fixe lui aussi."),
    QStringLiteral("Suivons le mouvement diurne du soleil (clique sur le bouton début)."),
};

const QStringList Memo2Lines {
    QStringLiteral("Sur la partie blanche de sa trajectoire, le soleil est au-dessus"),
    QStringLiteral("de l'horizon : il fait jour pour l'observateur. Sur la partie"),
    QStringLiteral("noire, il est au-dessous : il fait nuit."),
    QStringLiteral("Tu vois que le jour dure plus longtemps que la nuit."),
    QStringLiteral("Voyons la trajectoire du soleil le 23 septembre, à l'équinoxe"),
    QStringLiteral("d'automne. Clique sur « Suite »."),
};

const QStringList Memo3Lines {
    QStringLiteral("A cette date, le jour et la nuit ont la même durée."),
    QStringLiteral("Le temps passe et nous arrivons au solstice"),
    QStringLiteral("d'hiver (23 décembre)."),
};

const QStringList Memo4Lines {
    QStringLiteral("La nuit est plus longue que le jour, et aussi"),
    QStringLiteral("longue qu'elle peut l'être dans l'année."),
};

// These five lines take indexes 0 to 4. Index 5 is kept for the remark on the pupil's earlier
// answer, which Button3Click writes and FormShow blanks.
const QStringList Memo5Lines {
    QStringLiteral("Z est le zénith de l'observateur. Quel que soit le jour, le soleil ne peut jamais être en Z : il est toujours au sud"),
    QStringLiteral("du zénith. En France on ne voit jamais le soleil au zénith, toujours vers le sud : on a toujours une ombre."),
    QStringLiteral("Un observateur aux États-Unis, en Russie, à Montréal ou à Vienne est à peu près à la même latitude : son horizon"),
    QStringLiteral("est incliné de la même façon sur l'axe des pôles et, à la même date, sa nuit dure aussi longtemps que la nôtre"),
    QStringLiteral("(elle commence seulement à un autre moment)."),
};

// Shared by the constructor and FormShow, because the later steps replace the accessible name with
// their own description.
const QString SoleilDeJuin = QStringLiteral(
    "La sphère céleste autour de la terre, l'écliptique en jaune, l'équateur en gris, l'horizon d'un observateur "
    "en France en gris clair, la flèche rouge de son zénith et le soleil au début du mois de juin");

} // namespace

TFormJour6::TFormJour6(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 380, 380 });
    Label2 = label({ 195, 17, 0, 0 }, QStringLiteral("N"));
    Label3 = label({ 195, 344, 0, 0 }, QStringLiteral("S"));
    Label4 = label({ 272, 72, 0, 0 }, QStringLiteral("Z"));
    Memo1 = lessonMemo({ 384, 0, 409, 121 }, Memo1Lines);
    Button1 = button({ 384, 112, 55, 25 }, QStringLiteral("Début"), on(&TFormJour6::Button1Click));
    Memo2 = lessonMemo({ 384, 136, 401, 121 }, Memo2Lines);
    Button2 = button({ 384, 256, 55, 25 }, QStringLiteral("Suite"), on(&TFormJour6::Button2Click));
    Memo3 = lessonMemo({ 384, 280, 409, 81 }, Memo3Lines);
    Button3 = button({ 384, 336, 55, 25 }, QStringLiteral("Suite"), on(&TFormJour6::Button3Click));
    Memo4 = lessonMemo({ 448, 336, 345, 41 }, Memo4Lines);
    Memo5 = lessonMemo({ 8, 376, 785, 121 }, Memo5Lines);
    Timer1 = timer(40, on(&TFormJour6::Timer1Timer));

    for (TLabel* l : { Label2, Label3, Label4 })
        l->setColor(clAqua);
    PaintBox1->setAccessibleName(SoleilDeJuin);
    Button1->setAccessibleName(QStringLiteral("Début : le mouvement diurne du soleil"));
    Button2->setAccessibleName(QStringLiteral("Suite : le soleil à l'équinoxe d'automne"));
    Button3->setAccessibleName(QStringLiteral("Suite : le soleil au solstice d'hiver"));
    // What belongs to later steps starts hidden and is revealed by the handler that reaches it.
    Conceal({ Memo2, Button2, Memo3, Button3, Memo4, Memo5, Label4 });
}

// Restarts the page on each visit, whatever step the pupil had reached.
void TFormJour6::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Button1->SetEnabled(true);
    // Stops an animation that was still running when the page was left, so that no tick draws
    // before Début is pressed.
    Timer1->SetEnabled(false);
    // After a finished animation the counter stands at 60. Without this reset the next one would
    // draw a single frame and stop.
    Compteur = Debut;
    // A pupil who left during the animation left the pole labels greyed.
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    Conceal({ Memo2, Memo3, Memo4, Memo5 });
    Memo5->setLine(5, QString());
    Conceal({ Button2, Button3, Label4 });
    PaintBox1->setAccessibleName(SoleilDeJuin);
    Button1->SetFocus();
}

// Draws the Sun at its June place without the day and night path, which Timer1Timer adds at the
// end of the turn.
void TFormJour6::FormPaint()
{
    Sphere::Dessin1(Canvas);
    Sphere::Ciel(Canvas, AngleFrance, Sphere::Flechtn, Label2, Label3);
    Sphere::Soleil(Canvas, 323, 165);
}

void TFormJour6::Button1Click()
{
    // The pole labels are greyed while the sphere turns under them.
    Label2->SetEnabled(false);
    Label3->SetEnabled(false);
    // Stays disabled after the animation too, until FormShow, so the turn runs once per visit.
    Button1->SetEnabled(false);
    // Help is off while the timer draws; the last tick turns it on again.
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
    PaintBox1->setAccessibleName(QStringLiteral(
        "Le soleil tourne autour de la terre en une journée, au-dessus puis au-dessous de l'horizon"));
}

// Draws one whole frame, then advances the counter. On the last frame it goes on to replace the
// picture with the finished June path.
void TFormJour6::Timer1Timer()
{
    // The Sun on its June path, and a point of the equator carried round by the diurnal motion.
    const Extended thetaS = -Compteur * 0.1L;
    // Always 1 rad from thetaS, so the point and the Sun turn at the same rate. Both angles
    // decrease and y grows downwards, so they rise on the right and pass over the top to the left.
    const Extended thetaE = (10 - Compteur) * 0.1L;
    const int xs = Trunc(190 + 142 * Cos(thetaS));
    // The path is an ellipse centred on (190, 147), flattened like the equator: 56.8/142 = 60/150
    // = 0.4. At Compteur = -3, thetaS is 0.3 and the Sun is at (325, 163); at 59 it is at (321,
    // 168).
    const int ys = Trunc(147 + 56.8L * Sin(thetaS));
    const int xe = Trunc(190 + 150 * Cos(thetaE));
    const int ye = Trunc(190 + 60 * Sin(thetaE));
    Sphere::Dessin1(Canvas);
    Sphere::Equat(Canvas);
    Sphere::Horizon(Canvas, AngleFrance);
    Sphere::Flechtn(Canvas);
    Sphere::Soleil(Canvas, xs, ys);
    Canvas.Brush.setColor(clBlack);
    Body(Canvas, xe, ye, 2);

    Compteur = Compteur + 1;
    if (Compteur < Fin)
        return;
    Timer1->SetEnabled(false);
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    ButtonAide->SetEnabled(true);
    // The June path, white by day above the horizon and black by night below it.
    Sphere::Dessin1(Canvas);
    // 332 is 190 + 142, so (332, 147) is the rightmost point of the ellipse the Sun has just
    // followed.
    Sphere::Sol(Canvas, 332, 147, 90, 187, 191, 91);
    Sphere::Ciel(Canvas, AngleFrance, Sphere::Flechtn, Label2, Label3);
    // The resting place lies between the first and last animated positions, so the Sun hardly
    // jumps when the turn ends.
    Sphere::Soleil(Canvas, 323, 165);
    PaintBox1->setAccessibleName(QStringLiteral(
        "Début juin : la trajectoire du soleil, en blanc au-dessus de l'horizon et en noir au-dessous ; la partie "
        "blanche est la plus longue"));
    Reveal({ Memo2, Button2 });
    Button2->SetFocus();
}

void TFormJour6::Button2Click()
{
    Button2->SetEnabled(false);
    Label2->SetEnabled(false);
    Label3->SetEnabled(false);
    // At the equinox the Sun's path is the equator itself, cut in two halves by the horizon.
    Sphere::Dessin1(Canvas);
    // (340, 190) is the rightmost point of the equator, 190 + 150. The points (135, 245) and (245,
    // 135) mirror each other through the centre (190, 190), hence the equal halves.
    Sphere::Sol(Canvas, 340, 190, 135, 245, 245, 135);
    Sphere::Eclipt(Canvas, Label2, Label3);
    Sphere::Horizon(Canvas, AngleFrance);
    Sphere::Flechtn(Canvas);
    Sphere::Soleil(Canvas, 164, 130);
    // The axis and the Earth over the path and the horizon.
    Sphere::Terre(Canvas);
    PaintBox1->setAccessibleName(QStringLiteral(
        "Le 23 septembre : le soleil au point C parcourt l'équateur, moitié en blanc au-dessus de l'horizon, moitié "
        "en noir au-dessous"));
    Reveal({ Memo3, Button3 });
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    Button3->SetFocus();
}

void TFormJour6::Button3Click()
{
    Button3->SetEnabled(false);
    Label2->SetEnabled(false);
    Label3->SetEnabled(false);
    Sphere::Dessin1(Canvas);
    // The height 246 is below the equator's 190, where June's 147 was above it.
    Sphere::Sol(Canvas, 328, 246, 216, 303, 296, 215);
    Sphere::Ciel(Canvas, AngleFrance, Sphere::Flechtn, Label2, Label3);
    // The Sun at the solstice point D, and the observer's zenith.
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(47, 244, 57, 259);
    Canvas.Brush.setColor(clBlack);
    // The dot is centred on (296, 84), at 150 from the centre (190, 190) in the direction
    // AngleFrance: 150 × cos 45° is about 106, to the right and up.
    Canvas.Ellipse(293, 81, 299, 87);
    PaintBox1->setAccessibleName(QStringLiteral(
        "Le 23 décembre : le soleil au point D, sa trajectoire surtout en noir au-dessous de l'horizon, et le zénith Z "
        "de l'observateur au bout de la flèche rouge"));
    Reveal({ Memo4 });
    // The stored answer picks the remark: true says the pupil already knew, false that he claimed
    // the opposite. It is written before Memo5 is revealed.
    Memo5->setLine(5, Reponses[rVienneMontreal] ? QStringLiteral("Tu le savais d'ailleurs.")
                                   : QStringLiteral("Tu as affirmé le contraire tout à l'heure."));
    Reveal({ Memo5 });
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    // Z appears with this picture, the one that marks the zenith with a black dot.
    Reveal({ Label4 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
