// Planètes, page 8 of 9: the pupil reads how the ancients explained the planets' motions with the deferent and the epicycle.
#include "planetes/UnitPlan8.h"


// A reading page with no timer, picture or button of its own: the constructor fills one memo with
// fixed text, and the show handler opens the way to the next page at once.
TFormPlan8* FormPlan8 = nullptr;

namespace {

// Each string is one line of the memo, and an empty QString() leaves a blank line between
// paragraphs. The text refers to screens 5 and 7 and to the one that follows, so it must be kept
// in step with the order of the pages.
const QStringList Memo1Lines {
    QStringLiteral("Les Anciens n'avaient aucun moyen de mesurer les distances des planètes, mais ils interprétaient les"),
    QStringLiteral("variations de leur éclat comme des variations de leur distance à la terre."),
    QStringLiteral("Pour eux, seul un mouvement uniforme sur un cercle convenait à l'univers divin des astres."),
    QStringLiteral("Avec la terre au centre du monde, le soleil n'avait pas de rôle particulier : seule sa direction comptait."),
    QStringLiteral("D'ailleurs, dans les deux simulations où la terre était fixe, le soleil tournait autour de la terre et la"),
    QStringLiteral("planète autour du soleil."),
    QString(),
    QStringLiteral("Dans le système de Ptolémée, la planète P tourne d'un mouvement uniforme sur un cercle, l'épicycle,"),
    QStringLiteral("autour d'un point C ; et le point C tourne lui-même d'un mouvement uniforme sur un autre cercle,"),
    QStringLiteral("le déférent, autour de la terre T."),
    QStringLiteral("Pour une planète inférieure, le point C reste aligné avec la terre et le soleil."),
    QStringLiteral("Pour une planète supérieure, le point C fait le tour du déférent dans le temps que met la planète"),
    QStringLiteral("pour faire le tour de la sphère céleste, et les rayons CP et TS restent parallèles."),
    QString(),
    QStringLiteral("Pour mieux rendre compte des observations, on a ajouté bien d'autres cercles au fil des siècles :"),
    QStringLiteral("le système est devenu de plus en plus compliqué."),
    QStringLiteral("Copernic fut le premier à réagir contre ces mécanismes, en plaçant le soleil au centre."),
    QString(),
    QStringLiteral("L'écran suivant construit, avec un déférent et un épicycle, la trajectoire d'une planète imaginaire."),
    QStringLiteral("Il trace ensuite les trajectoires d'une planète supérieure et d'une planète inférieure telles"),
    QStringLiteral("qu'on les a simulées, la terre restant fixe, sur les écrans 5 et 7."),
    QString(),
    QString(),
    QStringLiteral("Clique sur SUIVANT."),
};

} // namespace

TFormPlan8::TFormPlan8(const TPagePlace& place)
    : TModulePage(place)
{
    // The 24 lines share a height of 481, about 20 pixels each, so check the fit when adding lines
    // or enlarging the font.
    Memo1 = lessonMemo({ 8, 0, 785, 481 }, Memo1Lines);
}

void TFormPlan8::FormShow()
{
    // A page to read: nothing holds SUIVANT back.
    ButtonSuite->SetEnabled(true);
    // This must follow the enabling, as a disabled button cannot take the focus; Enter or Space
    // then turns the page.
    ButtonSuite->SetFocus();
}
