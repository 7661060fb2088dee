// Lune, page 6 of 9: the pupil watches the Moon go round the Earth while the Earth goes round the Sun, and finds out that the Moon turns on itself in one revolution.
#include "lune/UnitLune6.h"

#include "shell/Course.h"

// Teaches with a single animation, run up to four times under the control of Stade. Button1Click,
// or Debut for the other two buttons, sets the step range in Pas and PasFin and starts Timer1;
// Timer1Timer draws one step per tick and, when the range ends, opens the next question or button.
// The run with Stade at 3 is shown to a pupil who answers "non", while "oui" goes straight to
// Question, which raises Stade to 4 either way. The end of the run at 4 unlocks ButtonSuite.
TFormLune6* FormLune6 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Voici la situation précédente ; la terre (en bleu) tourne autour du soleil (en jaune)."),
    QStringLiteral("C'est la nouvelle lune : la lune (en blanc) est entre le soleil et la terre."),
    QStringLiteral("Le dessin n'est toujours pas à l'échelle."),
};

const QStringList Memo2Lines {
    QStringLiteral("La lune a fait une révolution sidérale : vue de la terre, elle occupe parmi les"),
    QStringLiteral("étoiles la même place que 27,32 jours plus tôt. Mais ce n'est pas encore la"),
    QStringLiteral("nouvelle lune, car la terre, la lune et le soleil ne sont pas encore alignés."),
    QStringLiteral("Il faut attendre encore un peu pour que la nouvelle lune revienne (révolution"),
    QStringLiteral("synodique). Clique à nouveau sur Suite. "),
};

const QStringList Memo3Lines {
    QStringLiteral("La terre tourne sur elle-même autour de l'axe des pôles en 23 heures 56 minutes (mouvement diurne). A ton avis, la lune "),
    QStringLiteral("tourne-t-elle aussi sur elle-même (autour d'un axe) ?"),
};

const QStringList Memo4Lines {
    QStringLiteral("Supposons que tu aies raison et refais l'animation. Observe le sommet d'une montagne (en noir) :"),
    QStringLiteral("pendant le mouvement, il serait tantôt visible de la terre, tantôt caché. Si la lune ne tournait pas"),
    QStringLiteral("sur elle-même, nous ne verrions donc pas toujours la même face."),
};

const QStringList Memo5Lines {
    QStringLiteral("Quelle est la durée moyenne de cette révolution de la lune sur elle-même ?"),
};

const QStringList Memo6Lines {
    QString(),
    QStringLiteral("La lune tourne sur elle-même avec la période de sa révolution sidérale, c'est à dire en 27,32 jours en moyenne."),
    QStringLiteral("Refais l'animation et observe le sommet de la montagne : il garde toujours la même"),
    QStringLiteral("position par rapport à la terre."),
};

const QStringList Memo7Lines {
    QStringLiteral("C'est parce que la lune tourne sur elle-même avec la période de sa révolution sidérale qu'elle nous montre toujours"),
    QStringLiteral("la même face. Il reste cependant quelques compléments à voir."),
};

// Radians the Moon moves per step: a full turn takes 2π / 0.05, about 125.7 steps.
constexpr Extended PasAngle = 0.05;
// The Earth's angle about the Sun grows this many times slower than the Moon's about the Earth.
constexpr int Lenteur = 12;

// What the picture shows a listening pupil: the starting picture, with or without the
// mountain, and where each animation leaves the Moon.
const QString VueDebut = QStringLiteral("Le soleil à gauche, la terre à droite et la lune entre eux deux");
const QString VueMontagne = QStringLiteral("Le soleil à gauche, la terre à droite et la lune entre eux, un point noir sous la lune : "
                                           "le sommet d'une montagne");
const QString VueSiderale = QStringLiteral("La terre a avancé sur son orbite ; la lune a fait un tour et se trouve à gauche de la "
                                           "terre, pas encore entre elle et le soleil");
const QString VuePresque = QStringLiteral("La lune est presque revenue entre le soleil et la terre");
const QString VueSansRotation = QStringLiteral("La lune a tourné autour de la terre, sa montagne toujours en bas : tantôt du côté "
                                               "de la terre, tantôt de l'autre");
const QString VueRotation = QStringLiteral("La lune a tourné autour de la terre en tournant sur elle-même : sa montagne est "
                                           "restée du même côté par rapport à la terre");

// The mountain top on the new moon of the starting picture, just below the Moon.
void Montagne(TCanvas& c)
{
    // The starting Moon spans x 125 to 135 and y 95 to 105, so this dot touches the middle of its
    // lower edge. Call it after Dessin1, whose sky would cover it.
    c.Pen.setStyle(psClear);
    c.Brush.setColor(clBlack);
    c.Ellipse(129, 105, 131, 107);
}

} // namespace

