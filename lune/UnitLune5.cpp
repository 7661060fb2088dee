// Lune, page 5 of 9: the pupil moves the Moon around the Earth a quarter at a time and says what is seen at each phase.
#include "lune/UnitLune5.h"

#include "shell/Course.h"

TFormLune5* FormLune5 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("En tournant autour de la terre, la lune se trouve à un moment donné"),
    QStringLiteral("entre la terre et le soleil. La terre est en bleu, la lune en blanc ;"),
    QStringLiteral("le soleil est hors du dessin, à gauche, d'où viennent ses rayons (en"),
    QStringLiteral("jaune). Les distances et les tailles ne sont pas à l'échelle."),
    QStringLiteral("Dans quelle phase la lune est-elle ?"),
};

const QStringList Memo2Lines {
    QString(),
    QStringLiteral("La lune tourne vers la terre sa face qui n'est pas éclairée :"),
    QStringLiteral("c'est la nouvelle lune. Sur la partie de la terre tournée vers"),
    QStringLiteral("la lune, il fait jour."),
    QStringLiteral("La lune va maintenant se déplacer sur son orbite (clique sur Suite)."),
};

const QStringList Memo3Lines {
    QStringLiteral("La lune est maintenant dans son premier quartier. Le mouvement diurne de la terre autour de l'axe des pôles a lieu dans le sens "),
    QStringLiteral("indiqué (en rouge). A quel moment de la journée (matin, soir, etc.) voit-on alors la lune ?"),
};

const QStringList Memo4Lines {
    QString(),
    QStringLiteral("La lune continue à tourner (clique à nouveau sur Suite)."),
};

const QStringList Memo5Lines {
    QStringLiteral("C'est la pleine lune, qu'on voit pendant la nuit. Le dessin n'est qu'approximatif : en général la"),
    QStringLiteral("lune n'est pas dans le plan de l'écliptique, et soleil, terre et lune ne sont pas alignés."),
    QStringLiteral("Cependant cela arrive parfois. Que se passe-t-il alors ?"),
};

const QStringList Memo6Lines {
    QString(),
    QStringLiteral("Clique encore sur Suite pour arriver au dernier quartier. De la terre on voit la lune en fin de nuit et le matin."),
};

const QStringList Memo7Lines {
    QStringLiteral("Un dernier clic sur le  bouton Suite et la lune revient à sa position initiale : il s'est écoulé un peu plus de 29 jours. Pour l'expliquer il "),
    QStringLiteral("faut maintenant tenir compte du mouvement de la terre autour du soleil."),
};

// Word pairs (or single words) that place the first quarter in the evening, tested in turn.
const std::initializer_list<std::pair<const char*, const char*>> Soir {
    { "APRES", "MIDI" }, { "APRèS", "MIDI" }, { "DéBUT", "NUIT" }, { "DEBUT", "NUIT" }, { "COMMENC", "NUIT" },
    { "FIN", "JOUR" }, { "SOIR", nullptr },
};

const QString Ombre = QStringLiteral("L'ombre de la terre couvre la lune qui n'est donc plus éclairée. Il y a éclipse de LUNE.");

// The Earth stands at the centre of the Moon's orbit, whose half-axes are 100 and 80.
constexpr int XTerre = 190;
constexpr int YTerre = 120;
constexpr Extended PasAngle = 0.05;

// What the picture shows a listening pupil at the start, once the night halves are blackened,
// and where each move of "Suite" leaves the Moon. The Sun's light always comes from the left,
// so the Moon's lit half is always its left one.
const QString VueDebut = QStringLiteral("Vue de dessus : la terre au centre de l'orbite de la lune ; la lune est à gauche, "
                                        "entre la terre et le soleil, dont les rayons viennent de la gauche");
const QString VueNuit = QStringLiteral("Les moitiés de la lune et de la terre opposées au soleil sont noires : "
                                       "la lune tourne vers la terre sa moitié noire");
const QString VueBas = QStringLiteral("La lune est passée sous la terre, éclairée à gauche ; la flèche rouge montre que la terre "
                                      "tourne sur elle-même dans le sens inverse des aiguilles d'une montre");
const QString VueObservateur = QStringLiteral("La lune sous la terre, éclairée à gauche, la flèche rouge du sens de rotation, "
                                              "et un point marron en haut de la terre : l'observateur");
const QString VueDroite = QStringLiteral("La lune est passée à droite de la terre, à l'opposé du soleil, sur la même ligne ; "
                                         "sa moitié éclairée fait face à la terre");
const QString VueHaut = QStringLiteral("La lune est passée au-dessus de la terre, éclairée à gauche, du côté du soleil");
const QString VueRetour = QStringLiteral("La lune est revenue à gauche de la terre, entre elle et le soleil, comme au départ");

// The sky, the orbit and the Earth: what every picture of the page starts from.
void Fond(TCanvas& c)
{
    c.Brush.setStyle(bsSolid);
    c.Brush.setColor(clAqua);
    c.Rectangle(0, 0, 320, 240);
    c.Pen.setStyle(psSolid);
    c.Pen.setColor(clWhite);
    c.Ellipse(90, 40, 290, 200);
}

