// The pupil says when a planet at opposition is seen, steps the orbits on to a second
// configuration and answers again, then steps on to conjunction and to the morning sky.

#include "planetes/UnitPlan4.h"

#include "shell/Course.h"
#include "planetes/Orbites.h"

TFormPlan4* FormPlan4 = nullptr;

namespace {

const QStringList Memo6Lines {
    QStringLiteral("A ton avis, à l'opposition, à quel moment de la journée un observateur "),
    QStringLiteral("terrestre voit-il la planète ?"),
    QString(),
    QString(),
};

const QStringList Moments {
    QStringLiteral("le soir"),
    QStringLiteral("le matin"),
    QStringLiteral("en pleine nuit"),
    QStringLiteral("à aucun moment"),
};

const QStringList Memo5Lines {
    QString(),
    QStringLiteral("La planète est visible quand l'observateur se trouve sur la face"),
    QStringLiteral("de la terre opposée au soleil. Elle se lève après le coucher du"),
    QStringLiteral("soleil et elle est haute dans le ciel à minuit (la flèche montre"),
    QStringLiteral("le sens du mouvement diurne)."),
    QStringLiteral("  Appuie sur Suite pour passer à la configuration suivante."),
    QString(),
};

const QStringList Memo1Lines {
    QStringLiteral("A ton avis à quel moment de la journée l'observateur terrestre voit-il maintenant la  planète ? (Clique à nouveau "),
    QStringLiteral("dans le cadre ci-dessus)."),
};

const QStringList Memo2Lines {
    QString(),
    QStringLiteral("Au coucher du soleil, l'observateur (trait blanc) voit la planète haut dans le ciel ; il la verra se coucher en pleine nuit."),
    QStringLiteral("Appuie sur le bouton Suite."),
};

const QStringList Memo3Lines {
    QStringLiteral("La planète est maintenant en conjonction avec le soleil : on ne peut pas la voir, rarement parce"),
    QStringLiteral("qu'elle est cachée derrière le soleil, le plus souvent parce qu'elle est dans le ciel en plein jour."),
    QStringLiteral("Près de la conjonction, la planète est peu brillante et elle se déplace plus vite sur la sphère céleste."),
    QStringLiteral("Appuie à nouveau sur Suite."),
};

const QStringList Memo4Lines {
    QStringLiteral("La planète est maintenant visible dans le ciel du matin."),
    QString(),
};

// The lines that receive the feedback of the two questions.
constexpr int ReponseOpposition = 0;
constexpr int ReponseConfiguration = 0;

constexpr int SoleilX = 150;
constexpr int SoleilY = 120;
constexpr int RayonPlanete = 100;

// What the picture shows at each stage, for a pupil who listens. Each stage but the first ends
// with the arrow of the diurnal motion drawn in the top right corner.
const QString Depart
    = QStringLiteral("Le soleil au centre ; la terre bleue et, juste derrière elle, la planète rouge, alignées à sa droite");
const QString DepartFleche = QStringLiteral("La terre et la planète alignées à droite du soleil, et en haut à droite une "
                                            "flèche bleue : le sens du mouvement diurne");
const QString Deuxieme = QStringLiteral("La terre en bas à gauche du soleil, la planète en haut, l'angle des rayons "
                                        "TS et TP d'environ 55°, et la flèche du mouvement diurne");
const QString DeuxiemeObservateur = QStringLiteral("La terre en bas à gauche du soleil, la planète en haut, et "
                                                   "l'observateur : un trait blanc au bord de la terre");
const QString Conjonction = QStringLiteral("La terre en haut à droite, la planète en bas à gauche de l'autre côté du "
                                           "soleil, et la flèche du mouvement diurne");
const QString Matin = QStringLiteral("La terre en bas à gauche du soleil, la planète en bas à droite, et la flèche "
                                     "du mouvement diurne");

} // namespace

TFormPlan4::TFormPlan4(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 321, 229 }, on(&TFormPlan4::PaintBox1Paint));
    Memo6 = lessonMemo({ 328, 0, 465, 65 }, Memo6Lines);
    RadioGroup1 = radioGroup({ 328, 64, 473, 41 }, QString(), Moments, 4, on(&TFormPlan4::RadioGroup1Click));
    Memo5 = lessonMemo({ 328, 120, 473, 121 }, Memo5Lines);
    Button1 = button({ 8, 232, 56, 25 }, QStringLiteral("Suite"), on(&TFormPlan4::Button1Click));
    Memo1 = lessonMemo({ 72, 240, 697, 65 }, Memo1Lines);
    Memo2 = lessonMemo({ 0, 296, 785, 65 }, Memo2Lines);
    Memo3 = lessonMemo({ 8, 368, 777, 89 }, Memo3Lines);
    Memo4 = lessonMemo({ 8, 464, 785, 25 }, Memo4Lines);
    Timer1 = timer(100, on(&TFormPlan4::Timer1Timer));

    Button1->setHandCursor();
    PaintBox1->setAccessibleName(Depart);
    RadioGroup1->setAccessibleName(QStringLiteral("À quel moment de la journée un observateur terrestre voit-il la planète ?"));
    Conceal({ Memo5, Button1, Memo1, Memo2, Memo3, Memo4 });
}

