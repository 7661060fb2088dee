// Lune, page 3 of 9: the pupil answers a chain of four questions on the lunation and the lunar eclipse.
#include "lune/UnitLune3.h"

#include "shell/Course.h"

TFormLune3* FormLune3 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Les phases reviennent périodiquement. A ton avis, quelle est la durée de cette période (c'est-à-dire par exemple "),
    QStringLiteral("combien de jours séparent deux pleines lunes successives) ?"),
};

const QStringList Memo2Lines {
    QString(),
    QStringLiteral("Cette période vaut en moyenne 29 jours et demi ; elle est très irrégulière et varie entre 29 et 30 jours."),
    QStringLiteral("On verra plus loin pourquoi elle est différente de la période sidérale."),
    QStringLiteral("Au fait, quelle est le nom de cette période ? (clique le nom exact dans la liste ci-dessous)."),
};

const QStringList Memo3Lines {
    QString(),
    QStringLiteral("Cette période est appelée lunaison ou période SYNODIQUE."),
    QString(),
    QStringLiteral("Changeons de sujet, as-tu déjà observé une éclipse de lune ? "),
};

const QStringList Memo4Lines {
    QString(),
    QStringLiteral("Une éclipse de lune ne peut avoir lieu que si la lune est dans une phase bien déterminée. Laquelle ?"),
};

const QStringList Memo5Lines {
    QString(),
    QStringLiteral("C'est bien sûr pendant la pleine lune qu'une éclipse de lune peut avoir lieu."),
};

} // namespace

TFormLune3::TFormLune3(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 16, 8, 769, 41 }, Memo1Lines);
    // The handler judges by position, not by text: 27 is index 0, 29 and 30 are 2 and 3, 32 is 5.
    // Reordering the answers means changing the cases of RadioGroup1Click too.
    RadioGroup1 = radioGroup({ 16, 48, 777, 41 }, QString(),
        { QStringLiteral("27"), QStringLiteral("28"), QStringLiteral("29"), QStringLiteral("30"), QStringLiteral("31"),
            QStringLiteral("32") },
        6, on(&TFormLune3::RadioGroup1Click));
    Memo2 = lessonMemo({ 16, 96, 777, 81 }, Memo2Lines);
    RadioGroup2 = radioGroup({ 16, 176, 761, 49 }, QString(),
        { QStringLiteral("lune rousse"), QStringLiteral("lune de miel"), QStringLiteral("lunaison"),
            QStringLiteral("lunette"), QStringLiteral("lunule") },
        5, on(&TFormLune3::RadioGroup2Click));
    Memo3 = lessonMemo({ 16, 232, 521, 81 }, Memo3Lines);
    RadioGroup3 = radioGroup({ 552, 280, 145, 41 }, QString(), { QStringLiteral("oui"), QStringLiteral("non") }, 2,
        on(&TFormLune3::RadioGroup3Click));
    Memo4 = lessonMemo({ 16, 320, 769, 49 }, Memo4Lines);
    RadioGroup4 = radioGroup({ 16, 376, 745, 41 }, QString(),
        { QStringLiteral("pleine lune"), QStringLiteral("dernier quartier"), QStringLiteral("nouvelle lune "),
            QStringLiteral("premier quartier") },
        4, on(&TFormLune3::RadioGroup4Click));
    Memo5 = lessonMemo({ 16, 416, 753, 81 }, Memo5Lines);

    RadioGroup1->setAccessibleName(QStringLiteral("Nombre de jours entre deux pleines lunes"));
    RadioGroup2->setAccessibleName(QStringLiteral("Nom de cette période"));
    RadioGroup3->setAccessibleName(QStringLiteral("As-tu déjà observé une éclipse de lune ?"));
    RadioGroup4->setAccessibleName(QStringLiteral("Phase d'une éclipse de lune"));

    Conceal({ Memo2, RadioGroup2, Memo3, RadioGroup3, Memo4, RadioGroup4, Memo5 });
}

