// The pupil watches the stars turn about the pole star and says what trail a star leaves all night.
#include "soleil/UnitSol2.h"

#include "shell/Course.h"

#include <cmath>

TFormSol2* FormSol2 = nullptr;

namespace {

// The sky's rectangle: stars near the horizon turn below it, where the page is white.
const QRect Sky(0, 0, 377, 249);

// Keeps the drawing of a handler inside the sky, whatever clip the canvas had before.
class TSkyClip {
public:
    // Remembers the clip in force so that the destructor can put it back. The object holds a
    // reference, so the canvas must outlive it.
    explicit TSkyClip(TCanvas& canvas)
        : canvas_(canvas)
        , saved_(canvas.clip())
    {
        // Intersecting, rather than replacing, keeps any narrower limit already set on the canvas:
        // drawing can only lose area here, not gain it.
        canvas_.setClip(saved_.intersected(Sky));
    }
    ~TSkyClip() { canvas_.setClip(saved_); }
    // A copy would restore the saved clip a second time, possibly after someone else had changed
    // it.
    TSkyClip(const TSkyClip&) = delete;
    TSkyClip& operator=(const TSkyClip&) = delete;

private:
    TCanvas& canvas_;
    QRect saved_;
};

const QStringList Memo1Lines {
    QStringLiteral("Il fait nuit, il n'y a aucun nuage et rien ne"),
    QStringLiteral("nous cache la vue."),
    QStringLiteral("Nous sommes en France."),
    QStringLiteral("Nous regardons vers le nord et nous observons"),
    QStringLiteral("quelques étoiles."),
    QStringLiteral("Si nous continuons à les regarder, nous voyons"),
    QStringLiteral("que les étoiles se déplacent."),
    QStringLiteral(" (Clique sur suite)."),
};

const QStringList Memo2Lines {
    QStringLiteral("Voici une photo du ciel prise avec une longue pose"),
    QStringLiteral("pendant l'observation. Les étoiles ont bougé, mais"),
    QStringLiteral("sans changer de place les unes par rapport aux autres."),
};

const QStringList Memo3Lines {
    QStringLiteral("Pendant la nuit, des étoiles se couchent, d'autres se lèvent (on en reparlera"),
    QStringLiteral("bientôt) et d'autres encore restent visibles toute la nuit."),
    QStringLiteral("Si on prolonge la pause toute la nuit, quelle figure chacune de ces dernières étoiles "),
    QStringLiteral("décrira-t-elle sur la photo ?  (Coche la bonne réponse)."),
};

const QStringList RadioGroup1Items {
    QStringLiteral("un cercle"),
    QStringLiteral("un arc ( à peu près un demi-cercle) "),
    QStringLiteral("un segment"),
    QStringLiteral("une figure plus compliquée"),
};

const QString BonneReponse = QStringLiteral("La bonne réponse est la deuxième.");

// What the sky shows at each step, for a pupil who listens: the turn, then the photo, then the
// longer pose of a wrong answer.
const QString CielDepart = QStringLiteral("Le ciel de la nuit vers le nord : quelques étoiles au-dessus de l'horizon");
const QString CielTourne = QStringLiteral(
    "Les étoiles ont tourné ensemble, en sens inverse des aiguilles d'une montre, autour d'une étoile restée fixe");
const QString CielPhoto = QStringLiteral(
    "La photo à longue pose : chaque étoile a laissé une courte trace courbe autour de l'étoile restée fixe");
const QString CielPoseLongue = QStringLiteral(
    "La photo d'une pose plus longue : les traces courbes des étoiles s'allongent autour de l'étoile restée fixe");

} // namespace

// Step nbPas reaches Pi / 24, or 7.5 degrees, which is how far the sky turns in half an hour. With
// 30 steps, each adds a quarter of a degree. pas may exceed nbPas, and 100 steps of 30 give 25
// degrees; nbPas must not be 0.
Extended AnglePas(int pas, int nbPas) { return pas * Pi / (nbPas * 24); }

// Y grows downwards on the canvas, so subtracting the angle turns the sky anticlockwise: a star to
// the right of the pole moves up. The result is cut to whole pixels and may lie outside the sky,
// so callers clip or test it.
QPoint PositionEtoile(const TEtoile& etoile, Extended a)
{
    return QPoint(Trunc(PoleX + etoile.R * Cos(etoile.Phi - a)), Trunc(PoleY + etoile.R * Sin(etoile.Phi - a)));
}

