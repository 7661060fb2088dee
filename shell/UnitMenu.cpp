/*
 * Builds the menu page and turns the click on a module's button into a jump to that module. The
 * constructor lays out the rows, and the four module handlers hand a number to openModule, which
 * asks the course for the module's first page and goes there from this form. FormShow renews the
 * shared course state before a module can be picked, so a pupil who comes back to the menu starts
 * again with a new draw and blank answers.
 */
#include "shell/UnitMenu.h"

#include "forms/Dialogs.h"
#include "forms/RunTime.h"
#include "shell/Course.h"

TFormMenu* FormMenu = nullptr;

const char* const Credits = "Velundra, cours d'astronomie pour les élèves. Conception et réalisation : "
                            "l'équipe Velundra. Édition de décembre 2026.";

namespace {

const QStringList MenuText {
    QStringLiteral("Ce cours d'astronomie te propose quatre modules :"),
    QStringLiteral("– « Le soleil » ;"),
    QStringLiteral("– « Le jour et la nuit » ;"),
    QStringLiteral("– « La lune » ;"),
    QStringLiteral("– « Les planètes »."),
    QStringLiteral("Il vaut mieux faire le module « Le soleil » avant les trois autres, qui sont indépendants"),
    QStringLiteral("les uns des autres : tu peux les faire dans l'ordre que tu veux."),
    QStringLiteral("Sur chaque fiche, des boutons te permettent de revoir la fiche précédente,"),
    QStringLiteral("de revenir au menu ou d'obtenir des explications supplémentaires."),
};

} // namespace

TFormMenu::TFormMenu(TCourse* course)
    : TForm(QStringLiteral("Menu "))
    , course_(course)
{
    Label1 = label({ 0, 8, 801, 57 }, QStringLiteral("VELUNDRA"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setColor(clAqua);
    Label1->setFont({ .name = QStringLiteral("Bimini"), .height = 32, .bold = true });

    Memo1 = memo({ 0, 72, 801, 177 }, MenuText);
    Memo1->setReadOnly(true);

    Image1 = image({ 16, 304, 345, 185 }, QStringLiteral(":/pictures/menu.svg"));
    Image1->setAccessibleName(QStringLiteral("Le soleil et des planètes sur leurs orbites"));

    const TFont rowFont { .name = QStringLiteral("Arial"), .height = 16, .bold = true, .color = clRed };
    // Rows are 48 pixels apart and each button starts 8 pixels above its label: 280 for 288, 328
    // for 336. Moving a row means changing both.
    Label2 = label({ 384, 288, 161, 25 }, QStringLiteral("Le soleil"));
    Label3 = label({ 384, 336, 169, 19 }, QStringLiteral("Le jour et la nuit"));
    Label4 = label({ 384, 384, 161, 25 }, QStringLiteral("La lune"));
    Label5 = label({ 384, 432, 217, 25 }, QStringLiteral("Les planètes"));
    Label6 = label({ 384, 480, 0, 0 }, QStringLiteral("Quitter"));
    for (TLabel* l : { Label2, Label3, Label4, Label5, Label6 })
        l->setFont(rowFont);

    Button1 = button({ 616, 280, 97, 33 }, QString(), on(&TFormMenu::Button1Click));
    Button2 = button({ 616, 328, 97, 33 }, QString(), on(&TFormMenu::Button2Click));
    Button3 = button({ 616, 376, 97, 33 }, QString(), on(&TFormMenu::Button3Click));
    Button4 = button({ 616, 424, 97, 33 }, QString(), on(&TFormMenu::Button4Click));
    // The module buttons carry no caption: a screen reader names them after their row.
    const std::pair<TButton*, TLabel*> rows[] = { { Button1, Label2 }, { Button2, Label3 }, { Button3, Label4 },
        { Button4, Label5 } };
    // This runs after the labels and buttons exist, since it copies the captions. The "Quitter"
    // row is left out because its button has a caption of its own.
    for (auto [b, l] : rows) {
        b->setHandCursor();
        b->setAccessibleName(l->caption());
    }

    BitBtn1 = bitBtn({ 616, 472, 97, 33 }, bkClose, QStringLiteral("&Fermer"));

    Button5 = button({ 16, 504, 153, 40 }, QStringLiteral("A propos..."), on(&TFormMenu::Button5Click));
    Button5->setFont({ .height = 21, .bold = true, .italic = true, .color = clRed });
}

void TFormMenu::FormShow()
{
    // Seeding must come before the draw below, or the draw would not depend on the new seed.
    Randomize();
    TCourseState& state = course_->state;
    state.Retour = false;
    // The draw is 0, 1 or 2.
    state.Tirage = Random(3);
    state.Reponses.fill(false);
}

// Modules are numbered from 0 in the order of the menu rows, so the third button passes 2 for « La
// lune ».
void TFormMenu::openModule(int module) { course_->goTo(this, course_->firstPage(module)); }

void TFormMenu::Button1Click() { openModule(0); }
void TFormMenu::Button2Click() { openModule(1); }
void TFormMenu::Button3Click() { openModule(2); }
void TFormMenu::Button4Click() { openModule(3); }

void TFormMenu::Button5Click() { ShowMessage(QString::fromUtf8(Credits)); }
