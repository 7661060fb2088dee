// Lune, page 4 of 9: the pupil watches a total and a partial lunar eclipse, then answers three questions on eclipses.
#include "lune/UnitLune4.h"

#include "shell/Course.h"

TFormLune4* FormLune4 = nullptr;

namespace {

// Line 2 receives "ou partielle." and line 4 the first question: both are there, empty, from
// the start, so that writing them never has to add a line.
const QStringList Memo1Lines {
    QStringLiteral("Une éclipse de lune peut être totale ..."),
    QStringLiteral("   (clique sur Début et regarde l'animation ci-contre)."),
    QString(),
    QString(),
    QString(),
};

const QStringList Memo2Lines {
    QString(),
    QStringLiteral("Il y a au plus deux éclipses de lune par an."),
    QString(),
    QStringLiteral("Il existe aussi des éclipses de soleil. As-tu assisté à l'une d'entre-elles ?"),
    QString(),
};

const QStringList Memo3Lines {
    QString(),
    QStringLiteral("Les éclipses de soleil ont lieu pendant la nouvelle lune."),
    QStringLiteral("A ton avis, les éclipses de soleil sont-elles plus rares que les éclipses de lune ?"),
};

const QStringList Memo4Lines {
    QString(),
    QStringLiteral("Il y a au moins deux éclipses de soleil par an : il y en a donc au moins autant que d'éclipses de lune."),
    QStringLiteral("Pourtant il est rare d'en voir une : c'est un paradoxe apparent, que tu comprendras bientôt."),
    QString(),
    QStringLiteral("Expliquons maintenant ces diverses observations."),
    QStringLiteral("Dans les deux interprétations, celle de Ptolémée comme celle de Copernic, la lune tourne autour de la terre :"),
    QStringLiteral("elles sont donc d'accord ici. Quand d'autres mouvements interviendront, nous utiliserons l'univers de Copernic"),
    QStringLiteral("(l'univers à deux sphères, sans rapport avec la réalité, exigerait une troisième sphère au mouvement compliqué)."),
};

// While the total eclipse's shadow is centred this near the Moon, nothing is drawn: the Moon
// stays wholly dark.
constexpr int DebutTotalite = 45;
// At 44, the last place drawn on the way in, the shadow spans x 24 to 64 and already covers the
// Moon's 40 to 60. At 61, the first drawn on the way out, it spans 41 to 81 and uncovers a sliver
// on the left. The 16 places from 45 to 60 only let time pass.
constexpr int FinTotalite = 60;

// What the sky shows a listening pupil before the eclipses and after each of them.
const QString CielDebut = QStringLiteral("La pleine lune dans le ciel de nuit, que l'ombre de la terre va traverser");
const QString CielTotale = QStringLiteral("L'ombre de la terre a traversé la lune de gauche à droite et l'a cachée tout entière "
                                          "un moment ; la pleine lune est revenue");
const QString CielPartielle = QStringLiteral("L'ombre de la terre, passée plus bas, a caché la lune sauf sa partie haute ; "
                                             "la pleine lune est revenue");

// Fills the disc boxed by 40 and 60 both ways: centre (50, 50), radius 10. The outline would use
// the current pen, so callers set psClear first, and the brush is left white, so they choose their
// own colour afterwards.
void Lune(TCanvas& c)
{
    c.Brush.setColor(clWhite);
    c.Ellipse(40, 40, 60, 60);
}

} // namespace

