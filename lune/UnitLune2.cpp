// Lune, page 2 of 9: the pupil watches a whole lunation on a night sky, then names the four phases.
#include "lune/UnitLune2.h"

#include "shell/Course.h"

// Runs a lesson in three steps on state that FormShow resets. Button1Click shows the sky,
// Button2Click starts the timer, and each tick handles step Etape of the lunation until the last
// one opens the naming boxes. The boxes are then enabled one after another, Return in one passing
// to the next, while Erreurs counts the names corrected in the first three. A second such error
// ends the questions early through Fin. Both that way and the fourth name enable ButtonSuite and
// ButtonAide. The sky and the strip of phases share the same drawing helpers.
TFormLune2* FormLune2 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("En réalité, le mouvement de la lune est très irrégulier : elle ne décrit pas exactement un cercle sur la"),
    QStringLiteral("sphère céleste, et la période sidérale de 27,32 jours n'est qu'une moyenne, avec des écarts allant jusqu'à 7 heures."),
};

const QStringList Memo2Lines {
    QStringLiteral("La lune se déplace vers l'est sur la sphère céleste : chaque jour,"),
    QStringLiteral("elle prend donc un peu de retard sur les étoiles."),
    QStringLiteral("Si un soir, à 23 h, tu la vois juste au-dessus d'un arbre, le"),
    QStringLiteral("lendemain tu la reverras au même endroit un peu avant minuit."),
    QStringLiteral("Quand tu observes la lune parmi les étoiles, les points les plus"),
    QStringLiteral("brillants qui ressemblent à des étoiles près d'elle sont souvent"),
    QStringLiteral("des planètes : elles aussi se déplacent sur la sphère céleste"),
    QStringLiteral("(tu le verras dans le module suivant)."),
    QStringLiteral("La lune est une sphère qui nous montre toujours la même face"),
    QStringLiteral("(pas tout à fait exactement, comme on le verra plus loin)."),
    QStringLiteral("Mais la partie éclairée de cette face, donc la partie visible,"),
    QStringLiteral("change d'un jour à l'autre."),
};

// The order is that of the animation, which starts at the full moon: full moon, last quarter, new
// moon, first quarter.
const QStringList Memo3Lines {
    QStringLiteral("Traditionnellement on distingue quatre phases. Donne leurs noms, dans l'ordre où elles viennent d'apparaître."),
};

// BienSur and Confonds stand alone as feedback; Plaisantes and Non are leads that Corrige follows
// with the right name.
const QString BienSur = QStringLiteral("Bien sur !");
const QString Plaisantes = QStringLiteral("Tu Plaisantes !");
const QString Non = QStringLiteral("NON !");
const QString Confonds = QStringLiteral("Tu confonds, recommence !");

// What the night sky shows a pupil who cannot see it: the full moon it starts with, and the
// whole lunation once it has run.
const QString CielDebut = QStringLiteral("Le ciel de nuit, où brille la lune toute ronde");
const QString CielLunaison = QStringLiteral("Nuit après nuit, la lune a maigri, éclairée à gauche, a disparu, puis a grossi, "
                                            "éclairée à droite : la voici de nouveau toute ronde");

// The lunation: step Etape of 1 to 41 is drawn by each tick, and reaching this ends it.
constexpr int FinLunation = 42;

// Steps that neither erase nor draw, so that the previous phase stays one tick longer.
bool Pause(int n) { return n == 9 || n == 11 || n == 30 || n == 32; }

} // namespace

