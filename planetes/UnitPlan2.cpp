// The pupil names the superior planets, starting from those already named on page 1, reads the
// full list with the forgotten ones in capitals, then justifies which orbit is the Earth's.

#include "planetes/UnitPlan2.h"

#include "shell/Course.h"
#include "planetes/Orbites.h"

#include <algorithm>

TFormPlan2* FormPlan2 = nullptr;

namespace {

const QStringList Memo4Lines {
    QStringLiteral("Vénus, qui brille beaucoup le soir ou le matin, est aussi appelée \"l'étoile du berger\"."),
    QStringLiteral("Mercure, trop proche du soleil, est difficile à voir."),
    QStringLiteral("Les autres planètes sont dites supérieures. Elles peuvent être visibles n'importe quand dans la nuit, suivant l'époque."),
    QString(),
    QString(),
};
// The line of Memo4 that asks for the superior planets.
constexpr int InstructionLine = 3;

const QStringList Memo1Lines {
    QString(),
    QStringLiteral("Uranus, Neptune et Pluton sont invisibles à l'œil nu :"),
    QStringLiteral("Uranus a été découverte en 1781, Neptune en 1846 et Pluton en 1930."),
    QStringLiteral("Les Anciens ne connaissaient donc que cinq planètes en plus de la terre :"),
    QStringLiteral("Mercure, Vénus, Mars, Jupiter et Saturne."),
    QStringLiteral("Nous adoptons aujourd'hui l'univers de Copernic : le soleil est au centre et les planètes tournent autour de lui."),
    QStringLiteral("Les planètes, comme la terre, se déplacent sur des orbites presque circulaires."),
    QStringLiteral("Pour simplifier, nous représenterons ces orbites par des cercles centrés sur le soleil,"),
    QStringLiteral("tous situés dans le plan de l'écliptique."),
};
// The line of Memo1 that receives the list of the superior planets.
constexpr int AnswerLine = 0;

const QStringList Memo2Lines {
    QStringLiteral("Sur les dessins, S est le soleil (jaune), T la terre (bleue)"),
    QStringLiteral("et P une planète (rouge)."),
    QStringLiteral("C1 et C2 sont les trajectoires d'une planète supérieure P et de la terre T."),
    QStringLiteral("Retrouve et recopie ci-dessous la partie de la phrase de cet écran qui permet "),
    QStringLiteral("de justifier l'assertion suivante :"),
    QStringLiteral("\"C1 est la trajectoire de la terre\""),
};

// "a", "a et b", "a, b et c", and so on for any number of names.
QString JoinNames(const QStringList& names)
{
    QString s;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0)
            s += i == names.size() - 1 ? QStringLiteral(" et ") : QStringLiteral(", ");
        s += names[i];
    }
    return s;
}

} // namespace

int TFormPlan2::CountCitees() const { return int(std::count(Citees.begin(), Citees.end(), true)); }

QString TFormPlan2::Instruction() const
{
    if (Retour)
        return QStringLiteral("Cite à nouveau des planètes supérieures :");
    QStringList named;
    for (size_t i = 0; i < Citees.size(); ++i) {
        if (Citees[i])
            named << LowerCase(QString::fromLatin1(NomsSuperieures[i]));
    }
    if (named.isEmpty())
        return QStringLiteral("Cite les planètes supérieures que tu connais :");
    return QStringLiteral("Tu as cité déjà ") + JoinNames(named)
        + QStringLiteral(". Cite d'autres planètes supérieures :");
}

QString TFormPlan2::CountFeedback() const
{
    if (NbApres == NbAvant) {
        return NbAvant == 0 ? QStringLiteral("Tu n'as cité aucune planète supérieure.")
                            : QStringLiteral("Tu n'as pas cité de nouvelles planètes supérieures.");
    }
    if (NbApres == int(Citees.size()))
        return QStringLiteral("Très bien.");
    return QStringLiteral("tu as oublié ") + IntToStr(int(Citees.size()) - NbApres)
        + QStringLiteral(" planète(s) supérieure(s).");
}

// The full list, the planets the pupil named in small letters and the forgotten ones in
// capitals, so that the pupil sees at a glance what was missing.
QString TFormPlan2::AnswerSentence() const
{
    const int n = int(Citees.size());
    QString s = QStringLiteral("Les planètes supérieures sont ");
    if (NbApres == n)
        s += QStringLiteral(" donc ");
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromLatin1(NomsSuperieures[size_t(i)]);
        s += Citees[size_t(i)] ? LowerCase(name) : name;
        s += i < n - 2 ? QStringLiteral(", ") : i == n - 2 ? QStringLiteral(" et ") : QStringLiteral(".");
    }
    if (NbApres > 0 && NbApres < n)
        s += QStringLiteral(" (Figurent en majuscules celle(s) que tu as oublié de citer).");
    return s;
}