void Terre(TCanvas& c)
{
    c.Pen.setStyle(psClear);
    c.Brush.setColor(clBlue);
    c.Ellipse(XTerre - 20, YTerre - 20, XTerre + 20, YTerre + 20);
}

} // namespace

TFormLune5::TFormLune5(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 320, 240 }, on(&TFormLune5::PaintBox1Paint));
    Memo1 = lessonMemo({ 325, 0, 473, 97 }, Memo1Lines);
    RadioGroup1 = radioGroup({ 328, 96, 465, 41 }, QString(),
        { QStringLiteral("pleine lune"), QStringLiteral("dernier quartier"), QStringLiteral("nouvelle lune"),
            QStringLiteral("premier quartier") },
        4, on(&TFormLune5::RadioGroup1Click));
    Memo2 = lessonMemo({ 328, 136, 409, 105 }, Memo2Lines);
    Button1 = button({ 736, 192, 57, 25 }, QStringLiteral("Suite"), on(&TFormLune5::Button1Click));
    Memo3 = lessonMemo({ 8, 240, 785, 41 }, Memo3Lines);
    Edit1 = edit({ 8, 280, 161, 27 }, on(&TFormLune5::Edit1KeyDown));
    Memo4 = lessonMemo({ 176, 280, 617, 57 }, Memo4Lines);
    Memo5 = lessonMemo({ 168, 344, 617, 65 }, Memo5Lines);
    Edit2 = edit({ 8, 392, 153, 27 }, on(&TFormLune5::Edit2KeyDown));
    Memo6 = lessonMemo({ 8, 416, 785, 41 }, Memo6Lines);
    Memo7 = lessonMemo({ 8, 456, 785, 41 }, Memo7Lines);
    Timer1 = timer(100, on(&TFormLune5::Timer1Timer));

    PaintBox1->setAccessibleName(VueDebut);
    RadioGroup1->setAccessibleName(QStringLiteral("Dans quelle phase la lune est-elle ?"));
    Edit1->setAccessibleName(QStringLiteral("À quel moment de la journée voit-on la lune dans son premier quartier ?"));
    Edit2->setAccessibleName(QStringLiteral("Que se passe-t-il quand soleil, terre et lune sont alignés ?"));

    Conceal({ Memo2, Button1, Memo3, Edit1, Memo4, Memo5, Edit2, Memo6, Memo7 });
}

void TFormLune5::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Stade = 1;
    PaintBox1->setAccessibleName(VueDebut);
    Button1->SetEnabled(false);
    Button1->SetVisible(false);
    RadioGroup1->SetEnabled(true);
    RadioGroup1->setItemIndex(-1);
    Memo2->SetVisible(false);
    Memo2->SetEnabled(false);
    Memo2->setLine(0, QString());
    Timer1->SetEnabled(false);
    Conceal({ Memo3, Memo5, Memo7 });
    for (TMemo* m : { Memo4, Memo6 }) {
        m->SetVisible(false);
        m->SetEnabled(false);
        m->setLine(0, QString());
    }
    for (TEdit* e : { Edit1, Edit2 }) {
        e->SetEnabled(false);
        e->SetVisible(false);
        e->setText(QString());
    }
    RadioGroup1->SetFocus();
}

void TFormLune5::PaintBox1Paint()
{
    // The sky's outline keeps whatever pen the last drawing left; the orbit is a white line.
    Fond(Canvas);
    Rayon();
    Terre(Canvas);
    Canvas.Brush.setColor(clWhite);
    Canvas.Ellipse(80, 110, 100, 130);
}

void TFormLune5::Rayon()
{
    Canvas.Pen.setColor(clYellow);
    Canvas.Pen.setStyle(psSolid);
    for (int i = 1; i <= 47; ++i) {
        Canvas.MoveTo(1, 5 * i);
        Canvas.LineTo(70, 5 * i);
    }
}

void TFormLune5::Nuit(int x, int y)
{
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clBlack);
    Canvas.Brush.setColor(clBlack);
    // Each night half is closed by the right half of its outline and the vertical diameter; the
    // orbit's white line runs through the Moon, but the fill cannot get out along it past the
    // black outline.
    Canvas.Arc(x - 10, y - 10, x + 10, y + 10, x, y + 10, x, y - 10);
    Canvas.MoveTo(x, y - 10);
    Canvas.LineTo(x, y + 10);
    Canvas.FloodFill(x + 8, y, clWhite, fsSurface);
    Canvas.Arc(170, 100, 210, 140, 190, 140, 190, 100);
    Canvas.MoveTo(190, 140);
    Canvas.LineTo(190, 100);
    Canvas.FloodFill(200, 120, clBlue, fsSurface);
}