TFormLune2::TFormLune2(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 8, 8, 785, 50 }, Memo1Lines);
    Button1 = button({ 248, 56, 56, 25 }, QStringLiteral("Suite"), on(&TFormLune2::Button1Click));
    PaintBox1 = paintBox({ 10, 60, 230, 230 }, on(&TFormLune2::PaintBox1Paint));
    // The tree is centred near x = 110, under the moon that FormShow places at (110, 100), and
    // both pictures end at y = 289, the foot of the sky.
    Image1 = image({ 85, 216, 49, 73 }, QStringLiteral(":/pictures/lune/arbre.svg"));
    Image2 = image({ 152, 240, 33, 49 }, QStringLiteral(":/pictures/lune/promeneur.svg"));
    Memo2 = lessonMemo({ 240, 80, 553, 233 }, Memo2Lines);
    Button2 = button({ 712, 296, 56, 25 }, QStringLiteral("Suite"), on(&TFormLune2::Button2Click));
    Memo3 = lessonMemo({ 16, 320, 777, 25 }, Memo3Lines);
    PaintBox2 = paintBox({ 10, 350, 770, 40 }, on(&TFormLune2::PaintBox2Paint));
    Edit1 = edit({ 10, 400, 150, 27 }, on(&TFormLune2::Edit1KeyDown));
    Edit2 = edit({ 200, 400, 150, 27 }, on(&TFormLune2::Edit2KeyDown));
    Edit3 = edit({ 390, 400, 150, 27 }, on(&TFormLune2::Edit3KeyDown));
    Edit4 = edit({ 580, 400, 155, 27 }, on(&TFormLune2::Edit4KeyDown));
    Memo4 = lessonMemo({ 8, 440, 769, 49 }, { QString(), QString() });
    // At 300 milliseconds a step, the 41 steps last a little over 12 seconds.
    Timer1 = timer(300, on(&TFormLune2::Timer1Timer));

    Image1->setAccessibleName(QStringLiteral("Un arbre"));
    Image2->setAccessibleName(QStringLiteral("Un promeneur qui regarde le ciel"));
    PaintBox1->setAccessibleName(CielDebut);
    // The shapes, not the phases' names: naming them is the pupil's question.
    PaintBox2->setAccessibleName(QStringLiteral("Quatre cases : la lune toute ronde, la lune éclairée sur sa moitié gauche, "
                                                "une case noire sans lune, la lune éclairée sur sa moitié droite"));
    const QString noms[] = { QStringLiteral("Première phase"), QStringLiteral("Deuxième phase"),
        QStringLiteral("Troisième phase"), QStringLiteral("Quatrième phase") };
    TEdit* edits[] = { Edit1, Edit2, Edit3, Edit4 };
    for (int i = 0; i < 4; ++i)
        edits[i]->setAccessibleName(noms[i]);

    // Everything after the first "Suite" waits, hidden and disabled, for its step.
    const auto later = [](auto* c) {
        c->SetVisible(false);
        c->SetEnabled(false);
    };
    later(PaintBox1);
    later(Memo2);
    later(Button2);
    later(Memo3);
    later(PaintBox2);
    for (TEdit* e : { Edit1, Edit2, Edit3, Edit4 })
        later(e);
    later(Memo4);
    Image1->SetVisible(false);
    Image2->SetVisible(false);
}

// Brings back the first step: Memo1 and the first "Suite" are left in play, and the step, the
// error count and the two second chances start afresh. The drawing methods read the moon's place
// and radius set here.
void TFormLune2::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Button1->SetEnabled(true);
    Button1->SetFocus();
    PaintBox1->SetEnabled(false);
    PaintBox1->SetVisible(false);
    PaintBox1->setAccessibleName(CielDebut);
    PaintBox2->SetEnabled(false);
    PaintBox2->SetVisible(false);
    Image1->SetVisible(false);
    Image2->SetVisible(false);
    Memo2->SetVisible(false);
    Memo2->SetEnabled(false);
    Memo3->SetVisible(false);
    Memo3->SetEnabled(false);
    Memo4->SetVisible(false);
    Memo4->SetEnabled(false);
    Memo4->setLine(0, QString());
    Memo4->setLine(1, QString());
    Memo4->setFontColor(clBlack);
    Button2->SetEnabled(false);
    Button2->SetVisible(false);
    Timer1->SetEnabled(false);
    Etape = 1;
    XLune = 110;
    YLune = 100;
    // The step bounds in Timer1Timer are written for this radius; with another, a width such as r
    // - n would no longer come down to 2 just before the quarter.
    RayonLune = 10;
    BonneReponse = QStringLiteral(" La bonne réponse est ");
    for (TEdit* e : { Edit1, Edit2, Edit3, Edit4 }) {
        e->SetVisible(false);
        e->setText(QString());
        e->SetEnabled(false);
    }
    Erreurs = 0;
    Reessai1 = false;
    Reessai2 = false;
}

void TFormLune2::Button1Click()
{
    PaintBox1->SetEnabled(true);
    PaintBox1->SetVisible(true);
    Button1->SetEnabled(false);
    Image1->SetVisible(true);
    Image2->SetVisible(true);
    Memo2->SetVisible(true);
    Memo2->SetEnabled(true);
    Button2->SetEnabled(true);
    Button2->SetVisible(true);
    // Disabling the first "Suite" took the focus away: Enter goes on with the second.
    Button2->SetFocus();
}

