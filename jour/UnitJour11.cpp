// The pupil follows the Earth round the Sun with an observer in France, then, as often as wanted, with an observer in the southern tropical zone.
#include "jour/UnitJour11.h"

#include "forms/RunTime.h"

#include <QPoint>

#include <array>

// Animates the Earth on its orbit with timers: each moving tick redraws the scene through
// DessinTerre, then adds the observer's dot or the small angle diagram on top. Button1Click starts
// the sequence that Etape selects: Timer1 turns the Earth through one day, Timer2 and Timer3 carry
// it to the spring equinox and the summer solstice, and after that Timer5 followed by Timer4 shows
// the half-year of the southern observer, as often as asked. Button1 is disabled while a sequence
// runs, and the sequence's last tick enables it again. FormShow stops the timers and returns to
// the first sequence.
TFormJour11* FormJour11 = nullptr;

namespace {

// The observers' daily paths, relative to the Earth's centre.
constexpr std::array<QPoint, 9> TrajetNord { {
    { -6, -14 }, { -7, -13 }, { -6, -11 }, { -4, -10 }, { -1, -8 }, { 4, -5 }, { 7, -4 }, { 10, -3 }, { 14, -5 } } };
// The last index is 9 here and 8 in TrajetNord, and the dot routines do not check theirs. In both
// paths point 0 faces the Sun when the Earth is at the right of the orbit, and point 5 when it is
// at the top.
constexpr std::array<QPoint, 10> TrajetSud { {
    { -14, -3 }, { -14, -1 }, { -12, 1 }, { -10, 2 }, { -6, 5 }, { -2, 7 }, { 2, 9 }, { 6, 10 }, { 8, 11 }, { 10, 10 } } };

const QStringList Memo1Lines {
    QStringLiteral("La distance de la terre au soleil varie au cours"),
    QStringLiteral("de l'année, mais cela compte peu pour le climat."),
    QStringLiteral("Pourquoi varie-t-elle ? Parce que l'orbite de la"),
    QStringLiteral("terre n'est pas tout à fait un cercle : nous"),
    QStringLiteral("quittons donc l'univers à deux sphères pour"),
    QStringLiteral("l'interprétation moderne, qui en diffère peu dans"),
    QStringLiteral("le détail."),
    QStringLiteral("La terre tourne autour du soleil, et son axe de"),
    QStringLiteral("rotation diurne reste parallèle à lui-même, incliné"),
    QStringLiteral("de 23 degrés 27 minutes sur la verticale."),
    QStringLiteral("Le dessin n'est pas à l'échelle."),
    QStringLiteral("L'observateur y est représenté par un point"),
    QStringLiteral("placé sur la terre."),
    QStringLiteral("Il est en France. Clique sur Suite pour voir le mouvement diurne."),
};

const QStringList Memo2Lines {
    QStringLiteral("Désormais l'observateur est représenté à midi ; la terre est au solstice d'hiver. Le petit dessin en bas"),
    QStringLiteral("à droite montre l'angle entre sa verticale (en rouge) et la direction dans laquelle il voit le soleil (en bleu)."),
    QStringLiteral("Dans son mouvement annuel, la terre se dirige vers l'équinoxe de printemps (clique à nouveau sur Suite)."),
};

const QStringList Memo4Lines {
    QStringLiteral("Clique encore sur Suite (plusieurs fois si tu le veux) pour suivre la terre du solstice d'hiver au solstice"),
    QStringLiteral("d'été, avec quelques arrêts : l'observateur est maintenant dans la zone tropicale sud."),
};

const QString OrbiteAuDebut = QStringLiteral(
    "L'orbite de la terre autour du soleil ; à droite, la terre avec son axe incliné et le trajet diurne de "
    "l'observateur en France, marqué d'un point");

// The observer's vertical and the direction of the Sun in the noon diagram of the French
// sequences, the Sun's line from (355,255) to the given end.
void Diagramme(TCanvas& c, int x, int y)
{
    // The vertical points up and left at 45 degrees. The Sun's line ends at (315,272), (305,255)
    // and (315,238) at the three stops, so the angle between them shrinks from about 68 to 45,
    // then 22 degrees.
    c.Pen.setStyle(psSolid);
    c.Pen.setColor(clRed);
    c.MoveTo(315, 215);
    c.LineTo(355, 255);
    c.Pen.setColor(clBlue);
    // Starts where the red stroke ended, which is why that one is drawn towards (355,255).
    c.LineTo(x, y);
}

// A French observer's dot on the Earth at (x, y), point n of his path, without outline.
void Observateur(TCanvas& c, int x, int y, int n)
{
    c.Brush.setStyle(bsSolid);
    // The pen stays clear afterwards; Diagramme and DessinTerre make it solid again before their
    // strokes.
    c.Pen.setStyle(psClear);
    c.Brush.setColor(clMaroon);
    const QPoint p = QPoint(x, y) + TrajetNord[size_t(n)];
    c.Ellipse(p.x() - 2, p.y() - 2, p.x() + 2, p.y() + 2);
}

} // namespace