void TFormPlan4::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Etape = 0;
    VitesseP = 0.02705L;
    Repondu = false;
    RadioGroup1->SetEnabled(true);
    RadioGroup1->setItemIndex(-1);
    Conceal({ Memo2 });
    Memo2->setLine(ReponseConfiguration, QString());
    Conceal({ Memo3, Memo4, Memo1, Memo5, Button1 });
    Timer1->SetEnabled(false);
    PaintBox1->setAccessibleName(Depart);
    // The question at opposition is the pupil's first step: it has the focus, for the arrows
    // and Space.
    RadioGroup1->SetFocus();
}

void TFormPlan4::Dessin()
{
    Orbites(Canvas, { 0, 0, 320, 230 }, { SoleilX, SoleilY }, { RayonPlanete, RayonTerre }, clYellow, 5);
}

void TFormPlan4::Terre(int x, int y) { Disque(Canvas, clBlue, x, y, 3); }

void TFormPlan4::Mars(int x, int y) { Disque(Canvas, clRed, x, y, 3); }

void TFormPlan4::Fleche() { FlecheDiurne(Canvas, 280, 30); }

void TFormPlan4::PaintBox1Paint()
{
    // Whatever the stage, a repaint shows the opposition the page starts from.
    Dessin();
    Terre(210, 120);
    Mars(250, 120);
}

void TFormPlan4::RadioGroup1Click()
{
    const int i = RadioGroup1->itemIndex();
    if (!Repondu) {
        // At opposition the planet is seen all night long.
        QString reponse;
        if (i == 0 || i == 1)
            reponse = QStringLiteral("Pas exactement.");
        else if (i == 2)
            reponse = QStringLiteral("C'est exact.");
        else
            reponse = QStringLiteral("C'est faux.");
        Memo5->setLine(ReponseOpposition, reponse);
        RadioGroup1->SetEnabled(false);
        Repondu = true;
        Reveal({ Memo5 });
        Fleche();
        PaintBox1->setAccessibleName(DepartFleche);
        Reveal({ Button1 });
        Button1->SetFocus();
        return;
    }

    // Past opposition the planet is high at sunset and sets during the night.
    QString reponse;
    if (i == 0)
        reponse = QStringLiteral("C'est juste.");
    else if (i == 2)
        reponse = QStringLiteral("La planète se couche au cours de la nuit");
    else
        reponse = QStringLiteral("C'est faux.");
    Memo2->setLine(ReponseConfiguration, reponse);
    RadioGroup1->SetEnabled(false);
    Button1->SetEnabled(true);
    Reveal({ Memo2 });
    // The observer, a small white dash on the edge of the Earth where the stage left it.
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clWhite);
    Canvas.Ellipse(95, 144, 98, 150);
    PaintBox1->setAccessibleName(DeuxiemeObservateur);
    Button1->SetFocus();
}

void TFormPlan4::Button1Click()
{
    Button1->SetEnabled(false);
    switch (Etape) {
    case 0:
        Temps = 0;
        PasFin = 75;
        break;
    case 1:
        Temps = 75;
        PasFin = 137;
        break;
    case 2:
        Temps = 137;
        PasFin = 205;
        break;
    default:
        break;
    }
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormPlan4::Timer1Timer()
{
    const QPoint e = OnCircle(SoleilX, SoleilY, RayonTerre, VitesseTerre * Temps);
    const QPoint p = OnCircle(SoleilX, SoleilY, RayonPlanete, VitesseP * Temps);
    Dessin();
    Terre(e.x(), e.y());
    Mars(p.x(), p.y());
    Temps = Temps + 1;
    if (Temps != PasFin)
        return;
    Timer1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    switch (Etape) {
    case 0:
        // A new configuration: the same question is asked again.
        Reveal({ Memo1 });
        Fleche();
        PaintBox1->setAccessibleName(Deuxieme);
        RadioGroup1->SetEnabled(true);
        RadioGroup1->setItemIndex(-1);
        RadioGroup1->SetFocus();
        break;
    case 1:
        // Conjunction.
        Reveal({ Memo3 });
        Button1->SetEnabled(true);
        Fleche();
        PaintBox1->setAccessibleName(Conjonction);
        Button1->SetFocus();
        break;
    case 2:
        // The planet has reached the morning sky.
        Reveal({ Memo4 });
        Fleche();
        PaintBox1->setAccessibleName(Matin);
        ButtonSuite->SetEnabled(true);
        ButtonSuite->SetFocus();
        break;
    default:
        break;
    }
    Etape = Etape + 1;
}
