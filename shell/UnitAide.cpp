// The pupil opens the help over any lesson page, clicks a term of the course and reads its definition.
#include "shell/UnitAide.h"

#include "shell/Course.h"

#include <iterator>

TFormAide* FormAide = nullptr;

namespace {

// The list's items: each module's first item carries the module's name, and the items after
// it are indented so that their terms line up under the first term.
struct TItem {
    int indent;
    const char* text;
};

constexpr TItem Items[NombreTermes] = {
    { 0, "Module Soleil : Ciel nocturne " },
    { 24, "Constellations" },
    { 24, "Ecliptique" },
    { 24, "Etoile polaire" },
    { 24, "Grand cercle" },
    { 24, "Mouvement diurne" },
    { 24, "Période" },
    { 24, "Pôles" },
    { 24, "Sphère céleste" },
    { 0, "Module Jour et Nuit : Cercle polaire" },
    { 34, "Equateur" },
    { 34, "Equinoxe" },
    { 34, "Latitude" },
    { 34, "Longitude" },
    { 34, "Solstice" },
    { 34, "Tropique" },
    { 35, "Zénith   " },
    { 0, "Module Lune : Eclipse de lune" },
    { 24, "Eclipse de soleil" },
    { 24, "Libration" },
    { 24, "Période sidérale" },
    { 24, "Période synodique" },
    { 0, "Module Planètes : Conjonction" },
    { 29, "Elongation maximale" },
    { 29, "Opposition" },
    { 29, "Planète inférieure." },
    { 29, "Planète supérieure" },
    { 29, "Rétrogradation  " },
};

// The definitions, term after term in the order of the list; PremiereLigne says where each
// one starts. Lines are kept short enough to fit the definition area without wrapping.
constexpr const char* Definitions[] = {
    // Ciel nocturne
    "Le ciel nocturne est le ciel que l'on voit pendant la nuit,",
    "lorsqu'il n'y a pas de nuages.",
    // Constellations
    "Il y a très longtemps, les hommes ont regroupé les étoiles",
    "les plus brillantes du ciel en figures : les constellations.",
    "Personne ne sait quand ni comment elles ont été formées.",
    "On ne sait pas non plus si les noms des constellations",
    "(la Grande Ourse, le Lion...) devaient être compris au pied",
    "de la lettre ou s'ils n'étaient que des symboles.",
    // Ecliptique
    "Vu de la Terre, le Soleil se déplace parmi les étoiles.",
    "En un an, il décrit sur la sphère céleste un grand cercle",
    "que l'on appelle l'écliptique.",
    // Etoile polaire
    "L'étoile polaire semble immobile dans le ciel, car elle se",
    "trouve presque sur l'axe des pôles de la Terre prolongé.",
    "Dans l'hémisphère sud, on ne la voit pas : ce sont quatre",
    "étoiles, celles de la Croix du Sud, qui jouent ce rôle.",
    // Grand cercle
    "Un grand cercle est un cercle tracé sur une sphère et dont",
    "le centre est le centre de la sphère.",
    // Mouvement diurne
    "La Terre fait un tour sur elle-même, autour de l'axe des",
    "pôles, en un peu moins de 24 heures. C'est pourquoi les",
    "étoiles, le Soleil, les planètes et la Lune semblent tourner",
    "autour de nous en un jour : c'est le mouvement diurne.",
    "Il ne faut pas le confondre avec le mouvement annuel du",
    "Soleil parmi les étoiles, ni avec les mouvements réels de",
    "la Lune autour de la Terre et des planètes autour du Soleil,",
    "qui sont beaucoup plus lents.",
    // Période
    "La période est la durée qui sépare deux passages successifs",
    "d'un corps en mouvement au même point.",
    // Pôles
    "L'axe de rotation de la Terre passe par ses deux pôles, le",
    "pôle Nord et le pôle Sud. Dans l'interprétation ancienne,",
    "cet axe prolongé rencontre la sphère céleste en deux points,",
    "les pôles célestes ; la sphère céleste tourne autour de",
    "l'axe qui les joint, l'axe des pôles.",
    // Sphère céleste
    "Dans l'interprétation ancienne, la sphère céleste est une",
    "sphère immense qui porte les étoiles et ferme l'Univers.",
    "Elle tourne autour de l'axe des pôles.",
    // Cercle polaire
    "Un cercle polaire est l'un des deux parallèles de latitude",
    "66° 33' nord ou sud. Au-delà, vers le pôle, le Soleil reste",
    "invisible pendant au moins une journée entière chaque année.",
    // Equateur
    "L'équateur est le grand cercle de la Terre perpendiculaire",
    "à l'axe des pôles : tous ses points ont une latitude de 0°.",
    "Il partage la Terre en deux hémisphères, nord et sud.",
    "Son plan coupe la sphère céleste suivant un grand cercle",
    "appelé équateur céleste.",
    // Equinoxe
    "Les équinoxes sont les deux points où l'écliptique coupe",
    "l'équateur céleste. On appelle aussi équinoxes les dates",
    "où le Soleil passe en ces points : l'équinoxe de printemps,",
    "vers le 21 mars, et l'équinoxe d'automne, vers le 22",
    "septembre. Ces jours-là, le jour et la nuit sont égaux.",
    // Latitude
    "La latitude d'un lieu est sa distance angulaire à l'équateur.",
    "Elle se mesure en degrés, de 0° à 90°, au nord ou au sud.",
    "Tous les lieux de même latitude sont sur un même cercle",
    "parallèle à l'équateur, que l'on appelle un parallèle.",
    // Longitude
    "La longitude d'un lieu est l'angle entre le méridien de ce",
    "lieu et le méridien de Greenwich, pris comme origine.",
    "Elle se mesure en degrés, de 0° à 180°, à l'est ou à l'ouest.",
    "Le méridien d'un lieu est le demi-grand cercle de la Terre",
    "qui va d'un pôle à l'autre en passant par ce lieu.",
    // Solstice
    "Les solstices sont les deux points de l'écliptique les plus",
    "éloignés de l'équateur céleste. On appelle aussi solstices",
    "les dates où le Soleil passe en ces points : le solstice",
    "d'été, vers le 21 juin, et le solstice d'hiver, vers le",
    "23 décembre.",
    // Tropique
    "Les tropiques sont les parallèles de latitude 23° 27' nord",
    "(tropique du Cancer) et sud (tropique du Capricorne).",
    "Entre les deux tropiques, le Soleil passe au zénith, à la",
    "verticale, au moins une fois par an.",
    // Zénith
    "Le zénith d'un lieu est le point où la verticale de ce lieu,",
    "dirigée vers le haut, rencontre la sphère céleste.",
    "Dirigée vers le bas, la même verticale rencontre la sphère",
    "céleste au point opposé, que l'on appelle le nadir.",
    // Eclipse de lune
    "Il y a éclipse de lune quand la Terre est entre le Soleil et",
    "la Lune : la Lune est alors dans l'ombre de la Terre.",
    // Eclipse de soleil
    "Il y a éclipse de soleil quand la Lune est entre le Soleil et",
    "la Terre : la Lune cache alors le disque du Soleil.",
    // Libration
    "La libration est le balancement de la Lune autour de son axe",
    "de rotation.",
    // Période sidérale
    "La période sidérale de la Lune est la durée d'un tour complet",
    "de la Lune autour de la Terre : 27,32 jours en moyenne.",
    // Période synodique
    "La période synodique est la durée qui sépare deux nouvelles",
    "lunes (entre 29 et 30 jours). On l'appelle aussi lunaison.",
    // Conjonction
    "Une planète est en conjonction quand elle est alignée avec",
    "la Terre et le Soleil, du même côté de la Terre que le",
    "Soleil.",
    // Elongation maximale
    "Une planète inférieure est à son élongation maximale quand",
    "l'angle Soleil-Terre-planète est le plus grand possible.",
    // Opposition
    "Une planète supérieure est en opposition quand elle est",
    "alignée avec la Terre et le Soleil, la Terre se trouvant",
    "entre le Soleil et la planète.",
    // Planète inférieure
    "Une planète inférieure est une planète plus proche du",
    "Soleil que la Terre.",
    // Planète supérieure
    "Une planète supérieure est une planète plus éloignée du",
    "Soleil que la Terre.",
    // Rétrogradation
    "Sur la sphère céleste, une planète avance en général vers",
    "l'est. Mais il lui arrive de revenir en arrière pendant",
    "quelque temps : elle rétrograde, c'est la rétrogradation.",
};

constexpr bool tableIsSound()
{
    if (PremiereLigne.front() != 0)
        return false;
    for (int k = 0; k < NombreTermes; ++k) {
        int lines = PremiereLigne[k + 1] - PremiereLigne[k];
        if (lines < 1 || lines > LignesDefinition)
            return false;
    }
    return true;
}

static_assert(tableIsSound(), "every term needs at least one line and no more than the definition area shows");
static_assert(PremiereLigne.back() == int(std::size(Definitions)), "the first-line table must end at the store's size");

QStringList itemTexts()
{
    QStringList items;
    for (const TItem& item : Items)
        items << QString(item.indent, QLatin1Char(' ')) + QString::fromUtf8(item.text);
    return items;
}

QStringList definitionLines()
{
    QStringList lines;
    for (const char* line : Definitions)
        lines << QString::fromUtf8(line);
    return lines;
}

// The term an item names, as a screen reader should say it: without the module's name, the
// indentation or the trailing spaces.
QString termOf(int k)
{
    QString text = QString::fromUtf8(Items[k].text);
    int colon = text.indexOf(QLatin1String(" : "));
    if (colon >= 0)
        text = text.mid(colon + 3);
    return text.trimmed();
}

} // namespace

