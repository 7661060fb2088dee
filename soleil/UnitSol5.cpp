// The pupil names the circumpolar stars, then works out when a star sets some 90 days later.
#include "soleil/UnitSol5.h"

#include "forms/RunTime.h"
#include "shell/Course.h"

#include <array>

// Asks for the name of the stars that never set, then for the time at which another star sets 90
// days after a given date. FormShow draws one of three problems and has Question write its texts
// while the memos are still hidden. Both outcomes of the first question lead to Suite, which opens
// the hours box; the minutes box opens only after a right hour. Each of these two boxes allows one
// retry through Recommencer, and every way out of the problem goes through Fin, which explains the
// answer and enables ButtonSuite.
TFormSol5* FormSol5 = nullptr;

namespace {

// A setting-time problem: a star sets at a given time one day and 4 minutes earlier each next
// day; 90 days later it sets 6 hours earlier.
struct TVariante {
    // The texts are fragments joined as they stand by Question and Fin, so their spaces and
    // punctuation matter: finExemple begins with a space, dateDemandee brings its own question
    // mark, and dateConclusion ends with the space that comes before "l'étoile".
    const char* exemple;
    const char* finExemple;
    const char* dateDemandee;
    // Compared with the first two characters typed, so it must be at most two characters long.
    const char* heures;
    // Every spelling of the minutes that is accepted.
    std::array<const char*, 2> minutes;
    // The same day as dateDemandee, worded for the conclusion. When a date changes, both must
    // change, and the day must stay 90 days after the one in exemple: from 1 July, 30 days lead to
    // 31 July, 61 to 31 August and 90 to 29 September.
    const char* dateConclusion;
    // The same time as heures and minutes, written out: 23 hours less 6 gives 17H, midnight less 6
    // gives 18H, and 23H 30 less 6 gives 17H 30.
    const char* heureConclusion;
};

// The third problem's days all fall in June.
const std::array<TVariante, 3> Variantes { {
    { "23 heures le 1er juillet", " se couche à 22H 56 min le 2 juillet et à 22H 52 min le 3 juillet", "29 septembre ?",
        "17", { "0", "00" }, "29 septembre ", "17H." },
    { "minuit le soir du 1er juin", " se couche à 23H 56 min le 2 juin et à 23H 52 min le 3 juin", "30 août ?", "18",
        { "0", "00" }, "30 août ", " 18H" },
    { "23H 30 min  le 15 juin", " se couche à 23H 26 min le 16 juin et à 23H 22 min le 17 juin", "13 septembre ?",
        "17", { "30", "30" }, "13 septembre ", " 17H 30" },
} };

const QStringList Memo1Lines {
    QStringLiteral("Les étoiles proches de l'étoile polaire restent toujours au-dessus de l'horizon :"),
    QStringLiteral("on peut donc les voir toutes les nuits, pourvu que le ciel soit dégagé."),
    QStringLiteral("Connais-tu le nom donné à ces étoiles ?"),
};

// The blank fifth entry, index 4, is the place where Question writes the example of the problem
// drawn.
const QStringList Memo3Lines {
    QStringLiteral("Circumpolaire veut dire qui TOURNE autour de la POLAIRE."),
    QStringLiteral("Dans l'Égypte ancienne, on les appelait \"étoiles qui ne connaissent pas l'anéantissement\"."),
    QString(),
    QStringLiteral("Une étoile plus éloignée de l'étoile polaire se lève et se couche, comme le Soleil."),
    QString(),
    QString(),
    QString(),
};

// The blank third entry, index 2, is filled by Fin with the date and time of the problem drawn;
// the other lines hold for all three problems, since each spans 90 days.
const QStringList Memo4Lines {
    QStringLiteral("Entre les deux dates, 90 jours se sont écoulés, et chaque jour l'étoile s'est couchée"),
    QStringLiteral("4 minutes plus tôt que la veille : soit 90 × 4 = 360 minutes, c'est-à-dire 6 heures plus tôt."),
    QString(),
    QStringLiteral("Mais à cette date et à cette heure, le Soleil n'est pas encore couché : on ne verra donc"),
    QStringLiteral("cette étoile que tôt le matin si elle se lève avant le Soleil, sinon pas du tout ce jour-là."),
    QStringLiteral("Ce mouvement circulaire des étoiles s'appelle le mouvement diurne. Sa période (la durée entre"),
    QStringLiteral("deux passages d'une étoile au même endroit) n'est pas exactement de 24 heures : c'est pourquoi,"),
    QStringLiteral("d'un même lieu, on ne voit pas toujours les mêmes étoiles."),
};

const QString Recommence = QStringLiteral("Recommence");

// Only the first two characters of a box count, as typed: neither upper-cased nor trimmed.
QString DeuxPremiers(const TEdit* edit) { return edit->text().left(2); }

} // namespace

