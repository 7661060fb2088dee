// The pupil says whether an observer whose zenith is drawn at random sees the Sun at the zenith, or not setting, then reasons on a planet whose ecliptic is its equator.
#include "jour/UnitJour9.h"

#include "forms/RunTime.h"
#include "jour/Sphere.h"

TFormJour9* FormJour9 = nullptr;

namespace {

struct TZenith {
    QRect dot; // ellipse box
    const char* ou; // where the dot stands among the circles, as the drawing's name says it
    bool voitZenith; // the observer sees the Sun at the zenith at least once a year
    bool voitMinuit; // the observer sees the Sun not set on some days
};
const TZenith Zeniths[3] = {
    { QRect(QPoint(172, 336), QPoint(178, 342)), "au-delà du cercle polaire sud, près du pôle S", false, true },
    { QRect(QPoint(112, 317), QPoint(118, 323)), "entre le tropique sud et le cercle polaire sud, tout près de ce cercle",
        false, false },
    { QRect(QPoint(44, 232), QPoint(50, 238)), "entre les deux tropiques, près du tropique sud", true, false },
};

// The first two questions are answered from where the zenith stands, so the name says it.
QString SphereDuZenith(int position)
{
    return QStringLiteral("La sphère céleste avec les tropiques en fuchsia, les cercles polaires en bleu, la terre au "
                          "centre et le zénith Z d'un observateur, ")
        + QString::fromUtf8(Zeniths[position].ou);
}

// A wrong first answer draws the ecliptic over the sphere as a hint for the second question.
// (The ecliptic a wrong second answer draws is gone at the first tick of the planet that
// follows at once, so it is not named.)
QString SphereDuZenithEtEcliptique(int position)
{
    return SphereDuZenith(position) + QStringLiteral(" ; l'écliptique est tracé en jaune");
}

const QStringList OuiNon { QStringLiteral("oui"), QStringLiteral("non") };

const QStringList Memo1Lines {
    QStringLiteral("La figure montre le zénith d'un observateur situé sur terre."),
    QStringLiteral("Les cercles bleus sont les cercles polaires, les cercles"),
    QStringLiteral("fuchsia les tropiques."),
    QStringLiteral("A ton avis, l'observateur voit-il, au moins une fois par an, le soleil "),
    QStringLiteral("passer au zénith ?"),
};

// Line 0 receives the verdict on the first question.
const QStringList Memo2Lines {
    QString(),
    QString(),
    QStringLiteral("Toujours à ton avis, l'observateur voit-il le soleil ne pas se coucher "),
    QStringLiteral("certains jours ?"),
    QString(),
};

// Line 0 receives the verdict on the second question.
const QStringList Memo3Lines {
    QString(),
    QStringLiteral("Un peu de science-fiction pour terminer cette partie : autour"),
    QStringLiteral("d'une étoile tournent plusieurs planètes ; la troisième est"),
    QStringLiteral("particulière, son écliptique et son équateur céleste sont"),
    QStringLiteral("confondus. Que peut-on dire des durées du jour et de la nuit ?"),
    QStringLiteral("(Le mouvement diurne y est le même que sur la Terre.)"),
};

const QStringList RadioGroup3Items {
    QStringLiteral("cela dépend de la latitude."),
    QStringLiteral("cela dépend de la longitude."),
    QStringLiteral("le jour dure plus longtemps que la nuit."),
    QStringLiteral("ces durées sont égales (sauf aux pôles)."),
    QStringLiteral("la nuit dure plus longtemps que le jour."),
};

// Line 0 receives the verdict on the third question.
const QStringList Memo4Lines {
    QString(),
    QStringLiteral("Un observateur placé à un pôle verrait le soleil tourner sans"),
    QStringLiteral("cesse le long de l'horizon."),
    QStringLiteral("Sur cette planète, il n'y a pas de saison."),
};

const QString Juste = QStringLiteral("Réponse Juste");
const QString Aide = QStringLiteral("Pour t'aider regarde l'écliptique et refais le dessin sur une feuille");

} // namespace

