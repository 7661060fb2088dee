// Looks of hidden controls painted ahead: used once, only while nothing they depend on has
// changed.

#include "forms/Application.h"
#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/fast/Looks.h"
#include "tests/support/CourseSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <QTest>

#include <functional>
#include <memory>

namespace {

// Counts the paints a widget carries out itself.
template <class W>
struct TCounted : W {
    using W::W;
    // Goes up only when the widget's own paintEvent runs; a paint answered from a kept look leaves
    // it unchanged.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        W::paintEvent(e);
    }
};

QImage shot(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    // A fill that is neither black nor white shows through wherever the widget paints nothing, so
    // see-through parts are compared as well.
    image.fill(QColor(0, 128, 128));
    QPainter p(&image);
    // Empty flags leave out the window background and the children: the image holds the fill and
    // what this widget itself draws.
    w->render(&p, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// A widget of each kind the pages reveal, the same twice over: one whose look is kept, one
// that always paints itself.
struct TPair {
    std::unique_ptr<QWidget> kept, plain;
    // Reads the counter through a plain pointer to the widget in kept, so it may be called only
    // while kept owns it. Moving the pair is harmless, since the widget itself stays where it is.
    std::function<int()> paints;
};

template <class W>
TPair pairOf(const QString& text)
{
    auto* kept = new TCounted<W>(text);
    auto* plain = new W(text);
    // Both widgets need the same size, as their images are compared pixel by pixel.
    kept->resize(180, 40);
    plain->resize(180, 40);
    return { std::unique_ptr<QWidget>(kept), std::unique_ptr<QWidget>(plain), [kept] { return kept->paints; } };
}

TPair makePair(const QString& kind)
{
    if (kind == QLatin1String("label"))
        return pairOf<QLabel>(QStringLiteral("Une étiquette"));
    if (kind == QLatin1String("radio"))
        return pairOf<QRadioButton>(QStringLiteral("Un choix"));
    if (kind == QLatin1String("button"))
        return pairOf<QPushButton>(QStringLiteral("Suite"));
    // Any kind not named above ends up here, "group" included.
    return pairOf<QGroupBox>(QStringLiteral("Ton choix"));
}

// The same change made to a widget of any of the kinds above.
void change(QWidget* w, const QString& what)
{
    if (what == QLatin1String("text")) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(QStringLiteral("Un autre texte"));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(QStringLiteral("Un autre texte"));
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(QStringLiteral("Un autre texte"));
    } else if (what == QLatin1String("disabled")) {
        w->setEnabled(false);
    } else if (what == QLatin1String("font")) {
        QFont f = w->font();
        f.setPixelSize(23);
        w->setFont(f);
    } else if (what == QLatin1String("colour")) {
        QPalette pal = w->palette();
        // Both roles are set because the kinds draw their text with different ones: a label uses
        // WindowText, a push button ButtonText.
        pal.setColor(QPalette::WindowText, Qt::red);
        pal.setColor(QPalette::ButtonText, Qt::red);
        w->setPalette(pal);
    } else if (what == QLatin1String("size")) {
        w->resize(150, 44);
    } else if (what == QLatin1String("checked")) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A push button is not checkable at first and would ignore setChecked; a radio button
            // already is.
            b->setCheckable(true);
            b->setChecked(true);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // A group box made checkable starts out checked, so this one call brings in both the
            // box and its mark.
            g->setCheckable(true);
        } else {
            // A label has no checked state; it is disabled instead, so that its "checked" row
            // still changes something visible.
            w->setEnabled(false);
        }
    }
}

} // namespace

