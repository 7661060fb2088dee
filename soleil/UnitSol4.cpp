// The pupil watches a night, a day and a night go by, then says when the star is back above the tree.
#include "soleil/UnitSol4.h"

#include "shell/Course.h"

// Plays a night, a day and a second night on the canvas through a chain of timers, then asks two
// questions about what was seen. ButtonSuite1Click starts Timer1 (first night), which hands over
// to Timer4 (dawn), Timer3 (Sun), Timer5 (dusk) and Timer2 (second night), one timer running at a
// time. The step counters, shades and last drawn positions are kept in the form between ticks, and
// FormShow puts the counters back to their starting values. When Timer2 ends, RadioGroup1 opens,
// its answer opens RadioGroup2, and ButtonSuite stays disabled until that second question is
// settled.
TFormSol4* FormSol4 = nullptr;

namespace {

// The star's circle passes through (140, 30), where it is seen at 3 in the morning.
constexpr Extended CentreEtoile = 200;
// The point (140, 30) lies 60 to the left of the centre and 170 above it, so the squared radius is
// 60² + 170² = 3600 + 28900 = 32500.
const Extended RayonEtoile = Sqrt(32500);
// ArcTan covers only the right half of the circle, so Pi is added to reach the upper left: about
// 70.6° + 180° = 250.6°. Cosine and sine are both negative there, giving x = 200 - 60 = 140 and y
// = 200 - 170 = 30.
const Extended DepartEtoile = ArcTan(Extended(170) / 60) + Pi;
// One step of the star, and of the Sun, along its circle.
constexpr Extended PasAngle = Pi / 300;

// The Sun's disc has its corner on this circle, from the right of the sky over to its left.
constexpr Extended XCentreSoleil = 180;
constexpr Extended YCentreSoleil = 250;
const Extended RayonSoleil = Sqrt(61309);
// About -51.8°: at step 0 the disc's corner is near (333, 55), in the upper right of the sky.
const Extended DepartSoleil = ArcTan(Extended(-250) / 197);

// The day sky behind the Sun is erased one shade lighter than the dawn's last one.
constexpr TColor CielDuJour = Rgb(14, 243, 253);

const QStringList Memo1Lines {
    QStringLiteral("Les étoiles semblent donc tourner autour de l'étoile polaire. "),
    QStringLiteral("Ce mouvement a lieu de l'est vers l'ouest."),
    QStringLiteral("Une nuit, à 3 heures du matin, on repère une étoile dans le ciel, par "),
    QStringLiteral("exemple à la verticale d'un arbre."),
};

const QStringList RadioGroup1Items {
    QStringLiteral("2H 54 min"),
    QStringLiteral("2H 56 min"),
    QStringLiteral("2H58 min"),
    QStringLiteral("3H"),
    QStringLiteral("3H 2 min"),
    QStringLiteral("3H 4 min"),
    QStringLiteral("3H 6 min"),
};

// Shared by the replies to every wrong choice; the right choice leaves this line of Memo3 blank.
const QString ReponseExacte = QStringLiteral("La réponse exacte est 2h 56 min.");

// What the sky shows at the end of each part of the animation, for a pupil who listens.
const QString CielDepart = QStringLiteral("Le ciel de la nuit à 3 heures du matin : une étoile juste au-dessus de l'arbre");
const QString CielFinDeNuit = QStringLiteral("La nuit s'est écoulée : l'étoile a tourné vers la gauche, plus bas dans le ciel");
const QString CielJour = QStringLiteral("Il fait jour : le soleil traverse le ciel clair de droite à gauche");
const QString CielNuitRevenue = QStringLiteral("La nuit est revenue : l'étoile arrive par la droite vers l'arbre");
const QString CielRetour = QStringLiteral("L'étoile est de nouveau juste au-dessus de l'arbre");

// The star's place at the angle a, kept untruncated: y grows downwards with the sine here.
void Etoile(Extended a, Extended& x, Extended& y)
{
    x = CentreEtoile + RayonEtoile * Cos(a);
    y = CentreEtoile + RayonEtoile * Sin(a);
}

// The whole sky in one colour, with the clear pen the page draws with.
void CielUni(TCanvas& canvas, TColor couleur)
{
    // The pen is not set here: the caller must have chosen psClear, or the rectangle gets an
    // outline. The size is that of PaintBox1.
    canvas.Brush.setColor(couleur);
    canvas.Rectangle(0, 0, 377, 249);
}

} // namespace