// The button closes itself, so a visit runs the lunation once. ButtonAide stays closed from here
// until the naming is over.
void TFormLune2::Button2Click()
{
    Button2->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormLune2::PaintBox1Paint()
{
    // The sky's outline keeps whatever pen the last drawing left.
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Brush.setColor(clNavy);
    // Canvas coordinates are those of the page: 10 to 240 and 60 to 290 are the box of PaintBox1.
    Canvas.Rectangle(10, 60, 240, 290);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clWhite);
    Canvas.Ellipse(XLune - RayonLune, YLune - RayonLune, XLune + RayonLune, YLune + RayonLune);
}

// Draws the lit rim, half of the moon's circle, with the current pen. Its ends at (x, y - r) and
// (x, y + r) are where the inner edge must meet it.
void TFormLune2::DemiContour(int x, int y, bool gauche)
{
    const int r = RayonLune;
    // The arc runs counter-clockwise: top to bottom is the left half, bottom to top the right.
    if (gauche)
        Canvas.Arc(x - r, y - r, x + r, y + r, x, y - r, x, y + r);
    else
        Canvas.Arc(x - r, y - r, x + r, y + r, x, y + r, x, y - r);
}

// Draws the edge between light and dark as half an ellipse, as tall as the moon and w pixels wide
// from its axis. It ends on the same two points as DemiContour, which closes the outline for
// Remplir. Bulging away from the lit rim it gives more than a half moon, bulging towards it a
// crescent.
void TFormLune2::DemiEllipse(int x, int y, int w, bool gauche)
{
    const int r = RayonLune;
    if (gauche)
        Canvas.Arc(x - w, y - r, x + w, y + r, x, y - r, x, y + r);
    else
        Canvas.Arc(x - w, y - r, x + w, y + r, x, y + r, x, y - r);
}

// Stands in for DemiEllipse at the exact quarters, where the width would be 0.
void TFormLune2::Diametre(int x, int y)
{
    Canvas.MoveTo(x, y - RayonLune);
    Canvas.LineTo(x, y + RayonLune);
}

// Fills the lit part with the current brush, from a point two pixels inside the rim. The fill
// spreads over navy pixels and stops at others, so it needs a navy ground and a closed outline;
// through a gap it would flood the sky.
void TFormLune2::Remplir(int x, int y, bool gauche)
{
    const int r = RayonLune;
    // With x = 110 and r = 10 the left start is 102. At step 18 the inner edge has w = 8 and
    // passes through 102 too, so the start moves to 101, just inside the rim at 100.
    int start = gauche ? x - r + 2 : x + r - 2;
    // The thinnest left crescent's inner edge runs through that start point itself (a box
    // ends one pixel short on the right, so the right side never meets this): the sliver it
    // encloses is then filled from the pixel between it and the rim, or it would stay hollow.
    if (Canvas.Pixel(start, y) != clNavy)
        start += gauche ? -1 : 1;
    Canvas.FloodFill(start, y, clNavy, fsSurface);
}

