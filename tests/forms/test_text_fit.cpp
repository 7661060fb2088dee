// A text that would not fit its box is condensed just enough, or made a little smaller, at the
// page's design size, and keeps that look and its line breaks at every scale.

#include "forms/Application.h"
#include "forms/Form.h"
#include "tests/support/TextCheck.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace {

const QList<qreal> Scales { 1.0, 1.5, 1800.0 / 1024, 1080.0 / 553, 2.4 };

// A caption a little longer than the boxes below hold at the page's font.
const QString Long = QStringLiteral("méridien de Greenwich, vu de loin");
const QString Short = QStringLiteral("oui");

void showAt(TForm* page, qreal scale)
{
    TPageWindow* window = TPageWindow::course();
    window->resize(int(std::ceil(TForm::PageWidth * scale)), int(std::ceil(TForm::PageHeight * scale)));
    window->layoutPages();
    page->flushRepaint();
}

// The rows of each line of a memo, as laid out on screen: the text of every row.
QStringList rowsOf(TMemo* m)
{
    QStringList rows;
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
        m->blockArea(b);
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine line = b.layout()->lineAt(i);
            rows << b.text().mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
        }
    }
    return rows;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    std::unique_ptr<TApplication> app;
    TForm* page = nullptr;

private slots:
    void initTestCase()
    {
        // The course's own style: the marks of items and check boxes sized to their text.
        app = std::make_unique<TApplication>();
        app->Initialize();
    }

    void init()
    {
        page = new TForm(QStringLiteral("Essai"));
        TPageWindow::course()->show();
    }

    void cleanup()
    {
        delete page;
        page = nullptr;
    }

    void eachKindOfTextFitsItsBoxAtEveryScale_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("condensed");
        for (const char* kind : { "label", "button", "bitbtn", "radio item", "check box", "memo" }) {
            QTest::addRow("%s, long", kind) << QString::fromLatin1(kind) << Long << true;
            QTest::addRow("%s, short", kind) << QString::fromLatin1(kind) << Short << false;
        }
    }

    // A text a few percent too wide is condensed, no narrower than reads well; one that fits is
    // left as it is. Either way it stands whole in its box at every scale.
    void eachKindOfTextFitsItsBoxAtEveryScale()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(bool, condensed);
        // Each box holds about 95% of the long caption at the page's font.
        const int need = int(std::ceil(QFontMetricsF(page->Font.toQFont(1.0)).horizontalAdvance(Long) * 0.95));
        TControl* c = nullptr;
        TTextFit fit;
        if (kind == QLatin1String("label")) {
            c = page->label({ 20, 20, need, 20 }, caption);
        } else if (kind == QLatin1String("button")) {
            c = page->button({ 20, 20, need + 4, 25 }, caption);
        } else if (kind == QLatin1String("bitbtn")) {
            c = page->bitBtn({ 20, 20, need + 24, 25 }, bkOK, caption);
        } else if (kind == QLatin1String("check box")) {
            c = page->checkBox({ 20, 20, need + 17, 20 }, caption);
        } else if (kind == QLatin1String("memo")) {
            c = page->memo({ 20, 20, need + 8, 30 }, { caption });
        } else {
            c = page->radioGroup({ 20, 20, 2 * (need + 17) + 10, 45 }, QString(), { QStringLiteral("a"), caption }, 2);
        }
        if (auto* g = dynamic_cast<TRadioGroup*>(c))
            fit = g->itemFit(1);
        else
            fit = c->textFit();
        page->Show();
        QVERIFY(fit.fits);
        QCOMPARE(fit.height, 16);
        if (condensed)
            QVERIFY2(fit.stretch < 100 && fit.stretch >= TextFit::NarrowestStretch, qPrintable(QString::number(fit.stretch)));
        else
            QCOMPARE(fit.stretch, 100);
        for (qreal s : Scales) {
            showAt(page, s);
            const QStringList misfits = TextsThatDoNotFit(page);
            QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        }
    }

    // Too long for the narrowest font allowed: the text is made smaller, and no further than that.
    void aTextTooLongForAnyFitIsMarkedAndShrinksNoFurther()
    {
        TLabel* l = page->label({ 20, 20, 150, 20 }, Long);
        QVERIFY(!l->textFit().fits);
        QCOMPARE(l->textFit().stretch, TextFit::NarrowestStretch);
        QCOMPARE(l->textFit().height, 14);
        // A box too low for the font: the text is made smaller to fit it.
        TLabel* low = page->label({ 20, 60, 300, 16 }, QStringLiteral("Fin du premier module."));
        QVERIFY(low->textFit().fits);
        QVERIFY(low->textFit().height < 16);
    }

    // Rows are broken where they break at the page's design size, whatever the scale.
    void aMemoBreaksItsLinesTheSameAtEveryScale()
    {
        TMemo* m = page->memo({ 20, 20, 300, 120 },
            { QStringLiteral("Une nuit, à 3 heures du matin, on repère une étoile dans le ciel, par exemple à la verticale d'un arbre."),
                QString(), QStringLiteral("Ce mouvement a lieu de l'est vers l'ouest, comme celui du soleil.") });
        page->Show();
        showAt(page, 1.0);
        const QStringList atDesignSize = rowsOf(m);
        QVERIFY2(atDesignSize.size() == 6, qPrintable(atDesignSize.join(QLatin1Char('|'))));
        for (qreal s : Scales) {
            showAt(page, s);
            QCOMPARE(rowsOf(m), atDesignSize);
            QVERIFY(TextsThatDoNotFit(page).isEmpty());
        }
        // The lines are the page's own, without the breaks.
        QCOMPARE(m->line(0).count(QChar::LineSeparator), 0);
        QCOMPARE(m->lines().size(), 3);
    }

    // A line written later is fitted with the others; when it is cleared the memo widens again.
    void aMemoIsFittedAgainAtEveryLineWritten()
    {
        const QString written = QStringLiteral("Il n'y a que deux équinoxes ! Les points B et D sont les solstices.");
        const int need = int(std::ceil(QFontMetricsF(page->Font.toQFont(1.0)).horizontalAdvance(written) * 0.95));
        TMemo* m = page->memo({ 20, 20, need + 8, 45 }, { QStringLiteral("Une ligne courte."), QString() });
        page->Show();
        showAt(page, 1080.0 / 553);
        QCOMPARE(m->textFit().stretch, 100);
        m->setLine(1, written);
        QVERIFY(m->textFit().fits);
        QVERIFY(m->textFit().height < 16 || m->textFit().stretch < 100);
        QCOMPARE(m->verticalScrollBar()->value(), 0);
        QVERIFY2(TextsThatDoNotFit(page).isEmpty(), qPrintable(TextsThatDoNotFit(page).join(QLatin1Char('\n'))));
        m->setLine(1, QString());
        QCOMPARE(m->textFit(), (TTextFit { 16, 100, true }));
    }

    // A control laid over part of a memo keeps the memo's text out from under it: beside it, a
    // row stops short of it; over the memo's left part, the text ends above it.
    void aMemoKeepsItsTextFromUnderAControlOverIt_data()
    {
        QTest::addColumn<QRect>("over");
        QTest::newRow("over the right of a row") << QRect(250, 38, 70, 25);
        QTest::newRow("over the left of the last rows") << QRect(20, 82, 55, 25);
    }

    void aMemoKeepsItsTextFromUnderAControlOverIt()
    {
        QFETCH(QRect, over);
        page->memo({ 20, 20, 300, 100 },
            { QStringLiteral("Le soleil est placé sur l'écliptique début juin, un peu avant"),
                QStringLiteral("le solstice d'été. Suivons le mouvement diurne du soleil (clique sur le bouton début).") });
        page->button(over, QStringLiteral("Début"));
        page->created();
        page->Show();
        for (qreal s : { 1.0, 1080.0 / 553 }) {
            showAt(page, s);
            const QStringList misfits = TextsThatDoNotFit(page);
            QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        }
    }

    // The check itself: a text whose box is made narrower than it was fitted for is reported,
    // with its page and its text.
    void theCheckReportsABoxTooNarrow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("label") << "label";
        QTest::newRow("button") << "button";
        QTest::newRow("memo") << "memo";
    }

    void theCheckReportsABoxTooNarrow()
    {
        QFETCH(QString, kind);
        TControl* c = nullptr;
        if (kind == QLatin1String("label"))
            c = page->label({ 20, 20, 220, 20 }, Long);
        else if (kind == QLatin1String("button"))
            c = page->button({ 20, 20, 226, 25 }, Long);
        else
            c = page->memo({ 20, 20, 226, 24 }, { Long });
        page->Show();
        showAt(page, 1.0);
        QVERIFY(TextsThatDoNotFit(page).isEmpty());
        // Narrowed behind the control's back, the box is too small for the text it was fitted to.
        QWidget* w = c->widget();
        w->resize(w->width() * 9 / 10, w->height());
        const QStringList misfits = TextsThatDoNotFit(page);
        QCOMPARE(misfits.size(), 1);
        QVERIFY2(misfits.first().startsWith(QStringLiteral("Essai")) && misfits.first().contains(QStringLiteral("méridien")), qPrintable(misfits.first()));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
