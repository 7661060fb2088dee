// Jour et nuit, page 7 of 11: the pupil sees the Sun's path by day and by night for an observer
// in the southern hemisphere, at the North Pole and at Quito.
#include "jour/UnitJour7.h"

#include "shell/Course.h"
#include "jour/Sphere.h"

TFormJour7* FormJour7 = nullptr;

namespace {

// The horizon of an observer in the southern hemisphere: his zenith points down and to the right.
constexpr Extended AngleSud = 0.7854L;

const QStringList Memo1Lines {
    QStringLiteral("Voyons vite ce qui se passe pour d'autres observateurs."),
    QStringLiteral("D'abord dans l'hémisphère sud, par exemple au sud de"),
    QStringLiteral("l'Argentine, début juin : le soleil reste couché longtemps,"),
    QStringLiteral("la nuit est bien plus longue que le jour ; c'est bientôt"),
    QStringLiteral("l'hiver."),
    QStringLiteral("La durée du jour dépend donc de la latitude du lieu."),
    QString(),
    QString(),
    QStringLiteral("Plaçons maintenant l'observateur au pôle nord. (clique sur Suite)"),
};

const QStringList Memo2Lines {
    QStringLiteral("Le 21 juin le soleil reste toute la journée au-dessus de"),
    QStringLiteral("l'horizon, qui se confond ici avec l'équateur céleste."),
    QStringLiteral("Il en est de même chaque jour du printemps et de l'été : au"),
    QStringLiteral("pôle nord le soleil ne se couche pas pendant 6 mois et ne se"),
    QStringLiteral("lève pas pendant les 6 autres. Au pôle sud, il fait nuit du"),
    QStringLiteral("21 mars au 23 septembre."),
    QString(),
    QStringLiteral("L'observateur est maintenant à Quito, sur l'équateur."),
};

const QStringList Memo3Lines {
    QStringLiteral("Le jour et la nuit ont la même durée, et on voit bien qu'il en est ainsi chaque jour de l'année :"),
    QStringLiteral("sur l'équateur, chaque jour et chaque nuit durent 12 heures."),
};

const QString ObservateurSud = QStringLiteral(
    "Un observateur dans l'hémisphère sud, début juin : la flèche rouge de son zénith Z pointe vers le bas à droite "
    "et la trajectoire du soleil est surtout en noir, au-dessous de son horizon");

} // namespace

TFormJour7::TFormJour7(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 380, 380 });
    Label2 = label({ 195, 17, 0, 0 }, QStringLiteral("N"));
    Label3 = label({ 195, 344, 0, 0 }, QStringLiteral("S"));
    Label4 = label({ 305, 290, 0, 0 }, QStringLiteral("Z"));
    Memo1 = lessonMemo({ 384, 0, 409, 177 }, Memo1Lines);
    Button1 = button({ 384, 176, 55, 25 }, QStringLiteral("Suite"), on(&TFormJour7::Button1Click));
    Memo2 = lessonMemo({ 384, 208, 409, 169 }, Memo2Lines);
    Button2 = button({ 720, 352, 55, 25 }, QStringLiteral("Suite"), on(&TFormJour7::Button2Click));
    Memo3 = lessonMemo({ 8, 392, 785, 81 }, Memo3Lines);

    for (TLabel* l : { Label2, Label3, Label4 })
        l->setColor(clAqua);
    PaintBox1->setAccessibleName(ObservateurSud);
    Button1->setAccessibleName(QStringLiteral("Suite : l'observateur au pôle nord"));
    Button2->setAccessibleName(QStringLiteral("Suite : l'observateur à Quito"));
    Conceal({ Memo2, Button2, Memo3 });
}

void TFormJour7::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Memo1->setLine(7, QString());
    Memo2->setLine(6, QString());
    Memo3->setLine(2, QString());
    Conceal({ Memo2 });
    Button1->SetEnabled(true);
    Button1->SetFocus();
    Label4->SetVisible(true);
    // The Quito step leaves the pole labels greyed; they are the page's again on a new visit.
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    Conceal({ Memo3, Button2 });
    PaintBox1->setAccessibleName(ObservateurSud);
}

void TFormJour7::FormPaint()
{
    Sphere::Dessin1(Canvas);
    Sphere::Sol(Canvas, 332, 147, 290, 187, 189, 92);
    Sphere::Ciel(Canvas, AngleSud, Sphere::flechts, Label2, Label3);
    Sphere::Soleil(Canvas, 323, 165);
    // The zenith, next to its label.
    Canvas.Brush.setColor(clBlack);
    Canvas.Ellipse(293, 293, 299, 299);
    if (!Reponses[rMoscouSidney] || !Reponses[rOranAccra])
        Memo1->setLine(7, QStringLiteral(" Tu n'en étais pas sûr tout à l'heure."));
}

void TFormJour7::Button1Click()
{
    Button1->SetEnabled(false);
    Label4->SetVisible(false);
    Label2->SetEnabled(false);
    Label3->SetEnabled(false);
    // Seen from the pole, the horizon is the equator: the June path all above it, the December
    // path all below.
    Sphere::Dessin1(Canvas);
    Sphere::Sol2(Canvas, 327, 130);
    Sphere::Eclipt(Canvas, Label2, Label3);
    Sphere::Equat(Canvas);
    Sphere::flechpn(Canvas);
    Sphere::Soleil(Canvas, 327, 130);
    Sphere::Soleil(Canvas, 52, 249);
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    Memo2->setLine(6, Reponses[rAffirmation2] && Reponses[rAffirmation3] && Reponses[rAffirmation4]
            ? QStringLiteral("(Ce sont des résultats que tu connaissais déjà)")
            : QStringLiteral("(Tu t'es trompé tout à l'heure à ce propos.)"));
    PaintBox1->setAccessibleName(QStringLiteral(
        "Un observateur au pôle nord, son zénith tout en haut : la trajectoire du soleil du 21 juin en blanc, toute "
        "au-dessus de l'horizon, celle du 23 décembre en noir, toute au-dessous"));
    Reveal({ Memo2, Button2 });
    Button2->SetFocus();
}

void TFormJour7::Button2Click()
{
    Button2->SetEnabled(false);
    Label2->SetEnabled(false);
    Label3->SetEnabled(false);
    Sphere::Dessin1(Canvas);
    // The horizon of an observer on the equator contains the pole axis.
    Canvas.Pen.setStyle(psSolid);
    Canvas.Brush.setColor(clAqua);
    Canvas.Pen.setColor(clSilver);
    Canvas.Ellipse(130, 40, 250, 340);
    Sphere::flecheq(Canvas);
    Sphere::Sol(Canvas, 332, 147, 250, 198, 143, 96);
    Sphere::Eclipt(Canvas, Label2, Label3);
    Sphere::Equat(Canvas);
    // The Sun, outlined with the gray pen the equator leaves.
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(318, 160, 328, 170);
    // As after the pole, the labels are not left greyed at the end of the page.
    Label2->SetEnabled(true);
    Label3->SetEnabled(true);
    if (!Reponses[rAffirmation4])
        Memo3->setLine(2, QStringLiteral("(Tu as dit tout à l'heure qu'à Quito le ")
                + (Tirage == 2 ? QStringLiteral("23 décembre") : QStringLiteral("21 juin"))
                + QStringLiteral(" le jour ne durait pas 12 heures !)"));
    PaintBox1->setAccessibleName(QStringLiteral(
        "Un observateur à Quito, sur l'équateur, son zénith vers la droite : son horizon contient l'axe des pôles et "
        "coupe la trajectoire du soleil en deux moitiés égales, blanche et noire"));
    Reveal({ Memo3 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