TFormLune6::TFormLune6(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 250, 150 }, on(&TFormLune6::PaintBox1Paint));
    Memo1 = lessonMemo({ 256, 0, 537, 57 }, Memo1Lines);
    Button1 = button({ 720, 56, 56, 25 }, QStringLiteral("Suite"), on(&TFormLune6::Button1Click));
    Memo2 = lessonMemo({ 256, 80, 545, 97 }, Memo2Lines);
    Memo3 = lessonMemo({ 8, 184, 793, 41 }, Memo3Lines);
    RadioGroup1 = radioGroup({ 656, 208, 137, 41 }, QString(), { QStringLiteral("oui"), QStringLiteral("non") }, 2,
        on(&TFormLune6::RadioGroup1Click));
    Memo4 = lessonMemo({ 8, 224, 641, 65 }, Memo4Lines);
    Button2 = button({ 688, 256, 56, 25 }, QStringLiteral("Début"), on(&TFormLune6::Button2Click));
    Memo5 = lessonMemo({ 8, 296, 793, 33 }, Memo5Lines);
    RadioGroup2 = radioGroup({ 16, 328, 681, 41 }, QString(),
        { QStringLiteral("1 jour"), QStringLiteral("27 jours et demi"), QStringLiteral("entre 29 et 30 jours"),
            QStringLiteral("un an") },
        4, on(&TFormLune6::RadioGroup2Click));
    Memo6 = lessonMemo({ 16, 368, 681, 81 }, Memo6Lines);
    Button3 = button({ 712, 400, 57, 25 }, QStringLiteral("Début"), on(&TFormLune6::Button3Click));
    Memo7 = lessonMemo({ 8, 448, 785, 49 }, Memo7Lines);
    Timer1 = timer(100, on(&TFormLune6::Timer1Timer));

    PaintBox1->setAccessibleName(VueDebut);
    RadioGroup1->setAccessibleName(QStringLiteral("La lune tourne-t-elle sur elle-même ?"));
    Button2->setAccessibleName(QStringLiteral("Début : la lune qui ne tournerait pas sur elle-même"));
    RadioGroup2->setAccessibleName(QStringLiteral("Durée moyenne de la rotation de la lune sur elle-même"));
    Button3->setAccessibleName(QStringLiteral("Début : la rotation de la lune sur elle-même"));

    Conceal({ Memo2, Memo3, RadioGroup1, Memo4, Button2, Memo5, RadioGroup2, Memo6, Button3, Memo7 });
}

void TFormLune6::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Button1->SetEnabled(true);
    // Stops an animation still running when the page was left; its ticks would otherwise go on
    // changing Stade after the reset.
    Timer1->SetEnabled(false);
    Stade = 1;
    PaintBox1->setAccessibleName(VueDebut);
    Conceal({ Memo2, Memo3, Memo4, Memo5, Memo6, Memo7 });
    Memo6->setLine(0, QString());
    for (TRadioGroup* g : { RadioGroup1, RadioGroup2 }) {
        g->setItemIndex(-1);
        g->SetEnabled(false);
        g->SetVisible(false);
    }
    Conceal({ Button2, Button3 });
    Button1->SetFocus();
}

void TFormLune6::PaintBox1Paint() { Dessin1(); }

void TFormLune6::Dessin1()
{
    // The sky's outline keeps whatever pen the last drawing left.
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Brush.setColor(clAqua);
    Canvas.Rectangle(0, 0, 250, 150);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clBlue);
    // Centred on (170, 100), where Timer1Timer's formula puts the Earth at angle 0. The Moon's
    // centre is 40 to the left, the radius of its orbit there, so the first tick carries on from
    // this picture almost without a jump.
    Canvas.Ellipse(160, 90, 180, 110);
    Canvas.Brush.setColor(clWhite);
    Canvas.Ellipse(125, 95, 135, 105);
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(10, 90, 30, 110);
}

void TFormLune6::Button1Click()
{
    switch (Stade) {
    case 1:
        // One sidereal revolution of the Moon, from 3.2 to 9.4 rad.
        Pas = 1;
        // PasFin itself is not drawn: the last step is 125, where the Moon's angle is 0.05 * (125
        // + 63) = 9.4 rad.
        PasFin = 126;
        break;
    case 2:
        // Nearer the Sun-Earth line, stopping short of the alignment.
        Pas = 127;
        // Steps 127 to 133 are drawn. At 133 the Moon's angle is 9.8 rad, while the direction from
        // the Earth to the Sun is about 9.82.
        PasFin = 134;
        break;
    default:
        // "Suite" only serves the first two moves and stays disabled after the second.
        return;
    }
    ButtonAide->SetEnabled(false);
    Button1->SetEnabled(false);
    Timer1->SetEnabled(true);
}