TFormSol5::TFormSol5(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = lessonMemo({ 8, 0, 785, 65 }, Memo1Lines);
    RadioGroup1 = radioGroup({ 280, 48, 113, 41 }, QString(), { QStringLiteral("oui"), QStringLiteral("non") }, 2,
        on(&TFormSol5::RadioGroup1Click));
    Label1 = label({ 416, 64, 105, 25 }, QStringLiteral("Donne ce nom "));
    Edit1 = edit({ 544, 61, 241, 27 }, on(&TFormSol5::Edit1KeyDown));
    Memo2 = lessonMemo({ 8, 96, 793, 25 }, { QString() });
    // Ends at the page's right edge: a wider box would wrap the example beyond it, out of sight.
    Memo3 = lessonMemo({ 8, 128, 792, 121 }, Memo3Lines);
    Memo5 = lessonMemo({ 8, 256, 401, 49 }, { QString(), QString() });
    Edit2 = edit({ 416, 264, 33, 41 }, on(&TFormSol5::Edit2KeyDown));
    Labelh = label({ 456, 272, 17, 19 }, QStringLiteral("H"));
    Edit3 = edit({ 480, 264, 33, 41 }, on(&TFormSol5::Edit3KeyDown));
    Labelmin = label({ 520, 272, 25, 19 }, QStringLiteral("min"));
    LabelRep = label({ 672, 264, 113, 33 }, QString());
    Memo4 = lessonMemo({ 8, 304, 785, 193 }, Memo4Lines);

    // The colour is changed on a copy, so the page's own font keeps its colour for the other
    // controls.
    TFont rouge = Font;
    rouge.color = clRed;
    LabelRep->setFont(rouge);
    RadioGroup1->setAccessibleName(QStringLiteral("Connais-tu le nom donné à ces étoiles ?"));
    Edit1->setAccessibleName(QStringLiteral("Nom donné aux étoiles proches de l'étoile polaire"));
    Edit2->setAccessibleName(QStringLiteral("Heure du coucher de l'étoile : les heures"));
    Edit3->setAccessibleName(QStringLiteral("Heure du coucher de l'étoile : les minutes"));

    Label1->SetVisible(false);
    Conceal({ Edit1, Memo2, Memo3, Memo5, Edit2, Edit3, Memo4 });
    Labelh->SetVisible(false);
    Labelmin->SetVisible(false);
    LabelRep->SetVisible(false);
}

void TFormSol5::FormShow()
{
    Randomize();
    ButtonSuite->SetEnabled(false);
    Conceal({ Memo2, Memo5 });
    Memo2->setLine(1, QString());
    Memo5->setLine(0, QString());
    RadioGroup1->SetEnabled(true);
    RadioGroup1->setItemIndex(-1);
    RadioGroup1->SetFocus();
    Label1->SetVisible(false);
    // The answer boxes are disabled as well as hidden, so that none can take the keyboard
    // before its question is asked.
    Conceal({ Edit1 });
    Edit1->setText(QString());
    Conceal({ Memo3 });
    // Random(3) gives 0, 1 or 2, the valid indices of Variantes. The number is kept in the form
    // because the answer handlers and Fin must use the same problem as the question.
    Variante = Random(3);
    Question(Variante);
    Labelh->SetVisible(false);
    Labelmin->SetVisible(false);
    Conceal({ Edit2, Edit3 });
    Edit2->setText(QString());
    Edit3->setText(QString());
    // Both boxes get their second try back, otherwise a page shown again would end the problem at
    // the first mistake.
    Reessai2 = false;
    Reessai3 = false;
    Valide = true;
    LabelRep->SetVisible(false);
    Conceal({ Memo4 });
}

void TFormSol5::Question(int v)
{
    // The index is not checked here: v must be from 0 to 2.
    const TVariante& p = Variantes[size_t(v)];
    Memo3->setLine(4,
        QStringLiteral("Par exemple une étoile qui se couche à ") + QString::fromUtf8(p.exemple)
            + QString::fromUtf8(p.finExemple));
    Memo5->setLine(0,
        QStringLiteral("A quelle heure cette étoile se couchera-t-elle le ") + QString::fromUtf8(p.dateDemandee)
            + QStringLiteral(" Ecris tes réponses en chiffre(s)."));
}

