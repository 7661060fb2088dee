// The pupil ticks the exact affirmations on polar day and night, then names a tropic and a polar circle from their definitions.
#include "jour/UnitJour2.h"

#include "shell/Course.h"

TFormJour2* FormJour2 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Voici maintenant quatre affirmations :"),
    QString(),
    QString(),
    QString(),
    QString(),
    QStringLiteral("coche les numéros des affirmations exactes puis clique sur le bouton OK."),
};

const QStringList Memo2Lines {
    QString(),
    QString(),
    QStringLiteral("Autre question : parmi les noms suivants, clique celui qui correspond à la définition suivante :"),
};

const QStringList Memo3Lines {
    QStringLiteral("Cercle parallèle à l'équateur terrestre.Le soleil passe deux fois par an à la verticale, c'est à dire au zénith, des points de la terre "),
    QStringLiteral("qui ont une latitude plus petite."),
    QString(),
    QString(),
};
constexpr int Memo3Reponse = 3;

const QStringList Memo4Lines {
    QStringLiteral("Recommence avec la définition suivante :"),
    QStringLiteral("Cercle parallèle à l'équateur terrestre. Au moins une fois par an le soleil ne se couche pas en chaque point de la terre qui a une "),
    QStringLiteral("latitude plus grande."),
    QString(),
    QString(),
};
constexpr int Memo4Reponse = 4;

// The item indexes of the five names that the two definitions expect.
constexpr int CerclePolaire = 1;
constexpr int Tropique = 2;

// The dates and poles that the affirmations quote: Tirage 0 and 1 take the first variant,
// 2 the second. D1 dates affirmations 1 and 2, D2 affirmations 3 and 4; P1 is the pole of
// affirmation 1, P2 that of affirmations 2 and 3. Affirmation 1 is the false one in both.
struct TVariante {
    const char* D1;
    const char* D2;
    const char* P1;
    const char* P2;
};
constexpr TVariante VarianteA { "23 décembre", "21juin", "sud", "nord" };
constexpr TVariante VarianteB { "21juin", "23 décembre", "nord", "sud" };

const TVariante& Variante(int tirage) { return tirage == 2 ? VarianteB : VarianteA; }

// The numbers of the exact affirmations left unticked, as in "2 et 4.".
QString Oubliees(const TCheckBox* const (&exactes)[3])
{
    QStringList numeros;
    for (int i = 0; i < 3; ++i) {
        if (!exactes[i]->checked())
            numeros << QString::number(i + 2);
    }
    return numeros.join(QStringLiteral(" et ")) + QStringLiteral(".");
}

} // namespace

TFormJour2::TFormJour2(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 16, 0, 505, 121 }, Memo1Lines);
    CheckBox1 = checkBox({ 560, 10, 40, 20 }, QStringLiteral("1"));
    CheckBox2 = checkBox({ 624, 10, 40, 20 }, QStringLiteral("2"));
    CheckBox3 = checkBox({ 688, 10, 40, 20 }, QStringLiteral("3"));
    CheckBox4 = checkBox({ 752, 10, 41, 20 }, QStringLiteral("4"));
    BitBtn1 = bitBtn({ 608, 64, 57, 25 }, bkOK, QStringLiteral("OK"), on(&TFormJour2::BitBtn1Click));
    Memo2 = lessonMemo({ 24, 128, 769, 65 }, Memo2Lines);
    RadioGroup1 = radioGroup({ 0, 208, 801, 41 }, QString(),
        { QStringLiteral("écliptique"), QStringLiteral("cercle polaire"), QStringLiteral("tropique"),
            QStringLiteral("équateur"), QStringLiteral("méridien de Greenwich") },
        5, on(&TFormJour2::RadioGroup1Click));
    Memo3 = lessonMemo({ 16, 256, 777, 97 }, Memo3Lines);
    Memo4 = lessonMemo({ 16, 360, 777, 121 }, Memo4Lines);

    int n = 1;
    for (TCheckBox* c : { CheckBox1, CheckBox2, CheckBox3, CheckBox4 }) {
        TFont f = Font;
        f.color = clRed;
        c->setFont(f);
        // The caption is only the number; a screen reader says what ticking it means.
        c->setAccessibleName(QStringLiteral("%1 : affirmation %1 exacte").arg(n++));
    }
    RadioGroup1->setAccessibleName(QStringLiteral("Nom qui correspond à la définition"));
    Conceal({ Memo2, RadioGroup1, Memo3, Memo4 });
}

