// The pupil clicks on the photo of the sky: the pole star, the star that rose, the setting star's trail.
#include "soleil/UnitSol3.h"

#include "shell/Course.h"
#include "soleil/UnitSol2.h"

#include <algorithm>

TFormSol3* FormSol3 = nullptr;

namespace {

// Trails stop at the horizon, the photo's lower edge.
constexpr int Horizon = 248;

const QStringList Memo1Lines {
    QStringLiteral("Une des étoile photographiées est l'étoile polaire."),
    QStringLiteral("Clique dessus avec la souris."),
    QString(),
    QString(),
    QString(),
    QString(),
};

const QStringList Memo2Lines {
    QStringLiteral("Une des étoiles observées est apparue au dessus "),
    QStringLiteral("de l'horizon au cours de l'observation. "),
    QStringLiteral("Clique dessus avec la souris."),
    QString(),
    QString(),
    QString(),
    QString(),
    QString(),
};

const QStringList Memo3Lines {
    QStringLiteral("Une des étoiles observées a disparu au dessous "),
    QStringLiteral("de l'horizon au cours de l'observation. "),
    QStringLiteral("Clique sur la trace qu'elle a laissée sur la photo. "),
    QString(),
    QString(),
    QString(),
    QString(),
};

// Both ends of each range count as inside.
bool Dans(int X, int Y, int x1, int x2, int y1, int y2) { return X >= x1 && X <= x2 && Y >= y1 && Y <= y2; }

// The square reaches 5 pixels on each side of the pole star at (180, 100).
bool SurPolaire(int X, int Y) { return Dans(X, Y, 175, 185, 95, 105); }
// These boxes can be constants because stars 18 and 19 have fixed places, unlike the random ones.
// This one holds the trail of star 19, which ends near (268, 239).
bool SurLevante(int X, int Y) { return Dans(X, Y, 250, 270, 230, 249); }
// Holds the trail of star 18, which runs from about (20, 230) to about (36, 247). Moving either
// star in Soleil 2 means moving its box.
bool SurCouchante(int X, int Y) { return Dans(X, Y, 15, 40, 225, 249); }

// What the photo shows, for a pupil who listens. Once a wrong answer has picked stars out in
// colour, the name tells those, since they are what the click changed.
QString NomPhoto(TColor polaire, TColor levante, TColor couchante)
{
    QStringList marques;
    if (polaire == clRed)
        marques << QStringLiteral("l'étoile polaire, le point isolé vers le milieu, est en rouge");
    if (levante == clRed)
        marques << QStringLiteral("la trace de l'étoile qui s'est levée, en bas à droite, est en rouge");
    if (couchante == clGreen)
        marques << QStringLiteral("la trace de l'étoile qui s'est couchée, en bas à gauche, est en vert");
    if (marques.isEmpty())
        return QStringLiteral("La photo du ciel à longue pose : de courtes traces d'étoiles en rond autour d'un point "
                              "isolé, vers le milieu ; en bas, une trace touche l'horizon à gauche, une autre à droite");
    return QStringLiteral("La photo du ciel : ") + marques.join(QStringLiteral(" ; "));
}

} // namespace

TFormSol3::TFormSol3(const TPagePlace& place)
    : TModulePage(place)
{
    // The photo is answered by pressing on it: the keyboard can aim there too.
    setKeyboardPointer(true, QPoint(188, 124));
    PaintBox1 = paintBox({ 0, 0, 377, 249 }, on(&TFormSol3::PaintBox1Paint));
    PaintBox1->setAccessibleName(NomPhoto(clYellow, clYellow, clYellow));
    Memo1 = memo({ 376, 0, 417, 185 }, Memo1Lines);
    Memo2 = memo({ 8, 256, 369, 161 }, Memo2Lines);
    Memo3 = memo({ 376, 256, 417, 161 }, Memo3Lines);
    LabelPol = label({ 387, 200, 405, 25 }, QString());
    LabelLev = label({ 8, 432, 361, 15 }, QString());
    LabelCou = label({ 384, 424, 0, 0 }, QString());

    // Presses on the photo go to the page, which answers them in page pixels.
    PaintBox1->SetEnabled(false);
    for (TMemo* m : { Memo1, Memo2, Memo3 }) {
        m->setReadOnly(true);
        m->setBorder(false);
    }
    Memo2->SetVisible(false);
    Memo3->SetVisible(false);
    TFont f = Font;
    f.height = 13;
    f.color = clRed;
    for (TLabel* l : { LabelPol, LabelLev, LabelCou }) {
        l->setFont(f);
        l->SetVisible(false);
    }
}

// Restarts the exercise at its first question. The colours are reset before NommerPhoto, which
// builds the spoken name from them.
void TFormSol3::FormShow()
{
    ButtonSuite->SetEnabled(false);
    NbPas = 30;
    Etape = 1;
    PremierEssai = true;
    Trace.fill(clYellow);
    Polaire = clYellow;
    NommerPhoto();
    // Only the answer lines are blanked; the question above them stays. Lines are numbered from 1.
    for (int i = 3; i <= 6; ++i)
        Memo1->setLine(i, QString());
    for (int i = 4; i <= 8; ++i)
        Memo2->setLine(i, QString());
    for (int i = 4; i <= 7; ++i)
        Memo3->setLine(i, QString());
    Memo2->SetVisible(false);
    Memo3->SetVisible(false);
    for (TLabel* l : { LabelPol, LabelLev, LabelCou }) {
        l->setCaption(QString());
        l->SetVisible(false);
    }
}

