// Every text of every page stands whole in its box, with the same line breaks at the design
// size and full screen.

#include "forms/Application.h"
#include "shell/Course.h"
#include "shell/UnitAide.h"
#include "shell/UnitMenu.h"
#include "tests/support/CourseSupport.h"
#include "tests/support/TextCheck.h"

#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace {

const QSize DesignSize(800, 553);
const QSize FullScreen(1920, 1080);

// Where each memo of the page breaks its lines into rows, as laid out on screen.
QStringList rowsOf(TForm* page)
{
    QStringList rows;
    for (TControl* c : page->controls()) {
        auto* m = dynamic_cast<TMemo*>(c);
        if (!m || m->isHidden())
            continue;
        m->layOutNow();
        for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
            // Laying out a block is left to its first paint: its bounding rectangle asks for it.
            m->blockArea(b);
            QStringList starts;
            for (int i = 0; b.layout() && i < b.layout()->lineCount(); ++i)
                starts << QString::number(b.layout()->lineAt(i).textStart());
            rows << QStringLiteral("%1 %2,%3 line %4: %5").arg(page->Caption()).arg(m->bounds().x()).arg(m->bounds().y()).arg(b.blockNumber()).arg(starts.join(QLatin1Char(' ')));
        }
    }
    return rows;
}

void showAt(TForm* page, QSize size)
{
    TPageWindow* window = page->pageWindow();
    window->resize(size);
    window->layoutPages();
    page->flushRepaint();
}

// Every control of the page shown, as if each of its steps had revealed everything at once;
// the help page's store of definitions, which is never shown, aside.
void revealEverything(TForm* page)
{
    for (TControl* c : page->controls()) {
        if (page != FormAide || c != FormAide->Memo1)
            c->SetVisible(true);
    }
}

// Texts under a control that is shown only while they are hidden are not a fault: with
// everything revealed at once, only what is cut counts.
QStringList cuts(const QStringList& misfits)
{
    QStringList found;
    for (const QString& m : misfits) {
        if (!m.contains(QLatin1String(" lies under ")))
            found << m;
    }
    return found;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    std::unique_ptr<TCourseRun> app;

private slots:
    void initTestCase()
    {
        QuietOffscreenRaise();
        app = StartCourse();
        TPageWindow::course()->showNormal();
    }

    // Each page as it opens, then with every control it has revealed, at the design size and
    // full screen; the rows of its memos are the same at both sizes.
    void everyTextOfEveryPageFitsItsBox()
    {
        QStringList misfits;
        QStringList differentRows;
        for (TForm* page : app->forms()) {
            if (page == FormAide) {
                page->Show();
            } else {
                QVERIFY(ToMenu());
                if (page != FormMenu)
                    QVERIFY(ShowForward(FormMenu, page));
            }
            QStringList rows[2];
            for (int k = 0; k < 2; ++k) {
                showAt(page, k == 0 ? DesignSize : FullScreen);
                misfits << TextsThatDoNotFit(page);
                rows[k] = rowsOf(page);
            }
            revealEverything(page);
            for (int k = 0; k < 2; ++k) {
                showAt(page, k == 0 ? FullScreen : DesignSize);
                misfits << cuts(TextsThatDoNotFit(page));
                rows[k] << rowsOf(page);
            }
            for (qsizetype i = 0; i < rows[0].size(); ++i) {
                if (i >= rows[1].size() || rows[0].at(i) != rows[1].at(i))
                    differentRows << rows[0].at(i) + QStringLiteral(" against ") + rows[1].value(i);
            }
            if (page == FormAide)
                page->Hide();
        }
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        QVERIFY2(differentRows.isEmpty(), qPrintable(differentRows.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
