// The pupil reads why people once knew the stars well, then goes on to observe them.
#include "soleil/UnitSol1.h"

#include "shell/Course.h"

TFormSol1* FormSol1 = nullptr;

namespace {

const QStringList Memo1Lines {
    QStringLiteral("Autrefois, les étoiles faisaient partie de la vie de tous les jours."),
    QString(),
    QStringLiteral("On ne voit pas les mêmes étoiles tout au long de l'année, et l'apparition de certaines"),
    QStringLiteral("d'entre elles dans le ciel marquait le début des travaux des champs : labours, semailles,"),
    QStringLiteral("moissons."),
    QString(),
    QStringLiteral("Pour les retrouver facilement, les hommes ont regroupé les étoiles les plus brillantes en"),
    QStringLiteral("constellations. C'est possible parce que les étoiles gardent les mêmes positions les unes"),
    QStringLiteral("par rapport aux autres."),
    QString(),
    QStringLiteral("Aujourd'hui, les étoiles ne jouent plus de rôle direct dans notre vie et, en ville, les"),
    QStringLiteral("immeubles et les lumières gênent leur observation."),
    QString(),
    QStringLiteral("Combien connaissent encore les constellations ?"),
    QString(),
    QStringLiteral("Commençons par quelques observations, des explications viendront (un peu) plus tard."),
};

} // namespace

TFormSol1::TFormSol1(const TPagePlace& place)
    : TModulePage(place)
{
    Memo1 = memo({ 24, 160, 753, 321 }, Memo1Lines);
    Memo1->setReadOnly(true);
    Memo2 = InfoMemo(this, { 24, 24, 753, 97 }, false, ivModule);
}

void TFormSol1::FormShow()
{
    // The page has nothing to work through: SUIVANT stays enabled and waits for Enter.
    ButtonSuite->SetFocus();
}
