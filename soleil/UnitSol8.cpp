// The pupil says at what time the Sun is back at the same place the next day, then has five
// seconds to work out how long a degree of the diurnal motion takes.
#include "soleil/UnitSol8.h"


// The page runs in one line: a chosen time brings the reply, the explanation and the question
// button; the button starts a single wait of five seconds; the end of the wait shows the solution
// and opens the way on. The timer is the only link between the last two steps, and no answer is
// read from the pupil there. FormShow stops it and hides the later steps again, so a new visit
// starts from the choice of time.
TFormSol8* FormSol8 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Comme les étoiles, le soleil a un mouvement diurne d'est en ouest. Comme pour l'étoile,"),
    QStringLiteral("repérons sa position au-dessus d'un arbre, de jour cette fois (le ciel est toujours sans nuage)."),
    QStringLiteral("Cette observation a lieu à 15 heures. Le lendemain on repère à nouveau le soleil dans la même position. Quelle heure est-il alors ?"),
};

// RadioGroup1Click goes by position: index 1 is 14H 56 and index 3 is 15H. Moving or adding a time
// means changing its cases too.
const QStringList RadioGroup1Items {
    QStringLiteral("14H 54 min"),
    QStringLiteral("14H 56 mim"),
    QStringLiteral("14H 58 min"),
    QStringLiteral("15H"),
    QStringLiteral("15H 2 min"),
    QStringLiteral("15H 4 min"),
    QStringLiteral("15H 6 min"),
};

// The empty first line receives the reply to the chosen time; the explanation below it is the same
// for all choices.
const QStringList Memo2Lines {
    QString(),
    QStringLiteral("Le mouvement diurne du soleil dure 24 heures : c'est lui qui règle le rythme de la vie des hommes."),
    QStringLiteral("La bonne réponse était donc 15H."),
    QStringLiteral("Petit problème : dans le mouvement diurne, les étoiles tournent d'est en ouest ;"),
    QStringLiteral("or le soleil avance chaque jour d'un degré vers l'est parmi elles : chaque jour, une étoile gagne"),
    QStringLiteral("donc un degré sur le soleil. Le soleil, lui, tourne de 360 degrés en 24 heures,"),
    QStringLiteral("c'est-à-dire en 60 × 24 = 1440 minutes."),
};

const QStringList Memo4Lines {
    QStringLiteral("Bien sûr, c'est 1440/360 = 4 minutes. Dans son mouvement diurne, une étoile gagne donc"),
    QStringLiteral("chaque jour 4 minutes sur le soleil : elle fait un tour en 23 heures 56 minutes, comme on l'a observé."),
};

const QStringList Memo5Lines {
    QStringLiteral("Interprétons ces faits."),
    QStringLiteral("Deux interprétations principales ont été développées :"),
    QStringLiteral("- l'interprétation ancienne, toujours employée dans le langage courant : on dit que le soleil se lève"),
    QStringLiteral("ou se couche, que les étoiles tournent. Elle correspond à ce que l'on voit depuis la Terre,"),
    QStringLiteral("mais pas à la réalité ;"),
    QStringLiteral("- l'interprétation moderne, développée d'abord par Copernic (en 1543)."),
    QStringLiteral("Examinons-les plus en détail"),
    QStringLiteral("dans les deux fiches suivantes."),
};

} // namespace

TFormSol8::TFormSol8(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 8, 0, 785, 65 }, Memo1Lines);
    RadioGroup1 = radioGroup({ 8, 72, 793, 41 }, QString(), RadioGroup1Items, 7, on(&TFormSol8::RadioGroup1Click));
    Memo2 = lessonMemo({ 8, 120, 785, 137 }, Memo2Lines);
    ButtonSuite1 = button({ 8, 264, 65, 25 }, QStringLiteral("Question"), on(&TFormSol8::ButtonSuite1Click));
    Memo3 = lessonMemo({ 88, 264, 441, 33 },
        { QStringLiteral("Trouver en combien de minutes il décrit un degré (5 secondes de réflexion).") });
    Memo4 = lessonMemo({ 0, 288, 809, 209 }, Memo4Lines);
    // This box lies inside that of Memo4: both end at 497, and Memo4 starts at 288, this one at
    // 336. The text of Memo4 has to fit in the 48 pixels between.
    Memo5 = lessonMemo({ 8, 336, 785, 161 }, Memo5Lines);
    // The 5000 ms are the "5 secondes" announced in Memo3, so the two change together.
    Timer1 = timer(5000, on(&TFormSol8::Timer1Timer));

    TFont rouge = Font;
    rouge.height = 13;
    rouge.bold = true;
    rouge.color = clRed;
    Memo3->setFont(rouge);
    Memo5->setColor(clAqua);
    Memo5->setBorder(true);
    RadioGroup1->setAccessibleName(QStringLiteral("Quelle heure est-il le lendemain ?"));

    Conceal({ Memo2, ButtonSuite1, Memo3, Memo4, Memo5 });
}

void TFormSol8::FormShow()
{
    ButtonSuite->SetEnabled(false);
    RadioGroup1->setItemIndex(-1);
    // RadioGroup1Click locked the group on an earlier visit; it must be open again before it is
    // given the focus.
    RadioGroup1->SetEnabled(true);
    // Keyboard users reach the time with the arrow keys and choose it with Space.
    RadioGroup1->SetFocus();
    Conceal({ Memo2 });
    Memo2->setLine(0, QString());
    // Stops a wait left running when the page was quit during the five seconds, which would
    // otherwise reveal the solution on the new visit.
    Timer1->SetEnabled(false);
    Conceal({ ButtonSuite1, Memo3, Memo4, Memo5 });
}

void TFormSol8::RadioGroup1Click()
{
    // The first choice is final; the group opens again only in FormShow.
    RadioGroup1->SetEnabled(false);
    // 14H 56 gets its own reply because it carries the star's 4 minutes over to the Sun. 15H is
    // right, and the other five times share the default.
    switch (RadioGroup1->itemIndex()) {
    case 1:
        Memo2->setLine(0, QStringLiteral("Mais non, on vient de voir que le soleil n'a pas une position fixe par rapport aux étoiles !"));
        break;
    case 3:
        Memo2->setLine(0, QStringLiteral("Evidemment, sinon une journée ne durerait pas 24 heures !"));
        break;
    default:
        Memo2->setLine(0, QStringLiteral("Si tu as raison, il fera bientôt jour en pleine nuit !"));
        break;
    }
    Reveal({ Memo2, ButtonSuite1 });
    ButtonSuite1->SetFocus();
}

void TFormSol8::ButtonSuite1Click()
{
    // One click is enough: the wait cannot be started a second time, and AIDE stays closed until
    // it ends.
    ButtonSuite1->SetEnabled(false);
    Reveal({ Memo3 });
    ButtonAide->SetEnabled(false);
    Timer1->SetEnabled(true);
}

void TFormSol8::Timer1Timer()
{
    // The timer would otherwise fire again every five seconds; stopping it first makes this a
    // single wait.
    Timer1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    Reveal({ Memo4, Memo5 });
    ButtonSuite->SetEnabled(true);
    // When the pupil has left the page in the meantime, the focus stays where the pupil is.
    ButtonSuite->SetFocus();
}
