// The pupil follows the Sun day after day among the stars from 15 April to the end of May, then
// names the circle it describes, one of the constellations it crosses, and their set.
#include "soleil/UnitSol7.h"

#include "shell/Course.h"

TFormSol7* FormSol7 = nullptr;

namespace {

// The stars of the Ram and the Bull, in page pixels.
constexpr QPoint Etoiles[] = {
    { 102, 2 }, { 200, 2 }, { 14, 20 }, { 34, 20 }, { 114, 26 }, { 140, 32 }, { 164, 28 }, { 254, 36 }, { 90, 50 },
    { 120, 62 }, { 135, 54 }, { 182, 52 }, { 188, 58 }, { 270, 53 }, { 280, 50 }, { 184, 84 }, { 248, 84 },
    { 282, 156 }, { 290, 167 }, { 26, 194 }, { 190, 196 }, { 280, 180 }, { 34, 212 }, { 70, 208 }, { 170, 216 },
    { 204, 213 }, { 262, 230 }, { 38, 240 }, { 240, 240 }, { 26, 260 }, { 136, 268 }, { 150, 276 }, { 184, 280 },
    { 210, 298 }, { 230, 298 },
};

// The last day shown, 31 May, counted from 15 April.
constexpr int DernierJour = 46;

const QStringList Memo2Lines {
    QStringLiteral("Chaque jour, le soleil se déplace d'environ un degré vers l'est :"),
    QStringLiteral("le rayon qui va du soleil à l'œil de l'observateur tourne d'un degré."),
    QStringLiteral("En 365 jours environ, il se déplace donc de 360 degrés :"),
    QStringLiteral("en une année, il décrit un cercle parmi les étoiles."),
};

// Stands alone after "non" and behind "NON," after a wrong name, so the sentence has to read well
// in both places.
const QString Ecliptique = QStringLiteral("Ce cercle est l'ECLIPTIQUE.");

// What the star field shows before and after the Sun's days among the stars, for a pupil who listens.
const QString CielEtoiles = QStringLiteral("Le ciel étoilé : les étoiles du Bélier à gauche, celles du Taureau en haut à droite");
const QString CielSoleil = QStringLiteral(
    "Jour après jour, le soleil a avancé parmi les étoiles, de la gauche vers la droite ; le 31 mai, il est en bas à droite");

// 15 avril to 30 avril, then 1 mai to 31 mai.
QString DateDuJour(int jour)
{
    // Day 0 gives 15 avril and day 15 gives 30 avril; day 16 opens the new month as 1 mai, and day
    // 46 gives 31 mai.
    if (jour > 15)
        return QString::number(jour - 15) + QStringLiteral(" mai");
    return QString::number(jour + 15) + QStringLiteral(" avril");
}

} // namespace