// Paints the whole scene anew from Pas and Stade, so nothing of the last step remains. The order
// matters: the Moon's place is worked out from the Earth's, and the mountain's from the Moon's.
void TFormLune6::Timer1Timer()
{
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Brush.setColor(clAqua);
    Canvas.Rectangle(0, 0, 250, 150);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(10, 90, 30, 110);

    // At step 125 this is about 0.52 rad, or 30 degrees, which puts the Earth at (150, 50). The
    // sine is subtracted below because y grows downwards, so the motion runs anticlockwise.
    const Extended a = PasAngle * Pas / Lenteur;
    const int xT = Trunc(Cos(a) * 150 + 20);
    const int yT = Trunc(100 - Sin(a) * 100);
    Canvas.Brush.setColor(clBlue);
    Canvas.Ellipse(xT - 10, yT - 10, xT + 10, yT + 10);

    // The 63 extra steps add 3.15 rad, close to half a turn, so the Moon begins on the Earth's
    // left, towards the Sun.
    const Extended b = PasAngle * (Pas + 63);
    const int xL = Trunc(Cos(b) * 40 + xT);
    const int yL = Trunc(yT - Sin(b) * 40);
    Canvas.Brush.setColor(clWhite);
    Canvas.Ellipse(xL - 5, yL - 5, xL + 5, yL + 5);

    if (Stade == 3) {
        // A Moon that did not turn on itself: the mountain stays below it on the screen.
        Canvas.Brush.setColor(clBlack);
        Canvas.Ellipse(xL - 1, yL + 5, xL + 1, yL + 7);
    } else if (Stade == 4) {
        // The real rotation: the mountain turns with the orbit and keeps facing the same way
        // relative to the Earth.
        const Extended k = PasAngle * (Pas + 95);
        // k stays 32 steps, or 1.6 rad, ahead of the Moon's angle b: about a quarter turn, so the
        // dot circles the Moon at the rate the Moon circles the Earth. At step 1 k is 4.8 rad,
        // which puts the dot just below the Moon, as Montagne does.
        const int xM = Trunc(Cos(k) * 6 + xL);
        const int yM = Trunc(yL - Sin(k) * 6);
        Canvas.Brush.setColor(clBlack);
        Canvas.Ellipse(xM - 1, yM - 1, xM + 1, yM + 1);
    }

    ++Pas;
    if (Pas != PasFin)
        return;
    Timer1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    // The focus moves do nothing if the pupil has left the page in the middle of the move.
    switch (Stade) {
    case 1:
        PaintBox1->setAccessibleName(VueSiderale);
        Reveal({ Memo2 });
        Stade = 2;
        Button1->SetEnabled(true);
        Button1->SetFocus();
        break;
    case 2:
        PaintBox1->setAccessibleName(VuePresque);
        Reveal({ Memo3, RadioGroup1 });
        Stade = 3;
        RadioGroup1->SetFocus();
        break;
    case 3:
        PaintBox1->setAccessibleName(VueSansRotation);
        Question();
        break;
    case 4:
        PaintBox1->setAccessibleName(VueRotation);
        Reveal({ Memo7 });
        Stade = 5;
        ButtonSuite->SetEnabled(true);
        ButtonSuite->SetFocus();
        break;
    default:
        break;
    }
}

// Index 1 is "non": that answer leads to Button2 and the run that shows its consequence. "oui"
// skips the run and asks for the period at once.
void TFormLune6::RadioGroup1Click()
{
    RadioGroup1->SetEnabled(false);
    if (RadioGroup1->itemIndex() == 1) {
        Reveal({ Memo4, Button2 });
        Dessin1();
        Montagne(Canvas);
        PaintBox1->setAccessibleName(VueMontagne);
        Button2->SetFocus();
    } else {
        Question();
    }
}

// Leaves Stade alone: it is already 3 for Button2 or 4 for Button3, and Timer1Timer picks the
// mountain's motion by it. Steps 1 to 133 join both moves of Button1 in one run.
void TFormLune6::Debut(TButton* bouton)
{
    bouton->SetEnabled(false);
    Pas = 1;
    PasFin = 134;
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormLune6::Button2Click() { Debut(Button2); }

void TFormLune6::Button3Click() { Debut(Button3); }

// Both callers arrive with Stade at 3, so the increment gives the 4 that Button3's run needs; a
// call at another stage would break the sequence.
void TFormLune6::Question()
{
    Reveal({ Memo5, RadioGroup2 });
    ++Stade;
    RadioGroup2->SetFocus();
}

void TFormLune6::RadioGroup2Click()
{
    RadioGroup2->SetEnabled(false);
    // Index 1 is the answer nearest to the sidereal 27.32 days. Index 2 is the time between two
    // new moons, hence the milder reply; one day and one year fall to the default.
    switch (RadioGroup2->itemIndex()) {
    case 1:
        Memo6->setLine(0, QStringLiteral("C'est bien"));
        break;
    case 2:
        Memo6->setLine(0, QStringLiteral("Pas exactement"));
        break;
    default:
        Memo6->setLine(0, QStringLiteral("Tu es loin du compte !"));
        break;
    }
    Reveal({ Memo6, Button3 });
    Dessin1();
    Montagne(Canvas);
    PaintBox1->setAccessibleName(VueMontagne);
    Button3->SetFocus();
}