TFormSol2::TFormSol2(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ -8, 0, 377, 249 }, on(&TFormSol2::PaintBox1Paint));
    Image1 = image({ 72, 200, 33, 49 }, QStringLiteral(":/pictures/soleil/promeneurs.svg"));
    Image2 = image({ 192, 232, 33, 17 }, QStringLiteral(":/pictures/soleil/chien.svg"));
    Image3 = image({ 120, 176, 49, 73 }, QStringLiteral(":/pictures/soleil/arbre.svg"));
    PaintBox1->setAccessibleName(CielDepart);
    Image1->setAccessibleName(QStringLiteral("Deux personnes qui se tiennent par la main"));
    Image2->setAccessibleName(QStringLiteral("Un chien"));
    Image3->setAccessibleName(QStringLiteral("Un arbre"));
    Memo1 = memo({ 384, 0, 417, 169 }, Memo1Lines);
    ButtonSuite1 = button({ 552, 168, 65, 25 }, QStringLiteral("Suite"), on(&TFormSol2::ButtonSuite1Click));
    Memo2 = memo({ 384, 200, 409, 81 }, Memo2Lines);
    Memo3 = memo({ 8, 264, 513, 97 }, Memo3Lines);
    RadioGroup1 = radioGroup({ 8, 368, 249, 113 }, QString(), RadioGroup1Items, 1, on(&TFormSol2::RadioGroup1Click));
    Memo4 = memo({ 272, 376, 473, 73 }, { QString(), QString(), QString() });
    Timer1 = timer(100, on(&TFormSol2::Timer1Timer));
    Timer2 = timer(2000, on(&TFormSol2::Timer2Timer));

    for (TMemo* m : { Memo1, Memo2, Memo3, Memo4 }) {
        m->setReadOnly(true);
        m->setBorder(false);
    }
    Memo2->SetVisible(false);
    Memo3->SetVisible(false);
    Memo4->SetVisible(false);
    RadioGroup1->SetVisible(false);
    RadioGroup1->SetEnabled(false);
}

// Fills the shared sky in two passes: first the offsets from the pole in pixels, then the polar
// form that PositionEtoile needs. Soleil 3 relies on the indices 0, 18 and 19 given fixed places
// here.
void TFormSol2::FormCreate()
{
    Randomize();
    // A star at distance 0 from the centre of rotation stays on the same pixel at every angle.
    Ciel[0] = { 0, 0 };
    // This star starts at about (20, 230) and passes below the lower edge before step 30, so it
    // sets.
    Ciel[18] = { -160, 130 };
    // This star starts at about y = 250, just under the sky, and climbs to about (268, 239) by
    // step 30, so it rises.
    Ciel[19] = { 70, 150 };
    for (int k = 1; k <= 17; ++k) {
        // The draws come in this order so that a given seed always gives the same sky.
        const int s1 = Random(2);
        const int s2 = Random(2);
        // Offsets stay within 119 across and 89 down. Even the worst corner, (-119, 89), only
        // sinks to about y = 203 in 30 steps, so no random star crosses the horizon during the
        // animation and the rising and setting stars stay unique.
        Ciel[size_t(k)].X = Random(120);
        Ciel[size_t(k)].Y = Random(90);
        if (s1 == 1)
            Ciel[size_t(k)].X = -Ciel[size_t(k)].X;
        if (s2 == 1)
            Ciel[size_t(k)].Y = -Ciel[size_t(k)].Y;
    }
    for (TEtoile& e : Ciel) {
        e.R = Sqrt(e.X * e.X + e.Y * e.Y);
        // At the pole the direction has no meaning; 0 is as good as any other angle because R is
        // 0.
        e.Phi = e.R == 0 ? 0 : std::atan2(e.Y, e.X);
    }
}

// Puts the page back to its first step on every visit, but keeps the sky, which is drawn in
// FormCreate.
void TFormSol2::FormShow()
{
    NbPas = 30;
    AngleAvant = 0;
    Pas = 1;
    Pose = 0;
    PaintBox1->setAccessibleName(CielDepart);
    ButtonSuite->SetEnabled(false);
    ButtonSuite1->SetEnabled(true);
    ButtonSuite1->SetFocus();
    Memo2->SetVisible(false);
    Memo3->SetVisible(false);
    Memo4->SetVisible(false);
    for (int i = 1; i <= 3; ++i)
        Memo4->setLine(i, QString());
    RadioGroup1->SetEnabled(false);
    RadioGroup1->SetVisible(false);
    RadioGroup1->setItemIndex(-1);
    // Both timers are stopped so that a sequence begins only when the pupil clicks "Suite".
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
}