TFormJour9::TFormJour9(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 380, 380 });
    Label2 = label({ 195, 17, 0, 0 }, QStringLiteral("N"));
    Label3 = label({ 195, 344, 0, 0 }, QStringLiteral("S"));
    LabelZ0 = label({ 170, 340, 0, 0 }, QStringLiteral("Z"));
    LabelZ1 = label({ 110, 325, 0, 0 }, QStringLiteral("Z"));
    LabelZ2 = label({ 30, 220, 0, 0 }, QStringLiteral("Z"));
    Memo1 = lessonMemo({ 384, 0, 409, 105 }, Memo1Lines);
    RadioGroup1 = radioGroup({ 640, 88, 97, 41 }, QString(), OuiNon, 2, on(&TFormJour9::RadioGroup1Click));
    // Grown down to Memo3 (it was 81 pixels high): after a wrong answer its help and the
    // question after it take five rows, one more than 81 pixels hold; its last rows stop short
    // of RadioGroup2.
    Memo2 = lessonMemo({ 384, 136, 409, 119 }, Memo2Lines);
    RadioGroup2 = radioGroup({ 656, 216, 113, 41 }, QString(), OuiNon, 2, on(&TFormJour9::RadioGroup2Click));
    Memo3 = lessonMemo({ 384, 256, 409, 145 }, Memo3Lines);
    Button1 = button({ 712, 384, 57, 25 }, QStringLiteral("STOP"), on(&TFormJour9::Button1Click));
    // Six pixels taller than its items were drawn for, down to the navigation row: at 16 pixels
    // an item is shorter than its text, whose brackets then lose their bottoms.
    RadioGroup3 = radioGroup({ 8, 384, 281, 111 }, QString(), RadioGroup3Items, 1, on(&TFormJour9::RadioGroup3Click));
    Memo4 = lessonMemo({ 296, 400, 417, 97 }, Memo4Lines);
    Timer1 = timer(20, on(&TFormJour9::Timer1Timer));

    for (TLabel* l : { Label2, Label3, LabelZ0, LabelZ1, LabelZ2 })
        l->setColor(clAqua);
    TFont stop = Font;
    stop.height = 19;
    stop.bold = true;
    stop.color = clRed;
    Button1->setFont(stop);

    PaintBox1->setAccessibleName(SphereDuZenith(PositionZenith));
    RadioGroup1->setAccessibleName(
        QStringLiteral("L'observateur voit-il, au moins une fois par an, le soleil passer au zénith ?"));
    RadioGroup2->setAccessibleName(QStringLiteral("L'observateur voit-il le soleil ne pas se coucher certains jours ?"));
    Button1->setAccessibleName(QStringLiteral("STOP : arrêter le soleil de la planète"));
    RadioGroup3->setColor(clAqua);
    RadioGroup3->setAccessibleName(QStringLiteral("Sur cette planète, que dire des durées du jour et de la nuit ?"));

    Conceal({ LabelZ0, LabelZ1, LabelZ2, Memo2, RadioGroup2, Memo3, Button1, RadioGroup3, Memo4 });
}

void TFormJour9::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Erreur = false;
    Pas = 0;
    // STOP can come before the first tick: the Sun of Suite then stands where unit
    // variables start, not where a former visit left it.
    XSoleil = 0;
    YSoleil = 0;
    Randomize();
    PositionZenith = Random(3);
    RadioGroup1->SetEnabled(true);
    RadioGroup1->setItemIndex(-1);
    Conceal({ Memo2, Memo3, Memo4 });
    Memo2->setLine(0, QString());
    Memo3->setLine(0, QString());
    Memo4->setLine(0, QString());
    Conceal({ RadioGroup2, RadioGroup3 });
    RadioGroup2->setItemIndex(-1);
    RadioGroup3->setItemIndex(-1);
    Timer1->SetEnabled(false);
    Conceal({ Button1 });
    // The animation greys the pole labels until STOP; a pupil who left it running finds them
    // as the page starts.
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    PaintBox1->setAccessibleName(SphereDuZenith(PositionZenith));
    RadioGroup1->SetFocus();
}

void TFormJour9::FormPaint()
{
    Sphere::Dessin1(Canvas);
    Sphere::Tropiques(Canvas);
    Sphere::CerclesPolaires(Canvas);
    Sphere::Terre(Canvas);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clBlack);
    const QRect& dot = Zeniths[PositionZenith].dot;
    Canvas.Ellipse(dot.left(), dot.top(), dot.right(), dot.bottom());
    TLabel* labels[3] = { LabelZ0, LabelZ1, LabelZ2 };
    for (int i = 0; i < 3; ++i) {
        labels[i]->SetVisible(i == PositionZenith);
        labels[i]->SetEnabled(i == PositionZenith);
    }
}

