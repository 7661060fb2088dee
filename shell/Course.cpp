#include "shell/Course.h"

#include "forms/Announcer.h"
#include "forms/Application.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"

#include "soleil/UnitSol1.h"
#include "soleil/UnitSol10.h"
#include "soleil/UnitSol2.h"
#include "soleil/UnitSol3.h"
#include "soleil/UnitSol4.h"
#include "soleil/UnitSol5.h"
#include "soleil/UnitSol6.h"
#include "soleil/UnitSol7.h"
#include "soleil/UnitSol8.h"
#include "soleil/UnitSol9.h"

#include "jour/UnitJour1.h"
#include "jour/UnitJour10.h"
#include "jour/UnitJour11.h"
#include "jour/UnitJour2.h"
#include "jour/UnitJour3.h"
#include "jour/UnitJour4.h"
#include "jour/UnitJour5.h"
#include "jour/UnitJour6.h"
#include "jour/UnitJour7.h"
#include "jour/UnitJour8.h"
#include "jour/UnitJour9.h"

#include "lune/UnitLune1.h"
#include "lune/UnitLune2.h"
#include "lune/UnitLune3.h"
#include "lune/UnitLune4.h"
#include "lune/UnitLune5.h"
#include "lune/UnitLune6.h"
#include "lune/UnitLune7.h"
#include "lune/UnitLune8.h"
#include "lune/UnitLune9.h"

#include "planetes/UnitPlan1.h"
#include "planetes/UnitPlan2.h"
#include "planetes/UnitPlan3.h"
#include "planetes/UnitPlan4.h"
#include "planetes/UnitPlan5.h"
#include "planetes/UnitPlan6.h"
#include "planetes/UnitPlan7.h"
#include "planetes/UnitPlan8.h"
#include "planetes/UnitPlan9.h"

void CreateCourse()
{
    Application->CreateForm(FormMenu);
    Application->CreateForm(FormSol1);
    Application->CreateForm(FormSol2);
    Application->CreateForm(FormSol3);
    Application->CreateForm(FormSol4);
    Application->CreateForm(FormSol5);
    Application->CreateForm(FormSol6);
    Application->CreateForm(FormSol7);
    Application->CreateForm(FormSol8);
    Application->CreateForm(FormSol9);
    Application->CreateForm(FormSol10);
    Application->CreateForm(FormAide);
    Application->CreateForm(FormJour1);
    Application->CreateForm(FormJour2);
    Application->CreateForm(FormJour3);
    Application->CreateForm(FormJour4);
    Application->CreateForm(FormJour5);
    Application->CreateForm(FormJour6);
    Application->CreateForm(FormJour7);
    Application->CreateForm(FormJour8);
    Application->CreateForm(FormJour9);
    Application->CreateForm(FormJour10);
    Application->CreateForm(FormJour11);
    Application->CreateForm(FormLune1);
    Application->CreateForm(FormLune2);
    Application->CreateForm(FormLune3);
    Application->CreateForm(FormLune4);
    Application->CreateForm(FormLune5);
    Application->CreateForm(FormLune6);
    Application->CreateForm(FormLune7);
    Application->CreateForm(FormLune8);
    Application->CreateForm(FormLune9);
    Application->CreateForm(FormPlan1);
    Application->CreateForm(FormPlan2);
    Application->CreateForm(FormPlan3);
    Application->CreateForm(FormPlan4);
    Application->CreateForm(FormPlan5);
    Application->CreateForm(FormPlan6);
    Application->CreateForm(FormPlan7);
    Application->CreateForm(FormPlan8);
    Application->CreateForm(FormPlan9);
}

TMemo* InfoMemo(TForm* page, const QRect& r, bool readOnly, TInfoVariant variant)
{
    QStringList lines {
        variant == ivHelp ? QStringLiteral("NFORMATION IMPORTANTE") : QStringLiteral("INFORMATION IMPORTANTE"),
        QStringLiteral("Quand un bouton apparaît tu dois cliquer dessus pour avancer, ou si tu veux retourner au menu, à la fiche "),
        QStringLiteral("précédente ou obtenir de l'aide."),
        QStringLiteral("Quand tu dois taper un mot ou une phrase tu dois terminer en appuyant sur la touche \"Entrée\" du clavier."),
    };
    if (variant == ivModuleTwoEmptyLines)
        lines << QString() << QString();
    TMemo* m = page->memo(r, lines);
    m->setColor(clScrollBar);
    TFont f = page->Font;
    f.bold = true;
    f.color = clMaroon;
    m->setFont(f);
    m->setReadOnly(readOnly);
    // The pupil who listens hears it the first time the module opens, not at every return.
    Announcer::readOnce(m);
    return m;
}

void GoToPage(TForm* from, TForm* to)
{
    from->Disable();
    from->Hide();
    to->Enable();
    to->Show();
}

void GoForward(TForm* from, TForm* next)
{
    Retour = false;
    GoToPage(from, next);
}

void GoBack(TForm* from, TForm* previous)
{
    Retour = true;
    GoToPage(from, previous);
}

void GoToMenu(TForm* from) { GoToPage(from, FormMenu); }

void OpenHelp(TForm* page)
{
    FormAide->Show();
    page->DefocusControl();
}

bool HasAny(const QString& text, std::initializer_list<const char*> keywords)
{
    for (const char* k : keywords) {
        if (Has(text, QString::fromUtf8(k)))
            return true;
    }
    return false;
}

QPoint OnCircle(Extended cx, Extended cy, Extended r, Extended a)
{
    return QPoint(Trunc(cx + r * Cos(a)), Trunc(cy - r * Sin(a)));
}

void Body(TCanvas& canvas, int x, int y, int r) { canvas.Ellipse(x - r, y - r, x + r, y + r); }