void TFormLune5::Flech()
{
    Canvas.Pen.setColor(clRed);
    Canvas.Pen.setStyle(psSolid);
    Canvas.Arc(160, 100, 190, 140, 170, 105, 175, 135);
    Canvas.MoveTo(167, 139);
    Canvas.LineTo(172, 139);
    Canvas.LineTo(170, 134);
}

void TFormLune5::RadioGroup1Click()
{
    Memo2->setLine(0, RadioGroup1->itemIndex() == 2 ? QStringLiteral("Oui.") : QStringLiteral("Non, Regarde le dessin."));
    RadioGroup1->SetEnabled(false);
    Nuit(90, 120);
    PaintBox1->setAccessibleName(VueNuit);
    Reveal({ Memo2, Button1 });
    Button1->SetFocus();
}

void TFormLune5::Button1Click()
{
    // Each move is one quarter of the orbit, from where the last one stopped; after the fourth
    // "Suite" stays disabled, so no other stage reaches here.
    switch (Stade) {
    case 1:
        Pas = 64;
        PasFin = 95;
        break;
    case 2:
        Pas = 95;
        PasFin = 127;
        break;
    case 3:
        Pas = 128;
        PasFin = 158;
        break;
    case 4:
        Pas = 159;
        PasFin = 191;
        break;
    default:
        return;
    }
    Button1->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormLune5::Timer1Timer()
{
    // During a move the Sun's rays are left out; they come back when the Moon stops.
    Fond(Canvas);
    Terre(Canvas);
    const int x = Trunc(Cos(PasAngle * Pas) * 100 + XTerre);
    const int y = Trunc(YTerre - Sin(PasAngle * Pas) * 80);
    Canvas.Brush.setColor(clWhite);
    Canvas.Ellipse(x - 10, y - 10, x + 10, y + 10);
    ++Pas;
    if (Pas != PasFin)
        return;
    Timer1->SetEnabled(false);
    Rayon();
    Nuit(x, y);
    Flech();
    // The focus moves do nothing if the pupil has left the page in the middle of the move.
    switch (Stade) {
    case 1:
        PaintBox1->setAccessibleName(VueBas);
        Reveal({ Memo3, Edit1 });
        Edit1->SetFocus();
        break;
    case 2:
        PaintBox1->setAccessibleName(VueDroite);
        Reveal({ Memo5, Edit2 });
        Edit2->SetFocus();
        break;
    case 3:
        PaintBox1->setAccessibleName(VueHaut);
        Reveal({ Memo7 });
        ButtonAide->SetEnabled(true);
        Stade = 4;
        Button1->SetEnabled(true);
        Button1->SetFocus();
        break;
    case 4:
        PaintBox1->setAccessibleName(VueRetour);
        Stade = 5;
        ButtonAide->SetEnabled(true);
        ButtonSuite->SetEnabled(true);
        ButtonSuite->SetFocus();
        break;
    default:
        break;
    }
}

void TFormLune5::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit1->text());
    bool vu = false;
    for (const auto& [mot1, mot2] : Soir)
        vu = vu || (Has(t, QString::fromUtf8(mot1)) && (!mot2 || Has(t, QString::fromUtf8(mot2))));
    if (vu) {
        Memo4->setLine(0, QStringLiteral("On voit effectivement la lune le soir et en début de nuit"));
    } else {
        // The observer, a maroon dot on the Earth's upper edge, is where the day is breaking.
        Canvas.Pen.setStyle(psClear);
        Canvas.Brush.setColor(clMaroon);
        Canvas.Ellipse(183, 97, 187, 101);
        PaintBox1->setAccessibleName(VueObservateur);
        Memo4->setLine(0,
            QStringLiteral("Pour l'observateur (point marron) le jour se lève et il ne voit pas la lune. C'est le soir et au "
                           "début de la nuit que l'on voit la lune dans son premier quartier."));
    }
    Edit1->SetEnabled(false);
    Reveal({ Memo4 });
    ButtonAide->SetEnabled(true);
    Stade = 2;
    Button1->SetEnabled(true);
    Button1->SetFocus();
}

void TFormLune5::Edit2KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit2->text());
    const bool eclipse = Has(t, QStringLiteral("ECLIPSE")) || Has(t, QStringLiteral("éCLIPSE"));
    const bool soleil = Has(t, QStringLiteral("SOLEIL"));
    const bool lune = Has(t, QStringLiteral("LUNE"));
    if (!eclipse)
        Memo6->setLine(0, QStringLiteral("NON. ") + Ombre);
    else if (!soleil && lune)
        Memo6->setLine(0, QStringLiteral("C'est effectivement une éclipse de lune."));
    else if (soleil && !lune)
        Memo6->setLine(0, QStringLiteral("De la terre on voit très bien le soleil. C'est éclipse de lune qu'il fallait dire."));
    else
        Memo6->setLine(0, QStringLiteral("Précision insuffisante ! ") + Ombre);
    Edit2->SetEnabled(false);
    Reveal({ Memo6 });
    ButtonAide->SetEnabled(true);
    Stade = 3;
    Button1->SetEnabled(true);
    Button1->SetFocus();
}