void TFormSol3::PaintBox1Paint()
{
    // A black frame on every visit, whatever colour the trails left the pen.
    Canvas.Pen.setColor(clBlack);
    Canvas.Brush.setColor(clNavy);
    Canvas.Rectangle(0, 0, 377, 249);
    // The pole star is drawn apart from the trails, since its trail has no length and Photo sets
    // no pixel for it.
    Canvas.SetPixel(PoleX, PoleY, Polaire);
    // Passing star 1 its own present colour changes nothing and simply redraws every trail.
    Photo(1, Trace[0]);
}

// Gives star k a colour, then redraws all the trails, each in its remembered colour. k counts from
// 1 while Ciel and Trace count from 0, so 20 stands for index 19; k must not be 0.
void TFormSol3::Photo(int k, TColor couleur)
{
    Trace[size_t(k - 1)] = couleur;
    for (size_t i = 0; i < Ciel.size(); ++i) {
        const TEtoile& e = Ciel[i];
        const QPoint start = PositionEtoile(e, 0);
        // A star that starts under the horizon has its trail begun on the last row above it. Star
        // 19 starts at about y = 250 and is brought up to 247.
        const QPoint from(start.x(), std::min(start.y(), Horizon - 1));
        Canvas.MoveTo(from.x(), from.y());
        Canvas.Pen.setColor(Trace[i]);
        // A star close to the pole barely moves in half an hour: its trail may be a single
        // pixel, which no line would draw. The pole star keeps the pixel of its own.
        if (e.R > 0)
            Canvas.SetPixel(from.x(), from.y(), Trace[i]);
        for (int j = 1; j <= NbPas; ++j) {
            const Extended c = AnglePas(j, NbPas);
            const Extended y = PoleY + e.R * Sin(e.Phi - c);
            // Steps under the horizon are skipped rather than ending the loop, because a rising
            // star comes into view later. Star 19 skips steps 1 to 6 and is drawn from step 7;
            // star 18 is drawn up to step 27, near y = 247.9, and skips the last three.
            if (y >= Horizon)
                continue;
            Canvas.LineTo(Trunc(PoleX + e.R * Cos(e.Phi - c)), Trunc(y));
        }
    }
}

// Must follow any change to Polaire or Trace, or a screen reader would describe the former
// colours.
void TFormSol3::NommerPhoto() { PaintBox1->setAccessibleName(NomPhoto(Polaire, Trace[19], Trace[18])); }

// Etape holds the question being asked: 1 for the pole star, 2 for the rising star, 3 for the
// setting star, and 4 once all are answered. Each press on the photo is judged against the current
// question only.
void TFormSol3::FormMouseDown(int X, int Y)
{
    if (X >= 378 || Y >= 250)
        return;
    switch (Etape) {
    // One try is allowed: a wrong press marks the star in red, and the exercise moves on either
    // way.
    case 1:
        if (SurPolaire(X, Y)) {
            Memo1->setLine(4, QStringLiteral("C'EST EXACT"));
        } else {
            Memo1->setLine(4, QStringLiteral("NON, l'étoile est celle qui semble fixe pendant la nuit"));
            Memo1->setLine(5, QStringLiteral("elle est représentée en rouge"));
            // The colour is stored as well as drawn, so that a repaint shows the star in red
            // again.
            Polaire = clRed;
            Canvas.SetPixel(PoleX, PoleY, Polaire);
            NommerPhoto();
        }
        LabelPol->setCaption(QStringLiteral("l'étoile polaire se trouve sur l'axe des pôles, on y reviendra"));
        LabelPol->SetVisible(true);
        Etape = 2;
        Memo2->SetVisible(true);
        PremierEssai = true;
        break;
    case 2:
        if (SurLevante(X, Y)) {
            if (PremierEssai)
                Memo2->setLine(4, QStringLiteral("C'EST JUSTE"));
            else
                Memo2->setLine(8, QStringLiteral("D'ACCORD"));
        } else if (PremierEssai) {
            Memo2->setLine(4,
                SurCouchante(X, Y) ? QStringLiteral("tu n'as pas vu comment tournent les étoiles, recommence")
                                   : QStringLiteral("NON, regarde encore et recommence"));
            Memo2->setLine(5, QStringLiteral("Les étoiles semblent tourner d'est en ouest"));
            PremierEssai = false;
            // Leaving here skips the move to question 3, so the next press is judged as the second
            // try.
            return;
        } else {
            Memo2->setLine(6, QStringLiteral("C'EST ENCORE FAUX"));
            Memo2->setLine(7, QStringLiteral("L'étoile qui apparaît est représentée en rouge"));
            // Star 20 is index 19, the rising one. Its red is kept in Trace and survives the
            // redraw that question 3 may cause.
            Photo(20, clRed);
            NommerPhoto();
        }
        Memo3->SetVisible(true);
        Etape = 3;
        LabelLev->setCaption(QStringLiteral("On dit que l'étoile se lève"));
        LabelLev->SetVisible(true);
        break;
    case 3:
        if (SurCouchante(X, Y)) {
            Memo3->setLine(4, QStringLiteral("BIEN SUR !"));
        } else {
            Memo3->setLine(4, QStringLiteral("As-tu bien regardé ?"));
            Memo3->setLine(5, QStringLiteral("Les étoiles semblant tourner d'est en ouest"));
            Memo3->setLine(6, QStringLiteral("l'étoile qui disparaît est représentée en vert"));
            // Star 19 is index 18, the setting one.
            Photo(19, clGreen);
            NommerPhoto();
        }
        Etape = 4;
        // The way forward opens only here, after the third question, whether or not the answer was
        // right.
        ButtonSuite->SetEnabled(true);
        ButtonSuite->SetFocus();
        LabelCou->setCaption(QStringLiteral("On dit que l'étoile se couche"));
        LabelCou->SetVisible(true);
        break;
    // Once Etape is 4, further presses on the photo change nothing until FormShow starts again.
    default:
        break;
    }
}
