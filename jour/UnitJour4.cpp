// Jour et nuit, page 4 of 11: the pupil starts and stops the Sun on the ecliptic of the
// celestial sphere, then names the equinox points A and C and picks the spring equinox.
#include "jour/UnitJour4.h"

#include "shell/Course.h"
#include "jour/Sphere.h"

// Runs one fixed chain of steps, each handler revealing and focusing the control that leads to the
// next. Button2Click starts Timer1, whose ticks redraw the sphere through Dessin1, and
// Button1Click stops it and asks whether the pupil knows the name of A and C. A "non" goes
// straight to Suite, a "oui" goes there by way of Edit1KeyDown, and RadioGroup2Click finally
// enables ButtonSuite. The handlers share AngleSoleil, the Sun's place on its circle, and the two
// correction phrases that FormShow sets. No answer given here is written to Reponses.
TFormJour4* FormJour4 = nullptr;

namespace {

// Each drawing of the picture moves the Sun by this much: about 126 drawings make a year.
constexpr Extended PasSoleil = 0.05L;

const QStringList Memo1Lines {
    QStringLiteral("Voici d'abord l'interprétation ancienne, celle"),
    QStringLiteral("d'un univers à deux sphères. Elle est fausse mais"),
    QStringLiteral("naturelle, et le langage courant l'a gardée."),
    QStringLiteral("La terre est immobile au centre de la sphère"),
    QStringLiteral("céleste, dessinée en rouge, qui tourne autour de"),
    QStringLiteral("l'axe des pôles en 23 h 56 min : c'est le"),
    QStringLiteral("mouvement diurne, qu'un autre dessin montrera."),
    QStringLiteral("L'équateur céleste, dessiné en gris, est dans"),
    QStringLiteral("le plan de l'équateur terrestre."),
    QStringLiteral("L'écliptique, dessiné en jaune, est un grand"),
    QStringLiteral("cercle de la sphère céleste incliné de 23 degrés"),
    QStringLiteral("27 minutes sur l'équateur."),
    QStringLiteral("Le soleil parcourt l'écliptique en un an, dans le"),
    QStringLiteral("sens que montre le dessin."),
};

// The last line is the question that RadioGroup1 answers, so this memo is revealed together with
// the group, after STOP.
const QStringList Memo2Lines {
    QStringLiteral("N et S sont les pôles célestes : c'est là que"),
    QStringLiteral("l'axe des pôles terrestres perce la sphère."),
    QStringLiteral("Les points A et C portent un même nom : le connais-tu ?"),
};

const QStringList Memo4Lines {
    QStringLiteral("Le soleil entre dans l'hémisphère nord à l'équinoxe de printemps. Cet équinoxe est-il A ou C ?"),
    QString(),
    QString(),
};

// The order counts: RadioGroup1Click takes index 0 as "oui".
const QStringList OuiNon { QStringLiteral("oui"), QStringLiteral("non") };

// What the drawing shows before Début, after it and after STOP. The direction of the Sun's
// course is said because the last question is answered from it.
const QString SphereAuDebut = QStringLiteral(
    "La sphère céleste en rouge autour de la terre, avec l'axe des pôles, l'équateur céleste en gris et "
    "l'écliptique en jaune ; le soleil est posé sur l'écliptique");
const QString SoleilEnMouvement = QStringLiteral(
    "Le soleil parcourt l'écliptique : il passe devant la terre en allant vers la droite, monte au-dessus de "
    "l'équateur, passe derrière vers la gauche et redescend au-dessous");
// The letters and places must agree with Label2 to Label7 in the constructor: B stands at y = 125,
// higher on screen than A at 220, and D at y = 234 is the lowest of the four.
const QString PointsNommes = QStringLiteral(
    "Le soleil s'est arrêté. Les pôles N en haut et S en bas ; sur l'écliptique, A devant et C derrière, où il "
    "coupe l'équateur, B à droite au-dessus, D à gauche au-dessous ; le soleil va de A vers B, puis C et D");

} // namespace