// Adding 255 is adding 256 and taking away 1, so each shade has one more green and one less red
// while blue stays at 253. Shade 100 is red 154, green 103; shade 240 is 16581630 + 61200 =
// 16642830, which is Rgb(14, 243, 253), the same as CielDuJour.
TColor TeinteCiel(int k) { return TColor(16581630 + 255 * k); }

TFormSol4::TFormSol4(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 377, 249 });
    Image1 = image({ 120, 176, 49, 73 }, QStringLiteral(":/pictures/soleil/arbre.svg"));
    Image2 = image({ 120, 176, 49, 73 }, QStringLiteral(":/pictures/soleil/promeneurs.svg"));
    Memo1 = lessonMemo({ 380, 0, 417, 89 }, Memo1Lines);
    ButtonSuite1 = button({ 536, 96, 57, 25 }, QStringLiteral("Suite"), on(&TFormSol4::ButtonSuite1Click));
    Memo2 = lessonMemo({ 380, 128, 417, 97 }, { QString(), QString(), QString(), QString() });
    RadioGroup1 = radioGroup({ 384, 232, 409, 57 }, QString(), RadioGroup1Items, 4, on(&TFormSol4::RadioGroup1Click));
    Memo3 = lessonMemo({ 16, 296, 777, 57 }, { QString(), QString(), QString() });
    Label1 = label({ 8, 368, 0, 0 }, QString());
    RadioGroup2 = radioGroup({ 512, 352, 113, 41 }, QString(), { QStringLiteral("oui"), QStringLiteral("non") }, 2,
        on(&TFormSol4::RadioGroup2Click));
    Label2 = label({ 8, 400, 113, 19 }, QStringLiteral("Donne cette raison"));
    Edit1 = edit({ 272, 400, 497, 27 }, on(&TFormSol4::Edit1KeyDown));
    Memo4 = lessonMemo({ 8, 432, 761, 65 }, { QString(), QString(), QString() });
    Timer1 = timer(20, on(&TFormSol4::Timer1Timer));
    Timer2 = timer(20, on(&TFormSol4::Timer2Timer));
    Timer3 = timer(20, on(&TFormSol4::Timer3Timer));
    Timer4 = timer(50, on(&TFormSol4::Timer4Timer));
    Timer5 = timer(50, on(&TFormSol4::Timer5Timer));

    PaintBox1->setAccessibleName(CielDepart);
    Image1->setAccessibleName(QStringLiteral("Un arbre"));
    Image2->setAccessibleName(QStringLiteral("Deux personnes qui se tiennent par la main"));
    RadioGroup1->setAccessibleName(QStringLiteral("Heure à laquelle l'étoile revient à la verticale de l'arbre"));
    RadioGroup2->setAccessibleName(QStringLiteral("Sais-tu pourquoi l'étoile ne fait pas un tour en exactement 24 heures ?"));
    Edit1->setAccessibleName(QStringLiteral("La raison pour laquelle l'étoile ne fait pas un tour en 24 heures"));

    Image2->SetVisible(false);
    Image2->SetEnabled(false);
    Conceal({ Memo2, RadioGroup1, Memo3, RadioGroup2, Edit1, Memo4 });
    Label1->SetVisible(false);
    Label2->SetVisible(false);
}

void TFormSol4::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Memo1->SetVisible(true);
    Reveal({ ButtonSuite1 });
    ButtonSuite1->SetFocus();
    // The page may be shown again after being left in the middle of the animation, so every timer
    // is stopped before the counters are reset; a running one would go on drawing from the new
    // values.
    for (TTimer* t : { Timer1, Timer2, Timer3, Timer4, Timer5 })
        t->SetEnabled(false);
    // These starting values go with the end tests in the timer handlers, which compare for
    // equality in most cases: a counter started beyond its end value would not stop where
    // expected.
    Pas1 = 1;
    Pas2 = 100;
    Pas3 = 0;
    Teinte = 100;
    Teinte2 = 240;
    PaintBox1->setAccessibleName(CielDepart);
    Conceal({ Memo2, Memo3 });
    for (int i = 1; i <= 4; ++i)
        Memo2->setLine(i, QString());
    for (int i = 1; i <= 3; ++i)
        Memo3->setLine(i, QString());
    Conceal({ RadioGroup1, RadioGroup2 });
    RadioGroup1->setItemIndex(-1);
    RadioGroup2->setItemIndex(-1);
    Label1->SetVisible(false);
    Label2->SetVisible(false);
    Conceal({ Memo4 });
    Memo4->setLine(1, QString());
    Conceal({ Edit1 });
    Edit1->setText(QString());
    Image2->SetVisible(false);
}

