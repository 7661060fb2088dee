// Lune, page 8 of 9: the pupil reads how the Earth's cone of shadow makes lunar eclipses, then reveals the penumbra with "Suite".
#include "lune/UnitLune8.h"

#include "shell/Course.h"
#include "lune/Ombres.h"

TFormLune8* FormLune8 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("On ne peut pas respecter l'échelle, et un écran ne peut"),
    QStringLiteral("pas rendre exactement des phénomènes qui se passent"),
    QStringLiteral("dans l'espace ; mais le dessin aide à comprendre."),
    QStringLiteral("Il fait nuit sur la face de la terre opposée au soleil."),
    QStringLiteral("La terre arrête les rayons du soleil : derrière elle"),
    QStringLiteral("s'étend un cône d'ombre, d'où l'on ne voit pas le soleil."),
    QStringLiteral("À la pleine lune, si le soleil, la terre et la lune sont"),
    QStringLiteral("presque alignés, la lune peut entrer dans ce cône :"),
    QStringLiteral("c'est une éclipse de lune. (Si la lune passe devant ou"),
    QStringLiteral("derrière le plan de l'écran, il n'y en a pas : c'est le"),
    QStringLiteral("cas le plus fréquent.) L'éclipse se voit de toute la face"),
    QStringLiteral("de la terre où il fait nuit : Européens, Africains et la"),
    QStringLiteral("plupart des Asiatiques peuvent la voir en même temps."),
};

const QStringList Memo2Lines {
    QStringLiteral("Si la lune entre entièrement dans le cône d'ombre, l'éclipse est totale ; si elle n'y entre qu'en partie, elle"),
    QStringLiteral("est partielle. Une éclipse de lune, totale ou partielle, est parfois appelée éclipse par l'ombre."),
    QStringLiteral("Il existe une autre sorte d'éclipse, beaucoup moins visible : l'éclipse par la pénombre. Elle a lieu"),
    QStringLiteral("quand la lune entre dans l'une des zones grisées, que n'atteignent pas"),
    QStringLiteral("tous les rayons du soleil."),
};

const QStringList Memo3Lines {
    QStringLiteral("Une éclipse par la pénombre peut précéder ou suivre une éclipse par l'ombre, ou se produire seule."),
    QString(),
    QStringLiteral("À la nouvelle lune, si le soleil, la lune et la terre sont presque alignés, la lune peut passer entre"),
    QStringLiteral("le soleil et la terre : c'est une éclipse de soleil (il est loin d'y en avoir une à chaque nouvelle lune)."),
};

// What the picture shows a listening pupil: the cone of shadow, then the penumbra around it.
const QString VueOmbre = QStringLiteral("Le soleil à gauche éclaire la terre, noire du côté droit ; derrière elle s'étend vers la "
                                        "droite un cône d'ombre gris ; la lune est juste en dessous");
const QString VuePenombre = QStringLiteral("Le cône d'ombre, laissé clair, est bordé de deux zones grises que n'atteignent pas "
                                           "tous les rayons du soleil ; la lune effleure celle du bas");

} // namespace

TFormLune8::TFormLune8(const TPagePlace& place)
    : TModulePage(place)
{
    PaintBox1 = paintBox({ 0, 0, 350, 250 }, on(&TFormLune8::PaintBox1Paint));
    Memo1 = lessonMemo({ 352, 0, 441, 273 }, Memo1Lines);
    Memo2 = lessonMemo({ 0, 272, 793, 105 }, Memo2Lines);
    Button1 = button({ 680, 352, 56, 25 }, QStringLiteral("Suite"), on(&TFormLune8::Button1Click));
    Memo3 = lessonMemo({ 0, 376, 793, 105 }, Memo3Lines);

    PaintBox1->setAccessibleName(VueOmbre);
    Conceal({ Memo3 });
}

void TFormLune8::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Button1->SetEnabled(true);
    PaintBox1->setAccessibleName(VueOmbre);
    Conceal({ Memo3 });
    // "Suite" is the page's one step: Enter or Space takes it.
    Button1->SetFocus();
}

void TFormLune8::Rayons()
{
    // The Moon stands below the cone, whose edges run to the page's right edge.
    CielEclipse(Canvas, { 220, 170, 240, 190 });
    Canvas.MoveTo(1, 90);
    Canvas.LineTo(349, 143);
    Canvas.MoveTo(1, 190);
    Canvas.LineTo(349, 137);
}

void TFormLune8::Nuit()
{
    NuitTerre(Canvas);
}

void TFormLune8::PaintBox1Paint()
{
    Rayons();
    Canvas.Brush.setColor(clGray);
    Canvas.FloodFill(300, 140, clAqua, fsSurface);
    Nuit();
}

void TFormLune8::Button1Click()
{
    Button1->SetEnabled(false);
    // The penumbra picture is drawn over the first one from scratch; the cone of shadow keeps
    // the sky colour here, so that the greyed zones stand out.
    Rayons();
    Canvas.MoveTo(3, 91);
    Canvas.LineTo(350, 215);
    Canvas.MoveTo(3, 189);
    Canvas.LineTo(350, 65);
    Canvas.Brush.setColor(clSilver);
    Canvas.FloodFill(300, 100, clAqua, fsSurface);
    Canvas.FloodFill(300, 180, clAqua, fsSurface);
    Canvas.FloodFill(348, 140, clAqua, fsSurface);
    Nuit();
    PaintBox1->setAccessibleName(VuePenombre);
    Reveal({ Memo3 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
