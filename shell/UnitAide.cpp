#include "shell/UnitAide.h"

#include "shell/Course.h"

TFormAide* FormAide = nullptr;

TFormAide::TFormAide()
    : TForm(QStringLiteral("AIDE"), wkDialog)
{
    Memo3 = InfoMemo(this, { 24, 392, 753, 121 }, true, ivHelp);
}