TFormSol7::TFormSol7(const TPagePlace& place)
    : TModulePage(place)
{
    // The box starts at the page's own corner, so the star and Sun coordinates are the same in the
    // box and on the page.
    PaintBox1 = paintBox({ 0, 0, 300, 300 }, on(&TFormSol7::PaintBox1Paint));
    Label1 = label({ 32, 176, 0, 0 }, QStringLiteral("BELIER"));
    Label2 = label({ 192, 48, 0, 0 }, QStringLiteral("TAUREAU"));
    Labeldate = label({ 24, 304, 0, 0 }, QString());
    Memo1 = lessonMemo({ 304, 0, 489, 33 }, { QStringLiteral("Repérons la position du soleil jour après jour du 15 avril à fin mai.  ") });
    ButtonSuite1 = button({ 480, 32, 65, 25 }, QStringLiteral("Suite"), on(&TFormSol7::ButtonSuite1Click));
    Memo2 = lessonMemo({ 304, 64, 489, 81 }, Memo2Lines);
    Label3 = label({ 312, 144, 241, 25 }, QStringLiteral("Sais-tu comment s'appelle ce cercle ?"));
    RadioGroup1 = radioGroup({ 568, 144, 137, 41 }, QString(), { QStringLiteral("oui"), QStringLiteral("non") }, 2,
        on(&TFormSol7::RadioGroup1Click));
    Label4 = label({ 312, 184, 241, 25 }, QStringLiteral("Donne ce nom"));
    Edit1 = edit({ 568, 184, 225, 27 }, on(&TFormSol7::Edit1KeyDown));
    // The empty first line is kept for the reply that the handlers write with setLine(0, ...); the
    // second stays blank between the reply and the question. Memo4 is built the same way.
    Memo3 = lessonMemo({ 304, 224, 489, 65 },
        { QString(), QString(), QStringLiteral("En une année le soleil se déplace parmi douze constellations. Cites-en une") });
    Edit2 = edit({ 312, 304, 193, 27 }, on(&TFormSol7::Edit2KeyDown));
    Memo4 = memo({ 8, 336, 785, 65 },
        { QString(), QString(), QStringLiteral("Sais-tu le nom que l'on donne à l'ensemble de ces douze constellations ?") });
    RadioGroup2 = radioGroup({ 8, 400, 185, 41 }, QString(), { QStringLiteral("oui"), QStringLiteral("non") }, 2,
        on(&TFormSol7::RadioGroup2Click));
    Label5 = label({ 208, 416, 113, 27 }, QStringLiteral("Donne ce nom"));
    Edit3 = edit({ 408, 416, 161, 27 }, on(&TFormSol7::Edit3KeyDown));
    Label6 = label({ 584, 416, 89, 25 }, QString());
    Memo5 = memo({ 8, 448, 777, 49 }, { QString(), QStringLiteral("Chacune des douze constellations est \"un signe\" du zodiaque.") });
    Timer1 = timer(150, on(&TFormSol7::Timer1Timer));

    TFont nom = Font;
    nom.height = 13;
    nom.bold = true;
    nom.color = clRed;
    for (TLabel* l : { Label1, Label2 }) {
        l->setFont(nom);
        // The same navy as the sky, so the names' backgrounds blend into the star field.
        l->setColor(clNavy);
    }
    // Copied after nom is complete: the date keeps the height of 13 and the bold, and differs only
    // in colour.
    TFont date = nom;
    date.color = clBlack;
    Labeldate->setFont(date);
    Labeldate->setColor(clAqua);
    TFont rouge = Font;
    rouge.color = clRed;
    Label6->setFont(rouge);
    for (TMemo* m : { Memo4, Memo5 })
        m->setBorder(false);

    PaintBox1->setAccessibleName(CielEtoiles);
    RadioGroup1->setAccessibleName(QStringLiteral("Sais-tu comment s'appelle ce cercle ?"));
    Edit1->setAccessibleName(QStringLiteral("Le nom de ce cercle"));
    Edit2->setAccessibleName(QStringLiteral("Une des douze constellations"));
    RadioGroup2->setAccessibleName(QStringLiteral("Sais-tu le nom de l'ensemble de ces douze constellations ?"));
    Edit3->setAccessibleName(QStringLiteral("Le nom de l'ensemble des douze constellations"));

    for (TLabel* l : { Labeldate, Label3, Label4, Label5, Label6 })
        l->SetVisible(false);
    // What stays in view is the star field with its two names, the first memo and the button that
    // starts the run.
    Conceal({ Memo2, RadioGroup1, Edit1, Memo3, Edit2, Memo4, RadioGroup2, Edit3, Memo5 });
}

