// Jour et nuit, page 3 of 11: the pupil types the four seasons in order, says whether summer is
// hotter because the Sun shines longer and may type the reason; the right answers are counted.
#include "jour/UnitJour3.h"

#include "shell/Course.h"

#include <algorithm>

TFormJour3* FormJour3 = nullptr;

namespace {

// The keywords searched in the typed seasons, and the names of the correction, both in the
// order of the year taken as a cycle: after winter comes spring again.
const QString Saisons[4] = { QStringLiteral("PRINTEMPS"), QStringLiteral("ETE"), QStringLiteral("AUTOMNE"),
    QStringLiteral("HIVER") };
const QString NomsSaisons[4] = { QStringLiteral("printemps"), QStringLiteral("été"), QStringLiteral("automne"),
    QStringLiteral("hiver") };

// Upper-casing leaves "é" as it is: the summer typed "été" reads "éTé".
const QString EteAccentue = QStringLiteral("éTé");

// Below this many right answers since the menu, the pupil is advised to work through the module.
constexpr int BonnesReponsesSuffisantes = 8;

const QStringList Memo1Lines {
    QStringLiteral("Dernière question avant de commencer : elle porte sur les saisons. En France, on en distingue quatre."),
    QStringLiteral("Écris leurs noms en commençant par celle que tu veux, puis dans l'ordre où elles se suivent"),
    QStringLiteral("au cours de l'année, et appuie sur la touche Entrée."),
};

const QStringList Memo2Lines {
    QString(),
    QString(),
    QStringLiteral("Les régions tempérées ont elles aussi quatre saisons, mais la plupart des régions tropicales"),
    QStringLiteral("n'en connaissent que deux : la saison sèche et la saison des pluies."),
    QString(),
    QStringLiteral("On constate en France que la saison la plus chaude correspond à peu près à la période où les nuits sont les plus courtes."),
    QStringLiteral("A ton avis, peut-on dire qu'il fait plus chaud parce que le soleil brille plus longtemps ?"),
};

const QStringList Memo4Lines {
    QStringLiteral("La raison principale est qu'à cette saison le soleil est au plus haut dans le ciel. On y reviendra."),
    QString(),
    QString(),
    QString(),
};

const QStringList OuiNon { QStringLiteral("oui"), QStringLiteral("non") };

const QString Avertissement
    = QStringLiteral("Tu as fait plusieurs erreurs. Je te CONSEILLE FORTEMENT de poursuivre ce module");

} // namespace

TFormJour3::TFormJour3(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 8, 0, 785, 81 }, Memo1Lines);
    Edit1 = edit({ 8, 88, 785, 33 }, on(&TFormJour3::Edit1KeyDown));
    Memo2 = lessonMemo({ 8, 128, 785, 137 }, Memo2Lines);
    RadioGroup1 = radioGroup({ 24, 264, 120, 41 }, QString(), OuiNon, 2, on(&TFormJour3::RadioGroup1Click));
    Memo3 = lessonMemo({ 144, 272, 489, 57 }, { QString(), QString(), QString() });
    RadioGroup2 = radioGroup({ 648, 296, 120, 41 }, QString(), OuiNon, 2, on(&TFormJour3::RadioGroup2Click));
    Label3 = label({ 8, 336, 0, 0 }, QStringLiteral("vas-y"));
    Edit2 = edit({ 112, 336, 657, 33 }, on(&TFormJour3::Edit2KeyDown));
    Label2 = label({ 8, 376, 0, 0 }, QString());
    Memo4 = lessonMemo({ 8, 408, 769, 81 }, Memo4Lines);

    Edit1->setAccessibleName(QStringLiteral("Les quatre saisons, dans l'ordre"));
    RadioGroup1->setAccessibleName(QStringLiteral("Fait-il plus chaud parce que le soleil brille plus longtemps ?"));
    RadioGroup2->setAccessibleName(QStringLiteral("Peux-tu donner cette raison ?"));
    Edit2->setAccessibleName(QStringLiteral("La raison"));

    Conceal({ Memo2, RadioGroup1, Memo3, RadioGroup2, Edit2, Memo4 });
    Label3->SetVisible(false);
    Label2->SetVisible(false);
}

void TFormJour3::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Edit1->SetEnabled(true);
    Edit1->setText(QString());
    Edit1->SetFocus();
    // The seasons are awaited: no help until they are typed.
    ButtonAide->SetEnabled(false);
    Conceal({ Memo2, Memo3, Memo4 });
    Memo2->setLine(0, QString());
    Memo2->setLine(1, QString());
    Memo3->setLine(0, QString());
    Memo3->setLine(1, QString());
    Conceal({ RadioGroup1, RadioGroup2 });
    RadioGroup1->setItemIndex(-1);
    RadioGroup2->setItemIndex(-1);
    Conceal({ Edit2 });
    Edit2->setText(QString());
    Reessai = false;
    Label2->SetVisible(false);
    Label3->SetVisible(false);
}