TFormPlan2::TFormPlan2(const TPagePlace& place)
    : TModulePage(place)
{
    Memo4 = memo({ 0, 0, 793, 81 }, Memo4Lines);
    Edit2 = edit({ 16, 88, 310, 27 }, on(&TFormPlan2::Edit2KeyDown));
    Label5 = label({ 336, 88, 0, 0 }, QString());
    Memo1 = memo({ 8, 112, 785, 201 }, Memo1Lines);
    PaintBox1 = paintBox({ 30, 330, 220, 160 }, on(&TFormPlan2::PaintBox1Paint));
    Label3 = label({ 126, 374, 0, 0 }, QStringLiteral("C1"));
    Label2 = label({ 205, 360, 0, 0 }, QStringLiteral("C2"));
    Memo2 = memo({ 312, 320, 489, 121 }, Memo2Lines);
    Edit1 = edit({ 304, 448, 409, 27 }, on(&TFormPlan2::Edit1KeyDown));
    Label4 = label({ 720, 448, 0, 0 }, QString());

    // Without a frame the four written lines of Memo4 fit its height, so that writing the
    // instruction never scrolls the first line out of sight.
    for (TMemo* m : { Memo4, Memo1, Memo2 }) {
        m->setReadOnly(true);
        m->setBorder(false);
    }
    TFont small = Font;
    small.height = 12;
    for (TLabel* l : { Label3, Label2 }) {
        l->setFont(small);
        l->setColor(clAqua);
        l->SetVisible(false);
    }
    for (TMemo* m : { Memo1, Memo2 }) {
        m->SetVisible(false);
        m->SetEnabled(false);
    }
    PaintBox1->setAccessibleName(QStringLiteral("Le soleil jaune au centre de deux orbites : C1, la plus petite, et C2, la plus grande"));
    Edit2->setAccessibleName(QStringLiteral("Planètes supérieures"));
    Edit1->setAccessibleName(QStringLiteral("Partie de phrase recopiée"));
    PaintBox1->SetVisible(false);
    Edit1->SetVisible(false);
    Edit1->SetEnabled(false);
    Label4->SetVisible(false);
    Label5->SetVisible(false);
}

void TFormPlan2::FormShow()
{
    ButtonSuite->SetEnabled(false);
    Memo1->setLine(AnswerLine, QString());
    ButtonAide->SetEnabled(false);
    NbAvant = CountCitees();
    Memo4->setLine(InstructionLine, Instruction());
    Edit1->setText(QString());
    Edit1->SetEnabled(false);
    Edit1->SetVisible(false);
    Edit2->SetEnabled(true);
    Edit2->setText(QString());
    for (TLabel* l : { Label4, Label5 }) {
        l->SetVisible(false);
        l->setCaption(QString());
    }
    for (TMemo* m : { Memo1, Memo2 }) {
        m->SetEnabled(false);
        m->SetVisible(false);
    }
    PaintBox1->SetVisible(false);
    Label2->SetVisible(false);
    Label3->SetVisible(false);
    Edit2->SetFocus();
}

void TFormPlan2::Edit2KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit2->text());
    Edit2->SetEnabled(false);
    // Back from page 3 the count would compare with the planets of an earlier visit, so it
    // is left out.
    if (!Retour)
        Label5->SetVisible(true);

    for (size_t i = 0; i < Citees.size(); ++i) {
        if (Has(t, QString::fromLatin1(NomsSuperieures[i])))
            Citees[i] = true;
    }
    NbApres = CountCitees();
    Label5->setCaption(CountFeedback());

    Memo1->setLine(AnswerLine, AnswerSentence());
    for (TMemo* m : { Memo1, Memo2 }) {
        m->SetEnabled(true);
        m->SetVisible(true);
    }
    Edit1->SetEnabled(true);
    Edit1->SetVisible(true);
    PaintBox1->SetVisible(true);
    Label2->SetVisible(true);
    Label3->SetVisible(true);
    Edit1->SetFocus();
}

void TFormPlan2::Edit1KeyDown(int key)
{
    if (key != KeyReturn)
        return;
    const QString t = Answer(Edit1->text());
    Edit1->SetEnabled(false);
    ButtonAide->SetEnabled(true);
    Label4->SetVisible(true);
    const bool justified = Has(t, QStringLiteral("VISIBLE")) && Has(t, QStringLiteral("IMPORTE"))
        && Has(t, QStringLiteral("QUAND")) && Has(t, QStringLiteral("NUIT"));
    Label4->setCaption(justified ? QStringLiteral("OUI.") : QStringLiteral("NON :"));
    ButtonSuite->SetEnabled(true);
    ButtonSuite->SetFocus();
}

void TFormPlan2::PaintBox1Paint()
{
    // The outer orbit C2 and the inner orbit C1 share their centre, the Sun.
    Orbites(Canvas, { 30, 330, 250, 490 }, { 140, 410 }, { 70, 40 }, clYellow, 4);
}