TFormLune4::TFormLune4(const TPagePlace& place)
    : TModulePage(place)
{
    const QStringList ouiNon { QStringLiteral("oui"), QStringLiteral("non") };
    // The box starts at (0, 0) and its size is repeated as plain numbers in PaintBox1Paint; a
    // change to one needs the same change in the other.
    PaintBox1 = paintBox({ 0, 0, 150, 120 }, on(&TFormLune4::PaintBox1Paint));
    Memo1 = lessonMemo({ 152, 16, 449, 105 }, Memo1Lines);
    Button2 = button({ 632, 32, 57, 25 }, QStringLiteral("Début"), on(&TFormLune4::Button2Click));
    Button1 = button({ 728, 32, 57, 25 }, QStringLiteral("Suite"), on(&TFormLune4::Button1Click));
    RadioGroup1 = radioGroup({ 616, 80, 169, 41 }, QString(), ouiNon, 2, on(&TFormLune4::RadioGroup1Click));
    Memo2 = lessonMemo({ 8, 128, 449, 89 }, Memo2Lines);
    RadioGroup2 = radioGroup({ 616, 176, 169, 41 }, QString(), ouiNon, 2, on(&TFormLune4::RadioGroup2Click));
    Memo3 = lessonMemo({ 8, 224, 569, 89 }, Memo3Lines);
    RadioGroup3 = radioGroup({ 616, 272, 169, 41 }, QString(), ouiNon, 2, on(&TFormLune4::RadioGroup3Click));
    Memo4 = lessonMemo({ 8, 328, 785, 161 }, Memo4Lines);
    // Both timers share one interval and each tick moves a shadow by one pixel, so the two
    // eclipses run at the same pace: 62 ticks for the places 19 to 80.
    Timer1 = timer(300, on(&TFormLune4::Timer1Timer));
    Timer2 = timer(300, on(&TFormLune4::Timer2Timer));

    TFont gras = Button2->font();
    gras.bold = true;
    Button2->setFont(gras);

    PaintBox1->setAccessibleName(CielDebut);
    RadioGroup1->setAccessibleName(QStringLiteral("Y a-t-il une éclipse de lune à chaque pleine lune ?"));
    RadioGroup2->setAccessibleName(QStringLiteral("As-tu assisté à une éclipse de soleil ?"));
    RadioGroup3->setAccessibleName(QStringLiteral("Les éclipses de soleil sont-elles plus rares que les éclipses de lune ?"));

    Conceal({ Button1, RadioGroup1, Memo2, RadioGroup2, Memo3, RadioGroup3, Memo4 });
}

void TFormLune4::FormShow()
{
    ButtonSuite->SetEnabled(false);
    // A finished animation leaves its place at 81, past the end. Without this reset, starting it
    // again would draw a single frame and stop.
    XOmbre1 = DebutOmbre;
    XOmbre2 = DebutOmbre;
    PaintBox1->setAccessibleName(CielDebut);
    // An animation interrupted by leaving the page may still be ticking; it must not run on before
    // its button is clicked.
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    Button1->SetEnabled(false);
    Button1->SetVisible(false);
    Button2->SetEnabled(true);
    Button2->SetFocus();
    Memo1->setLine(2, QString());
    Memo1->setLine(4, QString());
    for (TRadioGroup* g : { RadioGroup1, RadioGroup2, RadioGroup3 }) {
        g->setItemIndex(-1);
        g->SetEnabled(false);
        g->SetVisible(false);
    }
    for (TMemo* m : { Memo2, Memo3, Memo4 }) {
        m->SetVisible(false);
        m->SetEnabled(false);
        m->setLine(0, QString());
    }
}

void TFormLune4::PaintBox1Paint()
{
    // The sky's outline keeps whatever pen the last drawing left.
    Canvas.Brush.setStyle(bsSolid);
    Canvas.Brush.setColor(clNavy);
    Canvas.Rectangle(0, 0, 150, 120);
    // The pen is cleared after the sky's rectangle and before the Moon, so that the disc gets no
    // outline.
    Canvas.Pen.setStyle(psClear);
    Lune(Canvas);
}