void TFormSol7::FormShow()
{
    ButtonSuite->SetEnabled(false);
    ButtonSuite1->SetEnabled(true);
    ButtonSuite1->SetFocus();
    // The page may have been left in the middle of a run; a timer still going would move the Sun
    // on from the values reset below.
    Timer1->SetEnabled(false);
    Labeldate->SetVisible(false);
    Labeldate->setCaption(QString());
    // The first disc fills (12, 80) to (22, 90). These values repeat the initialisers in the
    // class, so change both together.
    XSoleil = 12;
    YSoleil = 80;
    Jour = 0;
    PaintBox1->setAccessibleName(CielEtoiles);
    Conceal({ Memo2 });
    for (TLabel* l : { Label3, Label4, Label5, Label6 })
        l->SetVisible(false);
    for (TRadioGroup* g : { RadioGroup1, RadioGroup2 }) {
        g->setItemIndex(-1);
        Conceal({ g });
    }
    for (TEdit* e : { Edit1, Edit2, Edit3 }) {
        Conceal({ e });
        e->setText(QString());
    }
    for (TMemo* m : { Memo3, Memo4, Memo5 }) {
        Conceal({ m });
        // Only the reply is wiped, the fixed text below it stays. Memo5 depends on this: a correct
        // ZODIAQUE writes nothing there, and a reply from an earlier visit would show again.
        m->setLine(0, QString());
    }
}

void TFormSol7::PaintBox1Paint()
{
    Canvas.Brush.setColor(clNavy);
    Canvas.Pen.setStyle(psClear);
    Canvas.Rectangle(0, 0, 300, 300);
    for (QPoint e : Etoiles)
        Canvas.SetPixel(e.x(), e.y(), clWhite);
}

void TFormSol7::ButtonSuite1Click()
{
    // Locked for the whole run, so a second click cannot start it again halfway. AIDE is closed
    // too, until the last tick.
    ButtonSuite1->SetEnabled(false);
    Labeldate->SetVisible(true);
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

// One tick is one day: date, erase, draw, then step forward. Between ticks XSoleil and YSoleil
// therefore already hold the place of the next disc, not of the one on the screen.
void TFormSol7::Timer1Timer()
{
    Labeldate->setCaption(DateDuJour(Jour));
    // The disc drawn yesterday sits 6 pixels left and 3 up: a navy disc covers it, and with it
    // any star it had reached. The pen is still the clear one of the star field.
    Canvas.Brush.setColor(clNavy);
    // Day 0 is drawn at (12, 80) and the corner moves on to (18, 83); the next tick then clears
    // (12, 80) to (22, 90), exactly the old disc. The offsets are the daily step of 6 and 3 taken
    // off a disc 10 wide, so they must change with the step or the size.
    Canvas.Ellipse(XSoleil - 6, YSoleil - 3, XSoleil + 4, YSoleil + 7);
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(XSoleil, YSoleil, XSoleil + 10, YSoleil + 10);
    // After 46 steps the last disc stands at (288, 218) and ends at (298, 228), still inside the
    // 300 pixel square.
    XSoleil = XSoleil + 6;
    YSoleil = YSoleil + 3;
    Jour = Jour + 1;
    // Jour has already been raised, so day 46 is drawn before the run stops at 47: 47 ticks, about
    // seven seconds.
    if (Jour <= DernierJour)
        return;
    Timer1->SetEnabled(false);
    PaintBox1->setAccessibleName(CielSoleil);
    Reveal({ Memo2 });
    Label3->SetVisible(true);
    ButtonAide->SetEnabled(true);
    Reveal({ RadioGroup1 });
    // Keyboard users answer with the arrows and Space; on a page the pupil has left this does
    // nothing.
    RadioGroup1->SetFocus();
}

void TFormSol7::RadioGroup1Click()
{
    // When true comes back the page waits for the typed name, and Edit1KeyDown calls Suite later;
    // going on here would ask the next question too early.
    if (SaisLeNom(RadioGroup1, Label4, Edit1))
        return;
    Memo3->setLine(0, Ecliptique);
    Suite();
}

bool TFormSol7::SaisLeNom(TRadioGroup* question, TLabel* label, TEdit* edit)
{
    // Locked before the answer is looked at, so either reply is final for this visit.
    question->SetEnabled(false);
    // Index 0 is "oui", the first item of both groups; whatever else is selected counts as not
    // knowing the name.
    if (question->itemIndex() != 0)
        return false;
    label->SetVisible(true);
    Reveal({ edit });
    edit->SetFocus();
    ButtonAide->SetEnabled(false);
    return true;
}

void TFormSol7::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    // The exact word is tested before its fragments, because ECLIPTIQUE contains LIP, CL and TIQUE
    // as well and would otherwise be called nearly right. ECCLIPTIQUE fails the first test and
    // passes the second; ECLIPSE lacks TIQUE and gets the plain NON.
    const QString t = Answer(Edit1->text());
    Edit1->SetEnabled(false);
    // AIDE stays locked: the constellation is asked at once.
    if (Has(t, QStringLiteral("ECLIPTIQUE")) || Has(t, QStringLiteral("éCLIPTIQUE")))
        Memo3->setLine(0, QStringLiteral("C'EST BIEN"));
    else if (Has(t, QStringLiteral("LIP")) && Has(t, QStringLiteral("CL")) && Has(t, QStringLiteral("TIQUE")))
        Memo3->setLine(0, QStringLiteral("C'est presque cela, le mot exact est ECLIPTIQUE"));
    else
        Memo3->setLine(0, QStringLiteral("NON,") + Ecliptique);
    Suite();
}