TFormJour11::TFormJour11(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 380, 297 });
    Memo1 = lessonMemo({ 376, 0, 417, 273 }, Memo1Lines);
    Button1 = button({ 536, 272, 67, 25 }, QStringLiteral("Suite"), on(&TFormJour11::Button1Click));
    Memo2 = lessonMemo({ 8, 296, 785, 65 }, Memo2Lines);
    Memo3 = lessonMemo({ 8, 360, 785, 25 },
        { QStringLiteral("Puis la terre continue vers le solstice d'été (clique encore sur Suite)."), QString() });
    Memo4 = lessonMemo({ 8, 400, 793, 41 }, Memo4Lines);
    Label2 = label({ 280, 456, 260, 26 }, QStringLiteral("Fin du deuxième module."));
    // Five times the interval of the others: this timer shows a day in 16 positions, while the
    // others move the Earth by small steps.
    Timer1 = timer(150, on(&TFormJour11::Timer1Timer));
    Timer2 = timer(30, on(&TFormJour11::Timer2Timer));
    Timer3 = timer(30, on(&TFormJour11::Timer3Timer));
    Timer4 = timer(30, on(&TFormJour11::Timer4Timer));
    Timer5 = timer(30, on(&TFormJour11::Timer5Timer));

    TFont fin = Font;
    fin.height = 24;
    fin.bold = true;
    fin.color = clWhite;
    Label2->setFont(fin);
    Label2->setColor(clBlack);

    PaintBox1->setAccessibleName(OrbiteAuDebut);
    Button1->setAccessibleName(QStringLiteral("Suite : faire avancer la terre"));

    Conceal({ Memo2, Memo3, Memo4 });
    Label2->SetVisible(false);
}

// The Earth's centre after k steps of 0.05 rad, on the ellipse DessinTerre draws: centre
// (190,140), semi-axes 150 and 100. Since y grows downwards, the negative angle sends the Earth
// over the top first. k = 0 gives (340,140), k = 31 (1.55 rad, just under a quarter turn) gives
// (193,40) and k = 63 (3.15 rad) gives (40,140).
QPoint TFormJour11::PlaceTerre(int k) const
{
    const Extended theta = -k * Increment;
    return QPoint(Trunc(190 + 150 * Cos(theta)), Trunc(140 + 100 * Sin(theta)));
}

void TFormJour11::FormShow()
{
    Button1->SetEnabled(true);
    // With the loop below, this stops all five timers, so that a sequence left unfinished cannot
    // draw over the restarted page.
    Timer5->SetEnabled(false);
    Etape = 0;
    PositionObs = 1;
    // Pas2 and Pas3 are set only here because their sequences run once per showing. Pas4 and Pas5
    // serve the repeatable one, so Button1Click sets them.
    Pas2 = 1;
    Pas3 = 32;
    Increment = 0.05L;
    for (TTimer* t : { Timer1, Timer2, Timer3, Timer4 })
        t->SetEnabled(false);
    Conceal({ Memo2, Memo3, Memo4 });
    Label2->SetVisible(false);
    PaintBox1->setAccessibleName(OrbiteAuDebut);
    Button1->SetFocus();
}

void TFormJour11::FormPaint()
{
    DessinTerre(340, 140, 1);
    Observateur(Canvas, 340, 140, 0);
}

// Redraws the whole scene with the Earth centred on (x, y). A trajet of 1 adds the French path and
// 2 the southern one; another value, such as Timer5Timer's 3, adds none. The pen is left solid,
// maroon after a path and red without one.
void TFormJour11::DessinTerre(int x, int y, int trajet)
{
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clWindow);
    // Erases the previous picture with its diagram, so dots and diagram must be drawn after this
    // routine. The axis reaches down to 240 + 20 = 260 at most and the diagram to 272, both inside
    // the erased area.
    Canvas.Rectangle(0, 0, 380, 280);
    // Keeps the orbit an outline instead of a filled ellipse.
    Canvas.Brush.setStyle(bsClear);
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clBlue);
    Canvas.Ellipse(40, 40, 340, 240);
    Canvas.Pen.setStyle(psClear);
    Canvas.Brush.setColor(clYellow);
    Canvas.Ellipse(185, 135, 195, 145);
    Canvas.Brush.setColor(clAqua);
    Canvas.Ellipse(x - 15, y - 15, x + 15, y + 15);
    // The two ends of the axis, tilted the same way wherever the Earth is.
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clRed);
    Canvas.MoveTo(x + 5, y - 11);
    Canvas.LineTo(x + 10, y - 21);
    Canvas.MoveTo(x - 6, y + 14);
    Canvas.LineTo(x - 9, y + 20);
    if (trajet == 1 || trajet == 2)
        Trajec(x, y, trajet);
}