void TFormLune4::Button2Click()
{
    // Disabled at once, so the animation is started only once per showing. ButtonAide stays off
    // while the shadow moves, and Timer1Timer turns it back on at the end.
    Button2->SetEnabled(false);
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormLune4::Timer1Timer()
{
    Canvas.Pen.setStyle(psClear);
    if (XOmbre1 < DebutTotalite || XOmbre1 > FinTotalite) {
        // Repainting the white disc wipes the previous shadow off it. The part of the shadow
        // beyond the disc is navy on navy and does not show.
        Lune(Canvas);
        // The shadow is painted in the sky's colour; at its first places its box starts left
        // of the page and the canvas clips it.
        Canvas.Brush.setColor(clNavy);
        Canvas.Ellipse(XOmbre1 - 20, 30, XOmbre1 + 20, 70);
    }
    // The place advances on the undrawn ticks too, otherwise the shadow would stay at 45 for good.
    // The tick at 80 is the last: the shadow then spans 60 to 100, clear of the Moon, and leaves a
    // full disc behind.
    ++XOmbre1;
    if (XOmbre1 <= FinOmbre)
        return;
    Timer1->SetEnabled(false);
    PaintBox1->setAccessibleName(CielTotale);
    Button1->SetEnabled(true);
    ButtonAide->SetEnabled(true);
    Button1->SetVisible(true);
    // If the pupil has left the page this focus move does nothing.
    Button1->SetFocus();
}

void TFormLune4::Button1Click()
{
    Memo1->setLine(2, QStringLiteral("ou partielle."));
    ButtonAide->SetEnabled(false);
    Button1->SetEnabled(false);
    Timer2->SetEnabled(true);
}

void TFormLune4::Timer2Timer()
{
    Canvas.Pen.setStyle(psClear);
    Lune(Canvas);
    // Centred 15 pixels below the Moon's centre, the shadow never reaches its upper part.
    Canvas.Brush.setColor(clNavy);
    // The box runs from y 45 to 85, a radius of 20 about y 65. When the shadow is centred at x 50
    // its top is at y 45, so the Moon keeps a white cap from y 40 to 45.
    Canvas.Ellipse(XOmbre2 - 20, 45, XOmbre2 + 20, 85);
    ++XOmbre2;
    if (XOmbre2 <= FinOmbre)
        return;
    Timer2->SetEnabled(false);
    PaintBox1->setAccessibleName(CielPartielle);
    ButtonAide->SetEnabled(true);
    Memo1->setLine(4, QStringLiteral("A ton avis, y a-t-il une éclipse de lune à chaque pleine lune ?"));
    Reveal({ RadioGroup1 });
    RadioGroup1->SetFocus();
}

void TFormLune4::RadioGroup1Click()
{
    // "oui", index 0, is the wrong answer here.
    Memo2->setLine(0,
        RadioGroup1->itemIndex() == 0 ? QStringLiteral("NON, il n'y a pas une éclipse chaque mois !")
                                      : QStringLiteral(" c'est vrai"));
    Reveal({ Memo2 });
    RadioGroup1->SetEnabled(false);
    Reveal({ RadioGroup2 });
    RadioGroup2->SetFocus();
}

void TFormLune4::RadioGroup2Click()
{
    // Neither answer is wrong: the reply only suits what the pupil says he has seen.
    Memo3->setLine(0,
        RadioGroup2->itemIndex() == 0
            ? QStringLiteral("Tu as eu beaucoup de chance si tu étais dans la zone d'éclipse totale et s'il n'y avait pas de nuages ...")
            : QStringLiteral("Dommage, la prochaine en France aura lieu à la fin du XXIème siècle ..."));
    Reveal({ Memo3 });
    RadioGroup2->SetEnabled(false);
    Reveal({ RadioGroup3 });
    RadioGroup3->SetFocus();
}

void TFormLune4::RadioGroup3Click()
{
    // "non" is the right answer, as the fixed texts explain: at most two lunar eclipses a year in
    // Memo2, at least two solar ones in Memo4.
    Memo4->setLine(0, RadioGroup3->itemIndex() == 0 ? QStringLiteral("C'est faux") : QStringLiteral("C'est juste"));
    Reveal({ Memo4 });
    RadioGroup3->SetEnabled(false);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