void TFormJour2::FormShow()
{
    ButtonSuite->SetEnabled(false);
    const TVariante& v = Variante(Tirage);
    const QString d1 = QString::fromUtf8(v.D1);
    const QString d2 = QString::fromUtf8(v.D2);
    const QString p1 = QString::fromUtf8(v.P1);
    const QString p2 = QString::fromUtf8(v.P2);
    Memo1->setLine(1, QStringLiteral("1 - le ") + d1 + QStringLiteral(" au pôle ") + p1 + QStringLiteral(" le soleil n'est pas visible."));
    Memo1->setLine(2, QStringLiteral("2 - le ") + d1 + QStringLiteral(" au pôle ") + p2 + QStringLiteral(" il n'y a pas de jour."));
    Memo1->setLine(3, QStringLiteral("3 - le ") + d2 + QStringLiteral(" il n'y a pas de nuit au pôle ") + p2 + QStringLiteral("."));
    Memo1->setLine(4, QStringLiteral("4 - le ") + d2 + QStringLiteral(" à Quito, sur l'équateur, la nuit dure 12 heures."));
    for (TCheckBox* c : { CheckBox1, CheckBox2, CheckBox3, CheckBox4 }) {
        c->SetEnabled(true);
        c->setChecked(false);
    }
    BitBtn1->SetEnabled(true);
    Conceal({ Memo2, Memo3, Memo4 });
    Memo3->setLine(Memo3Reponse, QString());
    Memo4->setLine(Memo4Reponse, QString());
    Memo2->setLine(0, QString());
    Memo2->setLine(1, QString());
    Conceal({ RadioGroup1 });
    RadioGroup1->setItemIndex(-1);
    SecondeDefinition = false;
    // The pupil starts at the first box: Space ticks it, Tab goes on to the next one.
    CheckBox1->SetFocus();
}

void TFormJour2::BitBtn1Click()
{
    // Affirmation 1 is the false one: it is right to leave it unticked.
    const bool premiere = !CheckBox1->checked();
    Reponses[rAffirmation1] = premiere;
    Reponses[rAffirmation2] = CheckBox2->checked();
    Reponses[rAffirmation3] = CheckBox3->checked();
    Reponses[rAffirmation4] = CheckBox4->checked();
    const TCheckBox* const exactes[3] = { CheckBox2, CheckBox3, CheckBox4 };
    int oubliees = 0;
    for (const TCheckBox* c : exactes)
        oubliees += c->checked() ? 0 : 1;

    for (TCheckBox* c : { CheckBox1, CheckBox2, CheckBox3, CheckBox4 })
        c->SetEnabled(false);
    Reveal({ Memo2 });

    const QString fausse = premiere ? QString() : QStringLiteral("L'affirmation 1 est fausse. ");
    QString verdict;
    switch (oubliees) {
    case 3:
        verdict = (premiere ? QString() : QStringLiteral("Réfléchis, tu as tout faux ! "))
            + QStringLiteral("Seule la première affirmation est fausse.");
        break;
    case 2:
        verdict = fausse + QStringLiteral("tu as oublié les deux affirmations exactes N° ") + Oubliees(exactes);
        break;
    case 1:
        verdict = fausse + QStringLiteral("Tu as oublié l'affirmation exacte N° ") + Oubliees(exactes);
        break;
    default:
        verdict = premiere ? QStringLiteral("Très bien.") : fausse;
        break;
    }
    Memo2->setLine(0, verdict);

    BitBtn1->SetEnabled(false);
    Reveal({ RadioGroup1, Memo3 });
    RadioGroup1->SetFocus();
}

void TFormJour2::RadioGroup1Click()
{
    if (!SecondeDefinition) {
        SecondeDefinition = true;
        if (RadioGroup1->itemIndex() == Tropique) {
            Memo3->setLine(Memo3Reponse, QStringLiteral("OUI"));
            Reponses[rTropique] = true;
        } else {
            Memo3->setLine(Memo3Reponse, QStringLiteral("NON, c'est d'un tropique qu'il s'agit."));
        }
        // The same group answers the second definition: it stays enabled with nothing chosen.
        RadioGroup1->setItemIndex(-1);
        Reveal({ Memo4 });
        return;
    }
    if (RadioGroup1->itemIndex() == CerclePolaire) {
        Memo4->setLine(Memo4Reponse, QStringLiteral("C'est juste"));
        Reponses[rCerclePolaire] = true;
    } else {
        Memo4->setLine(Memo4Reponse, QStringLiteral("NON, c'est d'un cercle polaire qu'il s'agit."));
    }
    RadioGroup1->SetEnabled(false);
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