void TFormSol7::Suite()
{
    Reveal({ Memo3, Edit2 });
    Edit2->SetFocus();
}

void TFormSol7::Edit2KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit2->text());
    Edit2->SetEnabled(false);
    // Ends the lock set in SaisLeNom after "oui"; after "non" AIDE was open already and this
    // changes nothing.
    ButtonAide->SetEnabled(true);
    // The two constellations of the drawing come first, so an answer naming the Lion and the
    // Bélier gets this reply. The second list holds the other ten, which makes twelve in all.
    // Accented spellings are listed separately, with a small é among the capitals.
    if (HasAny(t, { "BELIER", "TAUREAU", "BéLIER" })) {
        Memo4->setLine(0, QStringLiteral("OUI, le Bélier et le Taureau sont les deux constellations qui figurent sur le dessin ci-dessus"));
    } else if (HasAny(t, { "SAGITTAIRE", "POISSONS", "VIERGE", "BALANCE", "CANCER", "LION", "VERSEAU", "CAPRICORNE",
                   "GEMEAUX", "SCORPION", "GéMEAUX" })) {
        Memo4->setLine(0, QStringLiteral("OUI, tu aurais pu citer aussi le Bélier ou le Taureau qui figurent sur le dessin ci-dessus."));
    } else {
        Memo4->setLine(0, QStringLiteral(" Encore un petit effort ! tu aurais au moins pu citer le Bélier ou le Taureau qui figurent sur le dessin ci-dessus."));
    }
    Reveal({ Memo4, RadioGroup2 });
    RadioGroup2->SetFocus();
}

void TFormSol7::RadioGroup2Click()
{
    if (SaisLeNom(RadioGroup2, Label5, Edit3))
        return;
    Memo5->setLine(0, QStringLiteral("Leur ensemble est le ZODIAQUE."));
    Suite2();
}

void TFormSol7::Edit3KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit3->text());
    Edit3->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    if (Has(t, QStringLiteral("ZODIAQUE"))) {
        // A correct name needs only the OK beside the box; the word itself is written into Memo5
        // just for a wrong one.
        Label6->setCaption(QStringLiteral("OK"));
    } else {
        Label6->setCaption(QStringLiteral("NON"));
        Memo5->setLine(0, QStringLiteral("la réponse correcte est le ZODIAQUE"));
    }
    Label6->SetVisible(true);
    Suite2();
}

void TFormSol7::Suite2()
{
    Reveal({ Memo5 });
    // The way to the next page, shut in FormShow, opens only here, once the second name has been
    // given or typed.
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