void TFormJour11::Trajec(int x, int y, int trajet)
{
    Canvas.Pen.setColor(clMaroon);
    const QPoint centre(x, y);
    // Generic because the two arrays differ in length and therefore in type. The path is left
    // open, from its first point to its last.
    auto trace = [&](const auto& points) {
        Canvas.MoveTo(centre.x() + points[0].x(), centre.y() + points[0].y());
        for (const QPoint& p : points)
            Canvas.LineTo(centre.x() + p.x(), centre.y() + p.y());
    };
    if (trajet == 1)
        trace(TrajetNord);
    else
        trace(TrajetSud);
}

// The southern observer's dot at point n of his path, 0 to 9. Unlike Observateur it keeps the
// current pen, so the outline is maroon at step 0, just after DessinTerre, and blue at steps 92
// and 185, after Angle.
void TFormJour11::Observ(int x, int y, int n)
{
    Canvas.Brush.setColor(clMaroon);
    const QPoint p = QPoint(x, y) + TrajetSud[size_t(n)];
    Canvas.Ellipse(p.x() - 2, p.y() - 2, p.x() + 2, p.y() + 2);
}

// The noon diagram for the southern observer. Mode 1 moves the Sun's end from (315,272) to
// (305,255) for k = 0 to 31; mode 2 goes on to (315,238) at k = 32. With this flatter vertical the
// angle grows instead, from about 10 to 13, then 36 degrees.
void TFormJour11::Angle(int k, int mode)
{
    Canvas.Pen.setStyle(psSolid);
    Canvas.Pen.setColor(clRed);
    Canvas.MoveTo(315, 264);
    Canvas.LineTo(355, 255);
    Canvas.Pen.setColor(clBlue);
    if (mode == 1)
        Canvas.LineTo(315 - 10 * k / 31, 272 - 17 * k / 31);
    else
        Canvas.LineTo(305 + 10 * k / 32, 255 - 17 * k / 32);
}

void TFormJour11::Button1Click()
{
    // Both stay disabled until the sequence's last tick; a click in between would start a second
    // timer drawing on the same canvas.
    ButtonAide->SetEnabled(false);
    Button1->SetEnabled(false);
    switch (Etape) {
    case 0:
        Timer1->SetEnabled(true);
        break;
    case 1:
        Timer2->SetEnabled(true);
        break;
    case 2:
        Timer3->SetEnabled(true);
        break;
    default:
        // From the fourth click on, Etape stays at 3 and each click replays this sequence, so its
        // counters restart here. Pas5 = 64 follows the k = 63 at which Timer3 and Timer4 leave the
        // Earth.
        Pas4 = 0;
        Pas5 = 64;
        Timer5->SetEnabled(true);
        return;
    }
    Etape = Etape + 1;
}

void TFormJour11::Timer1Timer()
{
    DessinTerre(340, 140, 1);
    // Steps 9 to 16 are the observer's night: the Earth turns without him in sight.
    if (PositionObs <= 8)
        Observateur(Canvas, 340, 140, PositionObs);
    const int fait = PositionObs;
    PositionObs = PositionObs + 1;
    if (fait == 16) {
        Timer1->SetEnabled(false);
        // The day closes at point 0, the noon side, where FormPaint first placed him.
        Observateur(Canvas, 340, 140, 0);
        Reveal({ Memo2 });
        Diagramme(Canvas, 315, 272);
        PaintBox1->setAccessibleName(QStringLiteral(
            "La terre au solstice d'hiver, l'observateur à midi ; en bas à droite, sa verticale en rouge et la "
            "direction du soleil en bleu font un grand angle"));
        ButtonAide->SetEnabled(true);
        Button1->SetEnabled(true);
        Button1->SetFocus();
    }
}