QString TFormJour3::chaine(int s) const
{
    const auto nom = [s](int k) { return NomsSaisons[(s + k) % 4]; };
    return QStringLiteral("la bonne réponse est : ") + nom(0) + QStringLiteral(", ") + nom(1) + QStringLiteral(", ") + nom(2)
        + QStringLiteral(" et ") + nom(3) + QStringLiteral(".");
}

void TFormJour3::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    Edit1->SetEnabled(false);
    const QString s = Answer(Edit1->text());
    int p[4];
    for (int k = 0; k < 4; ++k)
        p[k] = Pos(Saisons[k], s);
    if (p[1] == 0)
        p[1] = Pos(EteAccentue, s);
    const int n = int(std::count_if(std::begin(p), std::end(p), [](int v) { return v > 0; }));

    QString verdict;
    if (n == 0) {
        verdict = QStringLiteral("n'écris pas n'importe quoi ! ") + chaine(0);
    } else if (n < 4) {
        verdict = QStringLiteral("Tu n'as cité que ") + IntToStr(n) + QStringLiteral(" nom(s) correct(s), ") + chaine(0);
    } else {
        // The season typed first (the lower index on equal positions) starts the cycle; the
        // three others must follow it in the order of the year.
        const int f = int(std::min_element(std::begin(p), std::end(p)) - std::begin(p));
        bool ordre = true;
        for (int k = 1; k < 4; ++k)
            ordre = ordre && p[(f + k) % 4] > p[(f + k - 1) % 4];
        if (ordre) {
            verdict = QStringLiteral("C'est juste, évidemment.");
            Reponses[rSaisons] = true;
        } else {
            verdict = QStringLiteral("Les noms sont corrects mais l'ordre ne l'est pas : ") + chaine(f);
        }
    }
    Memo2->setLine(0, verdict);
    Reveal({ Memo2 });
    ButtonAide->SetEnabled(true);
    Reveal({ RadioGroup1 });
    RadioGroup1->SetFocus();
}

void TFormJour3::RadioGroup1Click()
{
    const QString debut = RadioGroup1->itemIndex() == 0 ? QStringLiteral("En partie, mais il y a ")
                                                        : QStringLiteral("Un peu quand même, mais il y a effectivement ");
    Memo3->setLine(0,
        debut
            + QStringLiteral("une raison encore plus importante. Elle est aussi la cause de la brièveté des nuits. "
                             "Peux-tu donner cette raison ?"));
    RadioGroup1->SetEnabled(false);
    Reveal({ Memo3, RadioGroup2 });
    RadioGroup2->SetFocus();
}

void TFormJour3::RadioGroup2Click()
{
    // The group stays enabled: a pupil who said "oui" may still give up with "non".
    if (RadioGroup2->itemIndex() != 0) {
        fin();
        return;
    }
    Reveal({ Edit2 });
    Label3->SetVisible(true);
    ButtonAide->SetEnabled(false);
    Edit2->SetFocus();
}

void TFormJour3::Edit2KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString s = Answer(Edit2->text());
    Label2->SetVisible(true);
    if ((Has(s, QStringLiteral("HAUT")) && Has(s, QStringLiteral("PLUS")))
        || (Has(s, QStringLiteral("MOINS")) && HasAny(s, { "BAS", "OBLI", "INCLI" }))) {
        Label2->setCaption(QStringLiteral("Bien, effectivement :"));
        Reponses[rSaisons] = true;
        fin();
        return;
    }
    if (Reessai) {
        Label2->setCaption(QString());
        fin();
        return;
    }
    if (Has(s, QStringLiteral("PLUS")) && HasAny(s, { "NORD", "PRES", "PRèS" }))
        Label2->setCaption(QStringLiteral("Essaie de préciser cette réponse"));
    else if (HasAny(s, { "CHAL", "CHAUD", "BRILLE", "LUMI", "ETE", "éTé" }))
        Label2->setCaption(QStringLiteral("Tu tournes en rond ! Recommence"));
    else
        Label2->setCaption(QStringLiteral("Désolé, je ne comprends pas. Formule ta réponse d'une autre manière"));
    Reessai = true;
    Edit2->setText(QString());
    Edit2->SetFocus();
}

void TFormJour3::fin()
{
    const int c = int(std::count(Reponses.begin(), Reponses.end(), true));
    // Written on every ending, so that a pupil who comes back with enough right answers no
    // longer reads the warning of an earlier visit.
    Memo4->setLine(2, c < BonnesReponsesSuffisantes ? Avertissement : QString());
    Edit2->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    Reveal({ Memo4 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