void TFormSol4::FormPaint()
{
    Canvas.Pen.setStyle(psClear);
    CielUni(Canvas, clNavy);
    // The star at 3 in the morning.
    Canvas.SetPixel(140, 30, clYellow);
}

void TFormSol4::ButtonSuite1Click()
{
    Conceal({ ButtonSuite1 });
    Reveal({ Memo2 });
    Memo2->setLine(1, QStringLiteral("La nuit s'écoule..."));
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
    // The place where FormPaint drew the star, so that the first tick of Timer1 erases that very
    // pixel.
    XEtoile = 140;
    YEtoile = 30;
    Diametre = 10;
}

void TFormSol4::Timer1Timer()
{
    // The old star is erased before the new place is computed, because Etoile overwrites XEtoile
    // and YEtoile. Both drawing and erasing truncate the same stored values, so they hit the same
    // pixel.
    Canvas.SetPixel(Trunc(XEtoile), Trunc(YEtoile), clNavy);
    // Subtracting turns the star anticlockwise on screen, 0.6° a tick. After 100 ticks the angle
    // has gone from 250.6° to 190.6° and the star is near (23, 167), lower and to the left.
    Etoile(DepartEtoile - Pas1 * PasAngle, XEtoile, YEtoile);
    Canvas.SetPixel(Trunc(XEtoile), Trunc(YEtoile), clYellow);
    Pas1 = Pas1 + 1;
    // The test follows the increment, so steps 1 to 100 are all drawn and Pas1 ends at 101.
    if (Pas1 > 100) {
        Timer1->SetEnabled(false);
        PaintBox1->setAccessibleName(CielFinDeNuit);
        Memo2->setLine(1, QStringLiteral("La nuit s'écoule... Puis un jour passe..."));
        Timer4->SetEnabled(true);
    }
}

void TFormSol4::Timer4Timer()
{
    // The brightening sky covers the tree and the star.
    Canvas.Pen.setStyle(psClear);
    CielUni(Canvas, TeinteCiel(Teinte));
    Teinte = Teinte + 1;
    // Shade 239 is the last one painted. Timer3 then erases its discs with shade 240, so the Sun's
    // path is one shade off the sky around it.
    if (Teinte == 240) {
        Timer4->SetEnabled(false);
        PaintBox1->setAccessibleName(CielJour);
        Timer3->SetEnabled(true);
    }
}

void TFormSol4::Timer3Timer()
{
    const Extended s = DepartSoleil - Pas3 * PasAngle;
    const Extended x = XCentreSoleil + RayonSoleil * Cos(s);
    const Extended y = YCentreSoleil + RayonSoleil * Sin(s);
    Canvas.Pen.setStyle(psClear);
    // At step 0 no disc has been drawn yet, and XSoleil and YSoleil may still hold the place left
    // by an earlier showing.
    if (Pas3 > 0) {
        Canvas.Brush.setColor(CielDuJour);
        Canvas.Ellipse(XSoleil, YSoleil, XSoleil + Diametre, YSoleil + Diametre);
    }
    // The corner is kept as whole numbers because the next tick must erase exactly the ellipse
    // drawn now.
    XSoleil = Trunc(x);
    YSoleil = Trunc(y);
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(XSoleil, YSoleil, XSoleil + Diametre, YSoleil + Diametre);
    Pas3 = Pas3 + 1;
    // The test uses x before truncation: Trunc rounds towards zero, so a value such as -0.5 is
    // stored as 0 and would not count as negative.
    if (x < 0) {
        Timer3->SetEnabled(false);
        Timer5->SetEnabled(true);
    }
}

void TFormSol4::Timer5Timer()
{
    Canvas.Pen.setStyle(psClear);
    // The first tick paints shade 240 over the whole sky, which also removes the last Sun disc
    // that Timer3 left at the edge.
    CielUni(Canvas, TeinteCiel(Teinte2));
    Teinte2 = Teinte2 - 1;
    // Shades 240 down to 101 are painted, 140 ticks in all, as many as for the dawn.
    if (Teinte2 != 100)
        return;
    Timer5->SetEnabled(false);
    // The night colour must be down before the pictures are shown, since filling the sky
    // afterwards would cover them.
    CielUni(Canvas, clNavy);
    PaintBox1->setAccessibleName(CielNuitRevenue);
    Image1->SetVisible(true);
    // Showing the people repaints their area: the night sky, the tree and the people over it.
    Image2->SetEnabled(true);
    Image2->SetVisible(true);
    Memo2->setLine(1, QStringLiteral("La nuit s'écoule... Puis un jour passe...Et la nuit revient..."));
    Timer2->SetEnabled(true);
}