TFormJour4::TFormJour4(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 380, 380 });
    // This invitation has the same top left corner as Memo1, so the two take turns: Button2Click
    // hides the label just before it reveals the memo.
    Label9 = label({ 384, 0, 0, 0 }, QStringLiteral("Clique sur Début"));
    Memo1 = lessonMemo({ 384, 0, 409, 289 }, Memo1Lines);
    Button2 = button({ 8, 384, 57, 25 }, QStringLiteral("Début"), on(&TFormJour4::Button2Click));
    Button1 = button({ 8, 416, 57, 25 }, QStringLiteral("STOP"), on(&TFormJour4::Button1Click));
    Label2 = label({ 195, 17, 0, 0 }, QStringLiteral("N"));
    Label3 = label({ 195, 344, 0, 0 }, QStringLiteral("S"));
    Label4 = label({ 215, 220, 0, 0 }, QStringLiteral("A"));
    Label5 = label({ 305, 125, 0, 0 }, QStringLiteral("B"));
    Label6 = label({ 145, 112, 0, 0 }, QStringLiteral("C"));
    Label7 = label({ 62, 234, 0, 0 }, QStringLiteral("D"));
    Memo2 = lessonMemo({ 384, 288, 409, 65 }, Memo2Lines);
    RadioGroup1 = radioGroup({ 384, 344, 129, 41 }, QString(), OuiNon, 2, on(&TFormJour4::RadioGroup1Click));
    Label8 = label({ 520, 360, 113, 19 }, QStringLiteral("Ta réponse  :"));
    Edit1 = edit({ 640, 352, 153, 27 }, on(&TFormJour4::Edit1KeyDown));
    Memo3 = lessonMemo({ 104, 384, 689, 65 }, { QString(), QString(), QString() });
    Memo4 = lessonMemo({ 8, 448, 625, 49 }, Memo4Lines);
    RadioGroup2 = radioGroup({ 640, 440, 129, 49 }, QString(), { QStringLiteral("A"), QStringLiteral("C") }, 2,
        on(&TFormJour4::RadioGroup2Click));
    Timer1 = timer(50, on(&TFormJour4::Timer1Timer));

    TFont gras = Font;
    gras.bold = true;
    Button2->setFont(gras);
    gras.color = clBlack;
    Button1->setFont(gras);
    for (TLabel* l : { Label2, Label3, Label4, Label5, Label6, Label7 })
        l->setColor(clAqua);

    PaintBox1->setAccessibleName(SphereAuDebut);
    Button2->setAccessibleName(QStringLiteral("Début : faire tourner le soleil sur l'écliptique"));
    Button1->setAccessibleName(QStringLiteral("STOP : arrêter le soleil"));
    RadioGroup1->setAccessibleName(QStringLiteral("Connais-tu le nom des points A et C ?"));
    Edit1->setAccessibleName(QStringLiteral("Le nom des points A et C"));
    RadioGroup2->setAccessibleName(QStringLiteral("L'équinoxe de printemps est-il A ou C ?"));

    Conceal({ Memo1, Button1, Memo2, RadioGroup1, Edit1, Memo3, Memo4, RadioGroup2 });
    for (TLabel* l : { Label2, Label3, Label4, Label5, Label6, Label7, Label8 })
        l->SetVisible(false);
}

// Puts back the state before Début, whatever point an earlier visit reached: answers emptied,
// choices cleared, later controls hidden and ButtonSuite locked until the last question is
// answered.
void TFormJour4::FormShow()
{
    ButtonSuite->SetEnabled(false);
    AngleSoleil = 0;
    for (TLabel* l : { Label2, Label3, Label4, Label5, Label6, Label7 })
        l->SetVisible(false);
    Conceal({ Memo1, Memo2, Memo3, Memo4 });
    Memo3->setLine(0, QString());
    Memo4->setLine(1, QString());
    // A visit left while the Sun was moving would otherwise find the timer still running before
    // Début is clicked.
    Timer1->SetEnabled(false);
    Conceal({ Button1 });
    Label8->SetVisible(false);
    Label9->SetVisible(true);
    Conceal({ RadioGroup1, RadioGroup2 });
    RadioGroup1->setItemIndex(-1);
    RadioGroup2->setItemIndex(-1);
    Conceal({ Edit1 });
    Edit1->setText(QString());
    // The correction is held in two parts because a pupil who finds the name needs only the
    // second, while the other endings show both.
    PhraseEquinoxes = QStringLiteral("Les points A et C sont appelés les EQUINOXES.");
    PhraseEquateur = QStringLiteral("Quand le soleil passe en A ou C, il est sur l'équateur.")
        + QStringLiteral(" On va voir qu'alors en tout lieu sur terre le jour et la nuit ")
        + QStringLiteral("durent chacun douze heures (équinoxe veut dire ") + QLatin1Char('"') + QStringLiteral("même nuit")
        + QLatin1Char('"') + QStringLiteral(").");
    // Button2Click disables this button and nothing else on the page enables it again, so without
    // this line a second visit could not start.
    Button2->SetEnabled(true);
    PaintBox1->setAccessibleName(SphereAuDebut);
    Button2->SetFocus();
}