// Handles one step and moves Etape on. Up to step 19 the lit rim is on the left and the light
// shrinks, 20 and 21 show no moon, and from 22 to 41 the rim is on the right and the light grows.
void TFormLune2::Timer1Timer()
{
    const int n = Etape;
    const int x = XLune;
    const int y = YLune;
    const int r = RayonLune;
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Pen.setStyle(psClear);
    // The pauses fall where the half-ellipse would be 1 pixel wide, on either side of each
    // quarter: step 9 keeps the shape of step 8, and step 11 the quarter of step 10.
    if (!Pause(n)) {
        Canvas.Brush.setColor(clNavy);
        // The patch reaches two pixels beyond the moon on each side: enough to wipe the former
        // phase without touching the tree or the walker.
        Canvas.Rectangle(x - r - 2, y - r - 2, x + r + 2, y + r + 2);
        // The new moon is just the wiped patch, so these two steps keep the clear pen.
        if (n != 20 && n != 21) {
            Canvas.Pen.setStyle(psSolid);
            Canvas.Pen.setColor(clWhite);
            Canvas.Brush.setColor(clWhite);
        }
        if (n >= 1 && n <= 8) {
            DemiContour(x, y, true);
            // The width goes from 9 down to 2 on the side away from the rim, flattening the right
            // half towards the quarter.
            DemiEllipse(x, y, r - n, false);
            Remplir(x, y, true);
        } else if (n == 10) {
            DemiContour(x, y, true);
            Diametre(x, y);
            Remplir(x, y, true);
        } else if (n >= 12 && n <= 18) {
            DemiContour(x, y, true);
            // The edge now curves towards the lit rim: the width grows from 2 to 8 and the
            // crescent thins.
            DemiEllipse(x, y, n - r, true);
            Remplir(x, y, true);
        } else if (n == 19) {
            // The last trace is the rim alone, with no inner edge and nothing to fill; step 22
            // mirrors it on the right.
            DemiContour(x, y, true);
        } else if (n == 22) {
            DemiContour(x, y, false);
        } else if (n >= 23 && n <= 29) {
            DemiContour(x, y, false);
            // With r = 10 the width is 31 - n, from 8 at step 23 to 2 at step 29: the shrinking
            // crescent in reverse, on the other side.
            DemiEllipse(x, y, 3 * r + 1 - n, false);
            Remplir(x, y, false);
        } else if (n == 31) {
            DemiContour(x, y, false);
            Diametre(x, y);
            Remplir(x, y, false);
        } else if (n >= 33 && n <= 41) {
            DemiContour(x, y, false);
            // The width is n - 31, from 2 at step 33 to 10 at step 41, where the half-ellipse
            // becomes the left rim itself and the moon is full.
            DemiEllipse(x, y, n - 3 * r - 1, true);
            Remplir(x, y, false);
        }
    }
    Etape = n + 1;
    if (Etape != FinLunation)
        return;
    Timer1->SetEnabled(false);
    PaintBox1->setAccessibleName(CielLunaison);
    Memo3->SetVisible(true);
    Memo3->SetEnabled(true);
    Memo4->SetVisible(true);
    Memo4->SetEnabled(true);
    PaintBox2->SetEnabled(true);
    PaintBox2->SetVisible(true);
    for (TEdit* e : { Edit1, Edit2, Edit3, Edit4 })
        e->SetVisible(true);
    Edit1->SetEnabled(true);
    // If the pupil has left the page, this focus move does nothing and the page is ready for
    // the show handler to reset it.
    Edit1->SetFocus();
}

void TFormLune2::PaintBox2Paint()
{
    const int r = RayonLune;
    Canvas.Brush.setStyle(bsSolid);
    // Remplir fills navy only, so the strip needs the sky's own colour.
    Canvas.Brush.setColor(clNavy);
    Canvas.Rectangle(10, 350, 770, 390);
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clRed);
    for (int i = 1; i <= 3; ++i) {
        // The lines fall at x = 200, 390 and 580, which makes four cells 190 pixels wide, each
        // above its edit box.
        Canvas.MoveTo(190 * i + 10, 351);
        Canvas.LineTo(190 * i + 10, 389);
    }
    Canvas.Pen.setColor(clWhite);
    Canvas.Brush.setColor(clWhite);
    // The full moon stands at its cell's middle, the quarters 10 pixels right of theirs; the
    // new moon's cell stays dark.
    Canvas.Ellipse(105 - r, 370 - r, 105 + r, 370 + r);
    DemiContour(305, 370, true);
    // A width of 2 gives the shapes of steps 8 and 33, slightly more than half lit.
    DemiEllipse(305, 370, 2, false);
    Remplir(305, 370, true);
    DemiContour(685, 370, false);
    DemiEllipse(685, 370, 2, true);
    Remplir(685, 370, false);
}

// Shows the right name in red and writes it in the box. Counting the error is left to the callers,
// since the last box does not count.
void TFormLune2::Corrige(TEdit* edit, const QString& lead, const QString& nom, const QString& texte)
{
    Memo4->setLine(0, lead + BonneReponse + nom);
    Memo4->setFontColor(clRed);
    edit->setText(texte);
}