// Compares widgets painted from a kept look with twins that paint themselves. Paint counts tell
// which way was taken, and images tell whether the result is right. The last two tests compare
// states directly, to pin down which changes count as a different look.
class TestLooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    void aKeptLookStandsInForTheFirstPaintOnly_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : { "label", "radio", "button", "group" })
            QTest::addRow("%s", kind) << QString::fromLatin1(kind);
    }
    void aKeptLookStandsInForTheFirstPaintOnly()
    {
        QFETCH(QString, kind);
        TPair pair = makePair(kind);
        TPreparedLooks looks;
        looks.keep(pair.kept.get());
        QVERIFY(looks.holds(pair.kept.get()));
        // Read after keep, so that a paint made while preparing the look does not count.
        const int before = pair.paints();
        const QImage fromLook = shot(pair.kept.get());
        QCOMPARE(pair.paints(), before);
        // One use spends the look, even though nothing about the widget has changed.
        QVERIFY(!looks.holds(pair.kept.get()));
        // What the look shows is what the widget paints, blended over the same background.
        QVERIFY(LargestDifference(fromLook, shot(pair.plain.get())) <= 2);
        // With the look gone, this second shot has to reach paintEvent, hence exactly one more
        // than before.
        shot(pair.kept.get());
        QCOMPARE(pair.paints(), before + 1);
    }

    void aLookIsDroppedWhenWhatItShowsChanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        // Four kinds by six changes give 24 rows, such as "radio, font".
        for (const char* kind : { "label", "radio", "button", "group" }) {
            for (const char* what : { "text", "disabled", "font", "colour", "size", "checked" })
                QTest::addRow("%s, %s", kind, what) << QString::fromLatin1(kind) << QString::fromLatin1(what);
        }
    }
    void aLookIsDroppedWhenWhatItShowsChanged()
    {
        QFETCH(QString, kind);
        QFETCH(QString, what);
        TPair pair = makePair(kind);
        TPreparedLooks looks;
        looks.keep(pair.kept.get());
        change(pair.kept.get(), what);
        // The twin gets the same change and serves as the reference for the new appearance.
        change(pair.plain.get(), what);
        const int before = pair.paints();
        const QImage painted = shot(pair.kept.get());
        // One paint means the outdated look was passed over and the widget drew itself.
        QCOMPARE(pair.paints(), before + 1);
        QVERIFY(!looks.holds(pair.kept.get()));
        // Both images come from direct painting here, with no blending of a look, so they must be
        // equal and no tolerance is allowed.
        QCOMPARE(painted, shot(pair.plain.get()));
    }

    void anOpaqueLookShowsWhatTheWidgetPaints_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("background");
        // Mostly background (kept as its colour and the parts that differ), then text all over.
        QTest::newRow("box, one line") << "box" << QStringLiteral("Une ligne") << QColor(Qt::white);
        // Two empty lines push the text to the third, so the part that differs from the background
        // does not start at the top.
        QTest::newRow("box, a line low, coloured") << "box" << QStringLiteral("\n\nEn bas") << QColor(255, 255, 160);
        QTest::newRow("box, empty") << "box" << QString() << QColor(Qt::white);
        // 400 wide letters wrap over many lines in a box 260 pixels wide, leaving little plain
        // background.
        QTest::newRow("box, full") << "box" << QString(400, QLatin1Char('W')) << QColor(Qt::white);
        // A frame and its title, filled with the page's colour.
        QTest::newRow("group") << "group" << QStringLiteral("Ton choix") << QColor(0, 128, 128);
    }
    void anOpaqueLookShowsWhatTheWidgetPaints()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QColor, background);
        const auto make = [&]() -> std::unique_ptr<QWidget> {
            if (kind == QLatin1String("group")) {
                // As a question group paints itself: its box filled, then its frame.
                struct TFilled : QGroupBox {
                    using QGroupBox::QGroupBox;
                    QColor fill;
                    void paintEvent(QPaintEvent* e) override
                    {
                        // The temporary painter ends with this statement. It must, because
                        // QGroupBox opens its own painter next and a widget can have only one
                        // active at a time.
                        QPainter(this).fillRect(rect(), fill);
                        QGroupBox::paintEvent(e);
                    }
                };
                auto* group = new TFilled(text);
                group->fill = background;
                group->resize(420, 150);
                return std::unique_ptr<QWidget>(group);
            }
            auto* box = new QPlainTextEdit(text);
            box->resize(260, 90);
            QPalette pal = box->palette();
            pal.setColor(QPalette::Base, background);
            box->setPalette(pal);
            return std::unique_ptr<QWidget>(box);
        };
        const auto shown = [&](QWidget* w) {
            // The widgets are never shown, so style, font and palette are settled here before a
            // look is kept or a shot is taken.
            w->ensurePolished();
            auto* box = qobject_cast<QPlainTextEdit*>(w);
            // A text box draws its text in its viewport, a child widget, so the look belongs to
            // the viewport and not to the box.
            return box ? box->viewport() : w;
        };
        auto kept = make();
        auto plain = make();
        TPreparedLooks looks;
        looks.keep(shown(kept.get()));
        QVERIFY(looks.holds(shown(kept.get())));
        const QImage fromLook = shot(shown(kept.get()));
        QVERIFY(!looks.holds(shown(kept.get())));
        // An opaque look covers the background completely, so nothing is blended and not even a
        // difference of 1 is accepted, unlike the 2 allowed for see-through looks.
        QCOMPARE(LargestDifference(fromLook, shot(shown(plain.get()))), 0);
    }

    void aTextBoxLookFollowsItsTextScrollAndFocus()
    {
        QWidget window;
        window.resize(300, 100);
        auto* box = new QPlainTextEdit(&window);
        box->setGeometry(10, 10, 200, 60);
        // Six lines are more than a box 60 pixels high can show, which gives the scroll bar a
        // range to move in later.
        box->setPlainText(QStringLiteral("un\ndeux\ntrois\nquatre\ncinq\nsix"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TPreparedLooks::TState kept = TPreparedLooks::stateOf(box->viewport());
        box->appendPlainText(QStringLiteral("sept"));
        const TPreparedLooks::TState written = TPreparedLooks::stateOf(box->viewport());
        QVERIFY(!(written == kept));
        // The text is the same as in the state just taken; only the scroll position moves, and
        // that alone must make the states differ.
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        QVERIFY(!(TPreparedLooks::stateOf(box->viewport()) == written));
        // A box with the focus shows a cursor that blinks: it always paints itself. (A filter
        // installed first sees the paints the look leaves to the box.)
        struct TSeen : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                // Adds 1 for a paint event and 0 for any other; returning false lets the event go
                // on to the viewport.
                paints += e->type() == QEvent::Paint;
                return false;
            }
        } seen;
        // Qt calls the filter installed last first, so this has to come before keep: the look then
        // gets each paint ahead of the counter.
        box->viewport()->installEventFilter(&seen);
        // Showing the window may have given the box the focus, and the first half needs it
        // without.
        box->clearFocus();
        QVERIFY(!box->hasFocus());
        TPreparedLooks looks;
        looks.keep(box->viewport());
        seen.paints = 0;
        shot(box->viewport());
        QCOMPARE(seen.paints, 0);
        window.activateWindow();
        // A widget has the focus only while its window is active, so setFocus has to wait for
        // this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QVERIFY(box->hasFocus());
        // Asked again with the focus on the box: the next shot must reach the box, and no look may
        // be held afterwards.
        looks.keep(box->viewport());
        seen.paints = 0;
        shot(box->viewport());
        QCOMPARE(seen.paints, 1);
        QVERIFY(!looks.holds(box->viewport()));
        box->viewport()->removeEventFilter(&seen);
    }

    void aFocusGivenByThePageKeepsTheLookAKeyboardFocusDoesNot()
    {
        QWidget window;
        window.resize(300, 100);
        auto* button = new QPushButton(QStringLiteral("Suite"), &window);
        button->setGeometry(10, 10, 120, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TPreparedLooks::TState unfocused = TPreparedLooks::stateOf(button);
        // The focus is given from code, as a page does, and the state must stay equal to the
        // unfocused one.
        button->setFocus(Qt::OtherFocusReason);
        QCOMPARE(TPreparedLooks::stateOf(button), unfocused);
        // Qt sets this attribute on a window when the focus moves by keyboard, and styles may then
        // draw a focus mark. Setting it by hand stands in for the Tab key; the button itself is
        // not touched, yet its state must differ.
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        QVERIFY(!(TPreparedLooks::stateOf(button) == unfocused));
    }
};

int main(int argc, char** argv)
{
    // Written out in place of a QTest main macro because the tests need a TApplication. It must
    // exist before any widget is made and before initTestCase calls Initialize.
    TApplication app(argc, argv);
    TestLooks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_looks.moc"