void TFormJour4::FormPaint() { Dessin1(Sphere::Obliquite); }

// Draws the sphere first and the Sun over it, at the point of the great circle tilted by phi that
// AngleSoleil gives. The angle advances after the drawing, so the first three drawings after
// FormShow show the Sun at 0, 0.05 and 0.10 and leave 0.15 for the next. It is not brought back to
// 0 after a full turn; only FormShow does that.
void TFormJour4::Dessin1(Extended phi)
{
    // The ecliptic's points come without the pole labels, which wait for STOP.
    Sphere::DessinSaisons(Canvas);
    const QPoint soleil = Sphere::GrandCercle(phi).Point(AngleSoleil);
    Sphere::Soleil(Canvas, soleil.x(), soleil.y());
    AngleSoleil = AngleSoleil + PasSoleil;
}

// STOP is revealed before the end because it must take the focus from Début, which is disabled
// here. Help stays closed while the Sun moves, until Button1Click opens it again.
void TFormJour4::Button2Click()
{
    Reveal({ Button1 });
    Button2->SetEnabled(false);
    Label9->SetVisible(false);
    Reveal({ Memo1 });
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
    PaintBox1->setAccessibleName(SoleilEnMouvement);
    Button1->SetFocus();
}

void TFormJour4::Timer1Timer() { Dessin1(Sphere::Obliquite); }

// The timer stops before the letters and the new description appear, since both belong to the Sun
// at rest.
void TFormJour4::Button1Click()
{
    Timer1->SetEnabled(false);
    // Début stays disabled too: the Sun goes round once per visit.
    Button1->SetEnabled(false);
    for (TLabel* l : { Label2, Label3, Label4, Label5, Label6, Label7 })
        l->SetVisible(true);
    PaintBox1->setAccessibleName(PointsNommes);
    Reveal({ Memo2 });
    ButtonAide->SetEnabled(true);
    Reveal({ RadioGroup1 });
    RadioGroup1->SetFocus();
}

void TFormJour4::RadioGroup1Click()
{
    RadioGroup1->SetEnabled(false);
    // Index 1, "non", skips the typing: the full correction is shown and the page goes on at once.
    if (RadioGroup1->itemIndex() != 0) {
        Memo3->setLine(0, PhraseEquinoxes + PhraseEquateur);
        Suite();
        return;
    }
    Reveal({ Edit1 });
    Label8->SetVisible(true);
    ButtonAide->SetEnabled(false);
    Edit1->SetFocus();
}

// Only Enter submits, and there is a single try: whatever was typed, the field closes and Suite
// follows.
void TFormJour4::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString s = Answer(Edit1->text());
    // The accented keyword is needed because upper-casing leaves "é" alone: "équinoxe" reads
    // "éQUINOXE". This test comes before the one for SOLSTICE, so an answer holding both words is
    // accepted.
    if (HasAny(s, { "EQUINOXE", "éQUINOXE" }))
        Memo3->setLine(0, QStringLiteral("C'est très bien. ") + PhraseEquateur);
    else if (Has(s, QStringLiteral("SOLSTICE")))
        Memo3->setLine(0, QStringLiteral("Tu confonds ! ") + PhraseEquinoxes + PhraseEquateur);
    else
        Memo3->setLine(0, QStringLiteral("Faux. ") + PhraseEquinoxes + PhraseEquateur);
    Edit1->SetEnabled(false);
    Suite();
}

void TFormJour4::Suite()
{
    Reveal({ Memo3, Memo4 });
    ButtonAide->SetEnabled(true);
    Reveal({ RadioGroup2 });
    RadioGroup2->SetFocus();
}

void TFormJour4::RadioGroup2Click()
{
    RadioGroup2->SetEnabled(false);
    // Index 0 is A, the right choice: the Sun comes from D, below the equator, and crosses it at A
    // on its way up to B, whereas at C it goes back down. A wrong choice is corrected but does not
    // hold the pupil back.
    Memo4->setLine(1, RadioGroup2->itemIndex() == 0
            ? QStringLiteral("C'est juste")
            : QStringLiteral("Réponse fausse ! Tu n'as pas regardé dans quel sens tourne le soleil."));
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