// Judges one of the first two names and returns true when the pupil may go on. The phase it is
// easily confused with earns one second chance: the box is emptied and false returned, but the
// next time it is corrected. Anything else that is wrong, an empty box included, is corrected at
// once. Only corrections add to Erreurs, so a second try that succeeds costs nothing.
bool TFormLune2::NommePhase(TEdit* edit, bool& reessai, const TNomPhase& phase)
{
    Memo4->setFontColor(clBlack);
    const QString t = Answer(edit->text());
    // Both words are needed: "pleine" without "lune" fails here and, lacking "lune", fails the
    // test for the confused name too, so it is corrected.
    if (Has(t, phase.juste) && Has(t, phase.mot)) {
        Memo4->setLine(0, BienSur);
    } else if (!(Has(t, phase.confondu) && Has(t, phase.mot))) {
        Corrige(edit, Plaisantes, phase.nom, phase.texte);
        ++Erreurs;
    } else if (!reessai) {
        Memo4->setLine(0, Confonds);
        edit->setText(QString());
        edit->SetFocus();
        // The flag belongs to the caller, so each of the two boxes has its own second chance.
        reessai = true;
        return false;
    } else {
        Corrige(edit, Non, phase.nom, phase.texte);
        ++Erreurs;
    }
    return true;
}

// Judges a name with no second chance; false tells the caller it was corrected, and the caller
// decides whether that counts. It does not read phase.confondu, so the calls leave it out.
bool TFormLune2::LitPhase(TEdit* edit, const TNomPhase& phase)
{
    Memo4->setFontColor(clBlack);
    const QString t = Answer(edit->text());
    if (Has(t, phase.juste) && Has(t, phase.mot)) {
        Memo4->setLine(0, BienSur);
        return true;
    }
    Corrige(edit, Non, phase.nom, phase.texte);
    return false;
}

// Return alone submits the name. While NommePhase returns false this box stays open; otherwise it
// closes and the next one takes over.
void TFormLune2::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    if (!NommePhase(Edit1, Reessai1,
            { .juste = QStringLiteral("PLEIN"),
                .confondu = QStringLiteral("NOUVE"),
                .mot = QStringLiteral("LUNE"),
                .nom = QStringLiteral(" PLEINE LUNE"),
                .texte = QStringLiteral("Pleine lune") }))
        return;
    Edit1->SetEnabled(false);
    Edit2->SetEnabled(true);
    Edit2->SetFocus();
}

void TFormLune2::Edit2KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    if (!NommePhase(Edit2, Reessai2,
            { .juste = QStringLiteral("DERNIER"),
                .confondu = QStringLiteral("PREMIER"),
                .mot = QStringLiteral("QUART"),
                .nom = QStringLiteral(" DERNIER QUARTIER"),
                .texte = QStringLiteral("Dernier quartier") }))
        return;
    Edit2->SetEnabled(false);
    // Each box adds one error at most, so two here mean that both names were corrected.
    if (Erreurs >= 2) {
        Fin(2);
        return;
    }
    Edit3->SetEnabled(true);
    Edit3->SetFocus();
}

void TFormLune2::Edit3KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    if (!LitPhase(Edit3,
            { .juste = QStringLiteral("NOUVE"),
                .mot = QStringLiteral("LUNE"),
                .nom = QStringLiteral(" NOUVELLE LUNE"),
                .texte = QStringLiteral("Nouvelle lune") }))
        ++Erreurs;
    Edit3->SetEnabled(false);
    // This box is reached with fewer than two errors, so the total can be two only if this name
    // was itself corrected.
    if (Erreurs >= 2) {
        Fin(3);
        return;
    }
    Edit4->SetEnabled(true);
    Edit4->SetFocus();
}

void TFormLune2::Edit4KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    // The last name ends the page whatever it is, so a correction here is not counted.
    LitPhase(Edit4,
        { .juste = QStringLiteral("PREMIER"),
            .mot = QStringLiteral("QUART"),
            .nom = QStringLiteral(" PREMIER QUARTIER"),
            .texte = QStringLiteral("Premier quartier") });
    Edit4->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}

// Ends the questions after the second error. k is the number of boxes already judged: 2 fills in
// the third and fourth names, 3 the fourth alone. The boxes filled here were not opened on this
// visit and stay disabled, so the pupil can only read them.
void TFormLune2::Fin(int k)
{
    if (k == 2) {
        Memo4->setLine(1, QStringLiteral("Inutile de persévérer ... Lis les deux derniers noms cherchés."));
        Edit3->setText(QStringLiteral("NOUVELLE LUNE"));
    } else {
        Memo4->setLine(1, QStringLiteral("Inutile de persévérer ... Lis le deux dernier nom cherché."));
    }
    Edit4->setText(QStringLiteral("PREMIER QUARTIER"));
    ButtonAide->SetEnabled(true);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