void TFormJour9::RadioGroup1Click()
{
    Conceal({ LabelZ0, LabelZ1, LabelZ2 });
    const bool oui = RadioGroup1->itemIndex() == 0;
    if (oui == Zeniths[PositionZenith].voitZenith) {
        Memo2->setLine(0, Juste);
    } else {
        Memo2->setLine(0, QStringLiteral("Réponse Fausse ! ") + Aide);
        Erreur = true;
        Sphere::Eclipt(Canvas, Label2, Label3);
        PaintBox1->setAccessibleName(SphereDuZenithEtEcliptique(PositionZenith));
    }
    Reveal({ Memo2 });
    RadioGroup1->SetEnabled(false);
    Reveal({ RadioGroup2 });
    RadioGroup2->SetFocus();
}

void TFormJour9::RadioGroup2Click()
{
    RadioGroup2->SetEnabled(false);
    Conceal({ LabelZ0, LabelZ1, LabelZ2 });
    const bool oui = RadioGroup2->itemIndex() == 0;
    if (oui == Zeniths[PositionZenith].voitMinuit) {
        Memo3->setLine(0, Juste);
    } else {
        Memo3->setLine(0, QStringLiteral("Réponse Fausse ")
                + (Erreur ? QStringLiteral("à nouveau. Je crois que tu devrais reprendre ce module à son début.")
                          : QStringLiteral("!") + Aide));
        Sphere::Eclipt(Canvas, Label2, Label3);
    }
    Reveal({ Memo3, Button1 });
    Label2->SetEnabled(false);
    Label3->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
    PaintBox1->setAccessibleName(QStringLiteral(
        "Une autre planète au centre de sa sphère céleste : son écliptique, en jaune, est confondu avec son équateur, "
        "et le soleil le parcourt"));
    Button1->SetFocus();
}

void TFormJour9::Timer1Timer()
{
    Sphere::Dessin1(Canvas);
    // On this planet the ecliptic lies on the equator's own ellipse.
    Sphere::Sol2(Canvas, 340, 190, clYellow, 0.4L);
    Sphere::Terre(Canvas);
    const Extended theta = Pas * 0.1L;
    XSoleil = Trunc(190 + 150 * Cos(theta));
    YSoleil = Trunc(190 + 60 * Sin(theta));
    Sphere::Soleil(Canvas, XSoleil, YSoleil);
    Pas = Pas + 1;
    if (Pas == 30000)
        Pas = 0;
}

void TFormJour9::Button1Click()
{
    Timer1->SetEnabled(false);
    Button1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    Reveal({ RadioGroup3 });
    RadioGroup3->SetFocus();
}

void TFormJour9::RadioGroup3Click()
{
    switch (RadioGroup3->itemIndex()) {
    case 3:
        Memo4->setLine(0, QStringLiteral("Bien sûr, et pas seulement sur l'équateur comme sur terre."));
        break;
    case 1:
        Memo4->setLine(0, QStringLiteral("Comme sur la Terre, la longitude n'est pas en cause. Les durées sont égales "
                                         "(regarde l'horizon dessiné)."));
        Suite();
        break;
    default:
        Memo4->setLine(0, QStringLiteral("Non, ces durées sont égales (regarde l'horizon dessiné)."));
        Suite();
        break;
    }
    RadioGroup3->SetEnabled(false);
    Reveal({ Memo4 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}

void TFormJour9::Suite()
{
    Sphere::Horizon(Canvas, -0.7854L);
    // The Sun's path is the equator: half of it above the horizon, half below.
    Sphere::Sol(Canvas, 340, 190, 148, 230, 231, 150);
    Sphere::flechtn(Canvas);
    Sphere::Soleil(Canvas, XSoleil, YSoleil);
    PaintBox1->setAccessibleName(QStringLiteral(
        "Sur cette planète, l'horizon d'un observateur et la flèche rouge de son zénith : la trajectoire du soleil, "
        "l'équateur, est moitié en blanc au-dessus de l'horizon, moitié en noir au-dessous"));
}