void TFormLune3::FormShow()
{
    ButtonSuite->SetEnabled(false);
    // RadioGroup3Click can only clear this flag, so without the reset a "non" from an earlier
    // showing would still colour the last feedback.
    EclipseVue = true;
    RadioGroup1->SetEnabled(true);
    RadioGroup1->setItemIndex(-1);
    for (TRadioGroup* g : { RadioGroup2, RadioGroup3, RadioGroup4 }) {
        g->SetEnabled(false);
        g->SetVisible(false);
        g->setItemIndex(-1);
    }
    for (TMemo* m : { Memo2, Memo3, Memo4, Memo5 }) {
        m->SetVisible(false);
        m->SetEnabled(false);
        m->setLine(0, QString());
    }
    // Keyboard users can answer straight away: the arrow keys reach an answer, Space chooses it.
    RadioGroup1->SetFocus();
}

void TFormLune3::RadioGroup1Click()
{
    // 27 and 28 share the reply about the sidereal period, which lasts about 27.3 days; 29 and 30
    // both count as right because the mean is 29 and a half. The default takes 31 and 32.
    switch (RadioGroup1->itemIndex()) {
    case 0:
    case 1:
        Memo2->setLine(0, QStringLiteral("Non, cette période n'est pas la période de révolution sidérale."));
        break;
    case 2:
    case 3:
        Memo2->setLine(0, QStringLiteral("C'est exact"));
        break;
    default:
        Memo2->setLine(0, QStringLiteral("Il faut regarder la lune plus souvent. Profite des vacances pour regarder le ciel!"));
        break;
    }
    RadioGroup1->SetEnabled(false);
    Reveal({ Memo2, RadioGroup2 });
    // Disabling the answered group took the focus away; the next question takes it.
    RadioGroup2->SetFocus();
}

void TFormLune3::RadioGroup2Click()
{
    // Only "lunaison", index 2, is right. The two answers before it have replies of their own,
    // while "lunette" and "lunule" fall to the default.
    switch (RadioGroup2->itemIndex()) {
    case 0:
        Memo3->setLine(0, QStringLiteral("NON, ce nom désigne une période de l'année, au printemps."));
        break;
    case 1:
        Memo3->setLine(0, QStringLiteral("NON, le septième ciel peut avoir un sens en littérature, mais pas en astronomie."));
        break;
    case 2:
        Memo3->setLine(0, QStringLiteral("OUI"));
        break;
    default:
        Memo3->setLine(0, QStringLiteral("NON, consulte ton dictionnaire !"));
        break;
    }
    RadioGroup2->SetEnabled(false);
    Reveal({ Memo3, RadioGroup3 });
    RadioGroup3->SetFocus();
}

void TFormLune3::RadioGroup3Click()
{
    RadioGroup3->SetEnabled(false);
    // "oui" needs no comment: the next question follows at once.
    if (RadioGroup3->itemIndex() != 0) {
        Memo4->setLine(0,
            QStringLiteral("Ce n'est pourtant pas un évènement rare ! Regarde les prochaines (un bon calendrier t'en donnera les dates)."));
        EclipseVue = false;
    }
    Reveal({ Memo4, RadioGroup4 });
    RadioGroup4->SetFocus();
}

void TFormLune3::RadioGroup4Click()
{
    RadioGroup4->SetEnabled(false);
    // "pleine lune" is index 0. A wrong phase gets one of two replies, chosen by the third answer;
    // the right phase stands in Memo5's fixed line whatever was clicked.
    if (RadioGroup4->itemIndex() == 0)
        Memo5->setLine(0, QStringLiteral("C'est vrai"));
    else if (EclipseVue)
        Memo5->setLine(0, QStringLiteral("Il y a bien longtemps que tu n'as pas vu d'éclipse de lune, ou alors tu étais distrait !"));
    else
        Memo5->setLine(0, QStringLiteral("Il faut vraiment que tu regardes la prochaine éclipse de lune !"));
    Reveal({ Memo5 });
    // FormShow disabled this button, and a disabled control cannot take the focus, so enabling
    // comes first.
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
