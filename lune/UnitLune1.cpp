// Lune, page 1 of 9: the pupil guesses the Moon's time for one turn of the sky, in months, then in days.
#include "lune/UnitLune1.h"

#include "shell/Course.h"

TFormLune1* FormLune1 = nullptr;

namespace {

const QStringList Memo2Lines {
    QStringLiteral("Il faut d'abord observer ; on interprétera ensuite."),
    QStringLiteral("Vue de la Terre, la lune, comme le soleil, se lève à l'est et se couche à l'ouest."),
    QStringLiteral("Laissons de côté ce mouvement de chaque jour et repérons, jour après jour, la place de la lune"),
    QStringLiteral("parmi les étoiles : on constate qu'elle se déplace sur la sphère céleste, comme le soleil."),
    QStringLiteral("En un an, le soleil décrit sur la sphère céleste un cercle, l'écliptique."),
    QStringLiteral("La lune, elle aussi, décrit un cercle sur la sphère céleste."),
    QStringLiteral("A ton avis, "),
    QStringLiteral("combien de temps met-elle pour effectuer une révolution (un tour) ?"),
};

const QStringList Memo3Lines {
    QString(),
    QStringLiteral("Quel est le nombre de jours nécessaires à cette révolution ?"),
};

const QStringList Memo4Lines {
    QString(),
    QStringLiteral("Cette période, appelée période SIDERALE de la lune, est plus précisement 27,32 jours en moyenne."),
};

// Both answers about months end on the same reason, the Moon being where months come from.
const QString Mois = QStringLiteral("la lune est à l'origine du découpage en mois.");

} // namespace

TFormLune1::TFormLune1(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = InfoMemo(this, { 16, 8, 777, 97 }, true, ivModuleTwoEmptyLines);
    Memo2 = lessonMemo({ 16, 120, 777, 161 }, Memo2Lines);
    RadioGroup1 = radioGroup({ 32, 280, 753, 49 }, QString(),
        { QStringLiteral("un mois environ"), QStringLiteral("deux mois environ"), QStringLiteral("six mois environ"),
            QStringLiteral("un an environ") },
        4, on(&TFormLune1::RadioGroup1Click));
    Memo3 = lessonMemo({ 8, 328, 785, 65 }, Memo3Lines);
    RadioGroup2 = radioGroup({ 32, 400, 753, 49 }, QString(),
        { QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("29"), QStringLiteral("30"), QStringLiteral("31"),
            QStringLiteral("32") },
        6, on(&TFormLune1::RadioGroup2Click));
    Memo4 = lessonMemo({ 8, 448, 777, 49 }, Memo4Lines);

    for (TMemo* m : { Memo3, Memo4 }) {
        m->SetVisible(false);
        m->SetEnabled(false);
    }
    RadioGroup2->SetVisible(false);
    RadioGroup2->SetEnabled(false);
}

void TFormLune1::FormShow()
{
    // The page has no PRECEDENT, so Retour is not read here.
    ButtonSuite->SetEnabled(false);
    RadioGroup1->SetEnabled(true);
    RadioGroup2->SetEnabled(false);
    RadioGroup2->SetVisible(false);
    RadioGroup1->setItemIndex(-1);
    RadioGroup2->setItemIndex(-1);
    Memo3->SetVisible(false);
    Memo3->SetEnabled(false);
    Memo4->SetVisible(false);
    Memo4->SetEnabled(false);
    Memo3->setLine(0, QString());
    Memo4->setLine(0, QString());
    // Keyboard users can answer straight away: the arrow keys reach an answer, Space chooses it.
    RadioGroup1->SetFocus();
}

void TFormLune1::RadioGroup1Click()
{
    if (RadioGroup1->itemIndex() == 0)
        Memo3->setLine(0, QStringLiteral("Oui, ") + Mois);
    else
        Memo3->setLine(0,
            QStringLiteral("Non ! de même que le soleil est à l'origine de l'idée d'année, ") + Mois
                + QStringLiteral(" La bonne réponse est la première (environ un mois)."));
    RadioGroup1->SetEnabled(false);
    Memo3->SetVisible(true);
    Memo3->SetEnabled(true);
    RadioGroup2->SetEnabled(true);
    RadioGroup2->SetVisible(true);
    // Disabling the answered group took the focus away; the next question takes it.
    RadioGroup2->SetFocus();
}

void TFormLune1::RadioGroup2Click()
{
    // The group stays answerable: each new choice replaces the feedback of the previous one.
    switch (RadioGroup2->itemIndex()) {
    case 0:
    case 1:
        Memo4->setLine(0, QStringLiteral("C'est bien."));
        break;
    case 2:
    case 3:
        Memo4->setLine(0, QStringLiteral("Non, peut-être confonds-tu avec une autre période qu'on va étudier bientôt ?"));
        break;
    default:
        Memo4->setLine(0, QStringLiteral("Non, tu vas voir bientôt pourquoi tu ne peux pas avoir raison !"));
        break;
    }
    Memo4->SetVisible(true);
    Memo4->SetEnabled(true);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