void TFormSol5::RadioGroup1Click()
{
    RadioGroup1->SetEnabled(false);
    Reveal({ Memo2 });
    // Index 0 is "oui": the name has to be typed, and Suite waits for Edit1KeyDown. "non" gives
    // the name and goes on directly.
    if (RadioGroup1->itemIndex() == 0) {
        Label1->SetVisible(true);
        ButtonAide->SetEnabled(false);
        Reveal({ Edit1 });
        Edit1->SetFocus();
    } else {
        Memo2->setLine(1, QStringLiteral("On les appelle étoiles circumpolaires"));
        Suite();
    }
}

void TFormSol5::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    // This box alone upper-cases accented letters too.
    const QString t = AnsiUpperCase(Edit1->text());
    Edit1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    // Two fragments are looked for instead of the whole word, so the plural and small slips in the
    // middle, such as "circompolaire", are accepted.
    if (Has(t, QStringLiteral("CIRC")) && Has(t, QStringLiteral("POLAIR")))
        Memo2->setLine(1, QStringLiteral("C'EST JUSTE"));
    else
        Memo2->setLine(1, QStringLiteral("NON, On les appelle étoiles circumpolaires."));
    Suite();
}

void TFormSol5::Suite()
{
    Reveal({ Memo3, Memo5 });
    Labelh->SetVisible(true);
    Labelmin->SetVisible(true);
    Reveal({ Edit2 });
    Edit2->SetFocus();
    ButtonAide->SetEnabled(false);
    // The minutes box is shown but not enabled: FormShow left it disabled, and it stays so until
    // Edit2KeyDown accepts the hour.
    Edit3->SetVisible(true);
}

void TFormSol5::Edit2KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString debut = DeuxPremiers(Edit2);
    // For the first problem "17", "17h" and "17 heures" all give "17" and are right, while "5" is
    // wrong.
    Valide = debut == QString::fromUtf8(Variantes[size_t(Variante)].heures);
    if (Valide) {
        // The box is cut down to the part that was judged: "17h" becomes "17", next to the H
        // label.
        Edit2->setText(debut);
        Edit2->SetEnabled(false);
        // Removes a "Recommence" left by a first wrong hour, which would otherwise seem to speak
        // of the minutes.
        LabelRep->setCaption(QString());
        Edit3->SetEnabled(true);
        Edit3->SetFocus();
    } else if (Reessai2) {
        // A second wrong hour ends the problem: the minutes are not asked.
        Edit2->SetEnabled(false);
        LabelRep->setCaption(QStringLiteral("NON"));
        LabelRep->SetVisible(true);
        Fin();
    } else {
        Recommencer(Edit2, Reessai2);
    }
}

void TFormSol5::Edit3KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString debut = DeuxPremiers(Edit3);
    const TVariante& p = Variantes[size_t(Variante)];
    // A full hour may be typed "0" or "00". The third problem has one spelling only, so its two
    // entries are both "30".
    Valide = debut == QString::fromUtf8(p.minutes[0]) || debut == QString::fromUtf8(p.minutes[1]);
    if (Valide) {
        Edit3->setText(debut);
        // The label may still be hidden at this point; Fin makes it visible.
        LabelRep->setCaption(QStringLiteral("OUI"));
        Fin();
    } else if (Reessai3) {
        LabelRep->setCaption(QStringLiteral("NON"));
        Fin();
    } else {
        Recommencer(Edit3, Reessai3);
    }
}

void TFormSol5::Recommencer(TEdit* edit, bool& reessai)
{
    // The flag is passed by reference so that one method serves both boxes: it sets Reessai2 or
    // Reessai3, and the next wrong answer in that box takes the final branch.
    reessai = true;
    Valide = true;
    LabelRep->setCaption(Recommence);
    LabelRep->SetVisible(true);
    edit->setText(QString());
    edit->SetFocus();
}

void TFormSol5::Fin()
{
    const TVariante& p = Variantes[size_t(Variante)];
    // Needed when the problem ends on the minutes. After two wrong hours the box was never
    // enabled, and this changes nothing.
    Edit3->SetEnabled(false);
    LabelRep->SetVisible(true);
    ButtonAide->SetEnabled(true);
    // The line is written before Memo4 is revealed, and after a right answer as well as a wrong
    // one.
    Memo4->setLine(2,
        QStringLiteral("C'est pourquoi le ") + QString::fromUtf8(p.dateConclusion)
            + QStringLiteral("l'étoile se couchera à ") + QString::fromUtf8(p.heureConclusion));
    Reveal({ Memo4 });
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}