void TFormSol2::PaintBox1Paint()
{
    // A black frame on every visit, whatever colour the trails left the pen.
    Canvas.Pen.setColor(clBlack);
    Canvas.Brush.setColor(clNavy);
    Canvas.Rectangle(0, 0, 377, 249);
    // The pictures laid over the sky repaint their areas after every tick: the stars and the
    // trails come back there as the pupil last saw them.
    Affich(clYellow, AngleAvant);
    if (Pose > 0)
        Photo(Pose);
}

// Also serves as the eraser: called with the background navy and the previous angle, it wipes the
// stars.
void TFormSol2::Affich(TColor couleur, Extended a)
{
    TSkyClip clip(Canvas);
    for (const TEtoile& e : Ciel) {
        const QPoint p = PositionEtoile(e, a);
        Canvas.SetPixel(p.x(), p.y(), couleur);
    }
}

// The step size depends on NbPas and not on n, so a larger n makes the same trails longer instead
// of finer. Each trail restarts from angle 0 and therefore covers a shorter one drawn before.
void TFormSol2::Photo(int n)
{
    TSkyClip clip(Canvas);
    Canvas.Pen.setColor(clYellow);
    for (const TEtoile& e : Ciel) {
        const QPoint start = PositionEtoile(e, 0);
        Canvas.MoveTo(start.x(), start.y());
        for (int i = 1; i <= n; ++i) {
            const QPoint p = PositionEtoile(e, AnglePas(i, NbPas));
            Canvas.LineTo(p.x(), p.y());
        }
    }
}

// Callers update AngleAvant or Pose first, because the repaint of these areas redraws the sky from
// those fields.
void TFormSol2::PremierPlan()
{
    for (TImage* im : { Image1, Image2, Image3 })
        invalidate(im->bounds());
}

void TFormSol2::ButtonSuite1Click()
{
    ButtonSuite1->SetEnabled(false);
    // Help stays off while the sky turns and comes back when the photo appears in Timer2Timer.
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormSol2::Timer1Timer()
{
    // All the old pixels are wiped before any new one is set. Done star by star, wiping one could
    // remove another that had just moved onto the same pixel.
    Affich(clNavy, AngleAvant);
    const Extended a = AnglePas(Pas, NbPas);
    Affich(clYellow, a);
    AngleAvant = a;
    PremierPlan();
    Pas = Pas + 1;
    // Pas was already advanced, so the last angle drawn is that of step 29, or 7.25 degrees. The
    // second timer then leaves a pause before the photo.
    if (Pas == NbPas) {
        Timer1->SetEnabled(false);
        PaintBox1->setAccessibleName(CielTourne);
        Memo2->SetVisible(true);
        Timer2->SetEnabled(true);
    }
}

void TFormSol2::Timer2Timer()
{
    // Stopping the timer at once makes it fire a single time for each run of the animation.
    Timer2->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    Photo(NbPas);
    // Recording the length lets PaintBox1Paint draw the trails again after a repaint.
    Pose = NbPas;
    PremierPlan();
    PaintBox1->setAccessibleName(CielPhoto);
    Memo3->SetVisible(true);
    RadioGroup1->SetEnabled(true);
    RadioGroup1->SetVisible(true);
    // Keyboard users can answer straight away: the arrow keys reach an answer, Space chooses it.
    RadioGroup1->SetFocus();
}

// Takes a single answer: the group is disabled at the end, and both right and wrong choices open
// the way to the next page.
void TFormSol2::RadioGroup1Click()
{
    Memo4->SetVisible(true);
    switch (RadioGroup1->itemIndex()) {
    case 0:
        Memo4->setLine(1, QStringLiteral("NON, les étoiles ne sont pas visibles pendant le jour !"));
        Memo4->setLine(2, BonneReponse);
        break;
    case 1:
        Memo4->setLine(1, QStringLiteral("C'est EXACT, l'arc obtenu dépend de la durée de la nuit."));
        break;
    default:
        Memo4->setLine(1, QStringLiteral("NON, regarde à nouveau la photo,"));
        Memo4->setLine(2, QStringLiteral("la durée de pose étant plus longue."));
        // The trails grow from 7.5 to 25 degrees, enough to show an arc. Pose takes the same
        // number so that later repaints keep the longer trails.
        Photo(100);
        Pose = 100;
        PremierPlan();
        PaintBox1->setAccessibleName(CielPoseLongue);
        Memo4->setLine(3, BonneReponse);
        break;
    }
    RadioGroup1->SetEnabled(false);
    // The button is enabled before it is given the focus.
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
