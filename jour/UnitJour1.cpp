// The pupil says whether the night is longer in December at Moscou and Sidney, and whether it lasts as long in Vienne and Montréal, in Oran and Accra.
#include "jour/UnitJour1.h"

#include "shell/Course.h"

TFormJour1* FormJour1 = nullptr;

namespace {

const QStringList YesNo { QStringLiteral("oui"), QStringLiteral("non") };

const QStringList Memo1Lines {
    QStringLiteral("Le jour, la nuit, les saisons : tout cela te semble sans doute bien connu."),
    QStringLiteral("Pourtant, avant toute explication, réponds d'abord à quelques questions :"),
    QStringLiteral("elles pourraient bien te réserver quelques surprises !"),
    QString(),
    QStringLiteral("En France la durée de la nuit est plus grande en décembre qu'en juillet. En est-il de même à Moscou ou à Sidney ?"),
    QString(),
};

const QStringList Memo4Lines {
    QString(),
    QStringLiteral("En est-il de même, à quelques minutes près, à Vienne et à Montréal qui ont presque la même latitude que Paris ?"),
    QString(),
    QString(),
};

const QStringList Memo5Lines {
    QStringLiteral("Et en est-il aussi de même, à quelques minutes près, à Oran et à Accra au Ghana qui ont presque la même longitude que Paris ?"),
};

// What Tirage selects on this page: a date with the length of the night at Paris, and the
// season in the southern hemisphere at that date.
struct TVariante {
    const char* date;
    const char* nuit;
    const char* saisonSud;
};
constexpr TVariante Variantes[3] = {
    { "27 février", "13 heures 10 minutes", "c'est l'été." },
    { "25 mai", "8 heures 24 minutes", "c'est presque l'hiver." },
    { "14 juillet", "8 heures 14 minutes", "c'est l'hiver." },
};

const TVariante& Variante(int tirage) { return Variantes[tirage >= 0 && tirage < 3 ? tirage : 0]; }

const QString MoscouFaux = QStringLiteral("première réponse fausse : Moscou est aussi dans l'hémisphère nord");
const QString SidneyFaux = QStringLiteral("deuxième réponse fausse : Sydney est dans l'hémisphère sud");
const QString OnYReviendra = QStringLiteral(" ! On y reviendra.");

} // namespace

TFormJour1::TFormJour1(const TPagePlace& place)
    : TModulePage(place)
{
    Memo2 = InfoMemo(this, { 16, 8, 777, 97 }, true, ivModule);
    Memo1 = lessonMemo({ 8, 112, 785, 105 }, Memo1Lines);
    Label2 = label({ 16, 230, 72, 20 }, QStringLiteral("à Moscou ?"));
    RadioGroup1 = radioGroup({ 112, 216, 137, 40 }, QString(), YesNo, 2, on(&TFormJour1::RadioGroup1Click));
    Label3 = label({ 408, 230, 63, 19 }, QStringLiteral("à Sidney ?"));
    RadioGroup2 = radioGroup({ 512, 216, 137, 40 }, QString(), YesNo, 2, on(&TFormJour1::RadioGroup2Click));
    Memo3 = lessonMemo({ 16, 264, 777, 57 }, { QString(), QString() });
    Memo4 = lessonMemo({ 16, 336, 777, 49 }, Memo4Lines);
    RadioGroup3 = radioGroup({ 24, 376, 137, 40 }, QString(), YesNo, 2, on(&TFormJour1::RadioGroup3Click));
    Label4 = label({ 184, 390, 0, 0 }, QString());
    Memo5 = lessonMemo({ 16, 424, 777, 25 }, Memo5Lines);
    RadioGroup4 = radioGroup({ 16, 456, 137, 40 }, QString(), YesNo, 2, on(&TFormJour1::RadioGroup4Click));
    // Grown up into the free strip below Memo5 (it was 33 pixels high from 464): the wrong
    // answer's explanation takes two rows, and one row is all 33 pixels hold.
    Memo6 = lessonMemo({ 160, 449, 625, 48 }, { QString(), QString() });

    // The groups have no caption on screen; a screen reader names each after its question.
    RadioGroup1->setAccessibleName(QStringLiteral("La nuit est-elle plus longue en décembre qu'en juillet à Moscou ?"));
    RadioGroup2->setAccessibleName(QStringLiteral("La nuit est-elle plus longue en décembre qu'en juillet à Sidney ?"));
    RadioGroup3->setAccessibleName(QStringLiteral("La nuit dure-t-elle autant à Vienne et à Montréal ?"));
    RadioGroup4->setAccessibleName(QStringLiteral("La nuit dure-t-elle autant à Oran et à Accra ?"));

    // The box was measured for the text; sized to its own text, the question mark is not cut off.
    Label3->setAutoSize(true);
    RadioGroup2->SetEnabled(false);
    Conceal({ Memo3, Memo4, RadioGroup3, Memo5, RadioGroup4, Memo6 });
    Label4->SetVisible(false);
}