TFormAide::TFormAide()
    : TForm(QStringLiteral("AIDE"), wkDialog)
{
    Label1 = label({ 40, 8, 0, 0 }, QStringLiteral("Clique sur le mot qui t'intéresse."));
    Label1->setColor(clScrollBar);
    Label1->setFont({ .height = 21, .bold = true, .color = clMaroon });

    Memo1 = memo({ 8, 512, 400, 41 }, definitionLines());
    Memo1->SetVisible(false);

    Memo2 = memo({ 352, 40, 417, 321 }, QStringList(14, QString()));
    Memo2->setReadOnly(true);
    Memo2->setBorder(false);

    ListBox1 = listBox({ 16, 40, 321, 345 }, itemTexts(), 19, on(&TFormAide::ListBox1Click));

    Memo3 = InfoMemo(this, { 24, 392, 753, 121 }, true, ivHelp);

    Label1->setAccessibleName(Label1->caption());
    Memo1->setAccessibleName(QStringLiteral("Définitions"));
    ListBox1->setAccessibleName(QStringLiteral("Mots du cours"));
    // Screen readers say the term alone, not the indentation that lines it up on screen.
    for (int k = 0; k < NombreTermes; ++k)
        ListBox1->item(k)->setData(Qt::AccessibleTextRole, ListBox1->itemText(k).trimmed());
}

void TFormAide::FormShow()
{
    Affich(-1);
    ListBox1->setItemIndex(-1);
    // The list holds the keyboard from the start, so that the arrow keys go through the terms
    // at once; taking the focus chooses nothing.
    ListBox1->SetFocus();
}

void TFormAide::ListBox1Click() { Affich(ListBox1->itemIndex()); }

void TFormAide::Affich(int k)
{
    for (int i = 0; i < LignesDefinition; ++i)
        Memo2->setLine(i, QString());
    if (k < 0 || k >= NombreTermes) {
        Memo2->setAccessibleName(QStringLiteral("Définition : aucun mot choisi"));
        return;
    }
    QStringList shown;
    for (int j = PremiereLigne[k]; j < PremiereLigne[k + 1]; ++j) {
        Memo2->setLine(j - PremiereLigne[k], Memo1->line(j));
        shown << Memo1->line(j);
    }
    // The memo names itself after its text; the term goes first so that the reader says
    // which definition this is.
    Memo2->setAccessibleName(termOf(k) + QStringLiteral(" : ") + shown.join(QLatin1Char(' ')));
}