void TFormSol4::Timer2Timer()
{
    // On the first tick of the second night there is no star to erase: XEtoile2 and YEtoile2 are
    // not reset by FormShow and hold nothing drawn in this night.
    if (Pas2 != 100)
        Canvas.SetPixel(Trunc(XEtoile2), Trunc(YEtoile2), clNavy);
    // Here the steps are added and count down, so the star starts 60° past its 3 o'clock place,
    // near (317, 63), and moves left towards it. The last one drawn is Pas2 = 1, 0.6° from
    // DepartEtoile.
    Etoile(DepartEtoile + Pas2 * PasAngle, XEtoile2, YEtoile2);
    Canvas.SetPixel(Trunc(XEtoile2), Trunc(YEtoile2), clYellow);
    Pas2 = Pas2 - 1;
    if (Pas2 != 0)
        return;
    Timer2->SetEnabled(false);
    PaintBox1->setAccessibleName(CielRetour);
    Memo2->setLine(3, QStringLiteral("A ton avis, à quelle heure observera-t-on à nouveau"));
    Memo2->setLine(4, QStringLiteral("l'étoile à la verticale de l'arbre ?"));
    Reveal({ Memo3 });
    ButtonAide->SetEnabled(true);
    Reveal({ RadioGroup1 });
    // Keyboard users can answer straight away (arrows, then Space); on a page left in the
    // middle of the animation this does nothing.
    RadioGroup1->SetFocus();
}

void TFormSol4::RadioGroup1Click()
{
    // Only one answer is taken: the group is closed before the choice is judged.
    RadioGroup1->SetEnabled(false);
    // The index follows RadioGroup1Items: 1 is 2H 56 min, 0 and 2 are two minutes either side of
    // it, 3 is exactly 24 hours later, and the rest are later than 3H.
    switch (RadioGroup1->itemIndex()) {
    case 1:
        Memo3->setLine(1, QStringLiteral("TRES BIEN"));
        break;
    case 0:
    case 2:
        Memo3->setLine(1,
            QStringLiteral("C'est presque exact, deux passages successifs à une même position étant séparés d'un peu "
                           "moins de 24 heures."));
        Memo3->setLine(2, ReponseExacte);
        break;
    case 3:
        Memo3->setLine(1,
            QStringLiteral("NON, si une étoile faisait un tour en 24 heures, on verrait tout au long de l'année les "
                           "mêmes étoiles, ce qui est faux."));
        Memo3->setLine(2, ReponseExacte);
        break;
    default:
        Memo3->setLine(1,
            QStringLiteral("NON, deux passages successifs à une même position sont séparés d'un peu moins de 24 "
                           "heures, et non d'un peu plus."));
        Memo3->setLine(2, ReponseExacte);
        break;
    }
    Label1->setCaption(QStringLiteral("Sais-tu pourquoi l'étoile ne fait pas un tour en exactement 24 heures ?"));
    Label1->SetVisible(true);
    Reveal({ RadioGroup2 });
    RadioGroup2->SetFocus();
}

void TFormSol4::RadioGroup2Click()
{
    RadioGroup2->SetEnabled(false);
    Reveal({ Memo4 });
    // Index 0 is "oui": the pupil must type the reason, and Edit1KeyDown then opens the way to the
    // next page. "non" gives the reason at once and enables ButtonSuite here.
    if (RadioGroup2->itemIndex() == 0) {
        Label2->SetVisible(true);
        Reveal({ Edit1 });
        ButtonAide->SetEnabled(false);
        Edit1->SetFocus();
    } else {
        Memo4->setLine(1, QStringLiteral("C'est à cause de la rotation de la Terre autour du Soleil, On y reviendra !"));
        ButtonSuite->SetEnabled(true);
        ButtonSuite->SetFocus();
    }
}

void TFormSol4::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit1->text());
    Edit1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    // One fragment of the list is enough, so "mouvement" or "tourne" passes. The second test
    // spells its é in lower case, as the accent stays in the converted answer, and it also asks
    // for the Earth: "la Terre se déplace" passes, "déplacement" alone does not. An empty box gets
    // the NON reply.
    const bool accepte = HasAny(t, { "MOUV", "DEPLAC", "ROTAT", "TOUR", "MEUT" })
        || (Has(t, QStringLiteral("DéPLAC")) && Has(t, QStringLiteral("TERRE")));
    if (accepte)
        Memo4->setLine(1, QStringLiteral("C'est vrai, mais cela demande à être précisé. On y reviendra "));
    else
        Memo4->setLine(1, QStringLiteral("NON, c'est à cause de la rotation de la Terre autour du Soleil, On y reviendra !"));
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