void TFormJour11::Timer2Timer()
{
    const int k = Pas2;
    const QPoint t = PlaceTerre(k);
    DessinTerre(t.x(), t.y(), 1);
    // At k = 31 the line ends at (305,255), exactly where Timer3Timer starts it with j = 0, so it
    // does not jump between the two sequences.
    Diagramme(Canvas, 315 - 10 * k / 31, 272 - 17 * k / 31);
    Pas2 = k + 1;
    if (k == 31) {
        Timer2->SetEnabled(false);
        // The observer at noon, outlined with the Sun's blue pen.
        Canvas.Brush.setColor(clMaroon);
        // Centred on (4,-5) from the Earth, which is TrajetNord[5]: the Sun is now below the
        // Earth.
        Canvas.Ellipse(t.x() + 2, t.y() - 7, t.x() + 6, t.y() - 3);
        PaintBox1->setAccessibleName(QStringLiteral(
            "La terre à l'équinoxe de printemps, l'observateur à midi ; l'angle entre sa verticale et la direction "
            "du soleil a diminué"));
        Reveal({ Memo3 });
        ButtonAide->SetEnabled(true);
        Button1->SetEnabled(true);
        Button1->SetFocus();
    }
}

void TFormJour11::Timer3Timer()
{
    const int k = Pas3;
    const int j = k - 32;
    const QPoint t = PlaceTerre(k);
    DessinTerre(t.x(), t.y(), 1);
    Diagramme(Canvas, 305 + 10 * j / 31, 255 - 17 * j / 31);
    Pas3 = k + 1;
    if (k == 63) {
        Timer3->SetEnabled(false);
        Canvas.Brush.setColor(clMaroon);
        // Centred on (14,-5), which is TrajetNord[8], the end of the path nearest the Sun, now on
        // the right.
        Canvas.Ellipse(t.x() + 12, t.y() - 7, t.x() + 16, t.y() - 3);
        PaintBox1->setAccessibleName(QStringLiteral(
            "La terre au solstice d'été, l'observateur à midi ; l'angle entre sa verticale et la direction du soleil "
            "est le plus petit des trois"));
        ButtonAide->SetEnabled(true);
        Button1->SetEnabled(true);
        Reveal({ Memo4 });
        Button1->SetFocus();
    }
}

// Brings the Earth back along the lower half of the orbit, without path or observer. It stops at k
// = 124, 6.2 rad, just short of a full turn at (339,148); Timer4Timer then begins at (340,140).
void TFormJour11::Timer5Timer()
{
    const int k = Pas5;
    const QPoint t = PlaceTerre(k);
    DessinTerre(t.x(), t.y(), 3);
    Pas5 = k + 1;
    if (k == 124) {
        Timer5->SetEnabled(false);
        Timer4->SetEnabled(true);
    }
}

// Plays the half-year from the single counter Pas4: first picture at 0, 31 moves at 61 to 91, the
// noon dot at 92, 32 moves at 153 to 184, and the end at 185. Values in between draw nothing and
// leave the picture standing.
void TFormJour11::Timer4Timer()
{
    if (Pas4 == 0) {
        XTerre = 340;
        YTerre = 140;
        DessinTerre(XTerre, YTerre, 2);
        Observ(XTerre, YTerre, 0);
        Angle(0, 1);
        // Named once at the first stop and once at the end: the stops are too short for more.
        PaintBox1->setAccessibleName(QStringLiteral(
            "La terre au solstice d'hiver, avec un observateur de la zone tropicale sud ; en bas à droite, sa "
            "verticale en rouge et la direction du soleil en bleu"));
    } else if (Pas4 >= 61 && Pas4 <= 91) {
        const int k = Pas4 - 60;
        const QPoint t = PlaceTerre(k);
        XTerre = t.x();
        YTerre = t.y();
        DessinTerre(XTerre, YTerre, 2);
        Angle(k, 1);
    } else if (Pas4 == 92) {
        // XTerre and YTerre still hold the position of step 91, so the dot lands on the Earth as
        // last drawn.
        Observ(XTerre, YTerre, 5);
    } else if (Pas4 >= 153 && Pas4 <= 184) {
        // The evening dot of step 185 goes where the Earth now stands.
        const QPoint t = PlaceTerre(Pas4 - 121);
        // Pas4 - 121 runs from 32 to 63 and so continues the orbit after k = 31, while the diagram
        // counts its own steps from 1 to 32.
        XTerre = t.x();
        YTerre = t.y();
        DessinTerre(XTerre, YTerre, 2);
        Angle(Pas4 - 152, 2);
    } else if (Pas4 == 185) {
        Timer4->SetEnabled(false);
        Observ(XTerre, YTerre, 9);
        Label2->SetVisible(true);
        PaintBox1->setAccessibleName(QStringLiteral(
            "La terre au solstice d'été, l'observateur de la zone tropicale sud le soir ; en bas à droite, "
            "l'angle entre sa verticale et la direction du soleil"));
        ButtonMenu->SetFocus();
        ButtonAide->SetEnabled(true);
        Button1->SetEnabled(true);
        // Skips the increment: the sequence is over, and the next click sets Pas4 back to 0.
        return;
    }
    // Steps 1 to 60 and 93 to 152 are the two stops.
    Pas4 = Pas4 + 1;
}