void TFormJour1::FormShow()
{
    // The page has no PRECEDENT, so Retour is not read here.
    MoscouJuste = false;
    SidneyJuste = false;
    ButtonSuite->SetEnabled(false);
    Label4->SetVisible(false);
    RadioGroup1->SetEnabled(true);
    RadioGroup2->SetEnabled(false);
    RadioGroup1->setItemIndex(-1);
    RadioGroup2->setItemIndex(-1);
    Conceal({ RadioGroup3, RadioGroup4 });
    RadioGroup3->setItemIndex(-1);
    RadioGroup4->setItemIndex(-1);
    // Memo3 and Memo4 open on line 0, which Suite writes before they are shown again.
    Conceal({ Memo3, Memo4, Memo5, Memo6 });
    Memo6->setLine(0, QString());
    Memo6->setLine(1, QString());
    // The pupil answers with the keyboard straight away.
    RadioGroup1->SetFocus();
}

void TFormJour1::RadioGroup1Click()
{
    if (RadioGroup1->itemIndex() == 0)
        MoscouJuste = true;
    RadioGroup2->SetEnabled(true);
    RadioGroup1->SetEnabled(false);
    RadioGroup2->SetFocus();
}

void TFormJour1::RadioGroup2Click()
{
    if (RadioGroup2->itemIndex() == 1)
        SidneyJuste = true;
    RadioGroup2->SetEnabled(false);
    Suite();
}

void TFormJour1::Suite()
{
    QString verdict;
    if (MoscouJuste && SidneyJuste) {
        verdict = QStringLiteral("C'est exact.");
        Reponses[rMoscouSidney] = true;
    } else if (SidneyJuste) {
        verdict = MoscouFaux + OnYReviendra;
    } else if (MoscouJuste) {
        verdict = SidneyFaux + OnYReviendra;
    } else {
        verdict = MoscouFaux + QStringLiteral(" et ") + SidneyFaux + QStringLiteral(" !!") + OnYReviendra;
    }
    Memo3->setLine(0, verdict);
    Memo4->setLine(0,
        QStringLiteral("A Paris le ") + QString::fromUtf8(Variante(Tirage).date) + QStringLiteral(" la nuit dure ")
            + QString::fromUtf8(Variante(Tirage).nuit));
    Reveal({ Memo3, Memo4, RadioGroup3 });
    RadioGroup3->SetFocus();
}

void TFormJour1::RadioGroup3Click()
{
    if (RadioGroup3->itemIndex() == 0) {
        Label4->setCaption(QStringLiteral("C'est vrai."));
        Reponses[rVienneMontreal] = true;
    } else {
        Label4->setCaption(QStringLiteral("NON, ta réponse est fausse. On y reviendra."));
    }
    Label4->SetVisible(true);
    RadioGroup3->SetEnabled(false);
    Reveal({ Memo5, RadioGroup4 });
    RadioGroup4->SetFocus();
}

void TFormJour1::RadioGroup4Click()
{
    if (RadioGroup4->itemIndex() == 1) {
        Memo6->setLine(0, QStringLiteral("Bien sûr."));
        Reponses[rOranAccra] = true;
    } else {
        Memo6->setLine(0,
            QStringLiteral("NON, ta réponse est fausse. Par exemple dans l'hémisphère Sud, à la même longitude que celle de Paris, ")
                + QString::fromUtf8(Variante(Tirage).saisonSud) + QStringLiteral(" On y reviendra."));
    }
    Reveal({ Memo6 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
    RadioGroup4->SetEnabled(false);
}
