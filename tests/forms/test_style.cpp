// The course's look: Fusion's, drawn by shorter means where Fusion is slow.

#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/fast/Tuning.h"
#include "tests/support/CourseSupport.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <QTest>

#include <memory>

namespace {

// A coloured page-like background, so that what is drawn over it blends as on a page.
QImage background(QSize size, qreal dpr)
{
    // The image has size times dpr real pixels, 600 by 240 for a 300 by 120 page area at 2.0.
    // Setting the ratio on it lets the painter go on using page coordinates.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(0, 128, 128));
    return image;
}

} // namespace

// Each look is tested by drawing one element twice on equal backgrounds, with the application's
// style and with a plain Fusion, and measuring the largest difference between the images. The
// application's style keeps copies of what it has drawn from one test to the next, so a test that
// needs to start without them drops them first.
class TestStyle : public QObject {
    Q_OBJECT

private:
    // The reference style, owned by the test and never installed in the application. It is created
    // in initTestCase, and the drawing tests use it without checking it again.
    std::unique_ptr<QStyle> fusion;

    // Starts from a fresh background at each call, so two results differ only through the style,
    // the option or the widget. The widget may be null: the option then carries all that describes
    // the control.
    QImage draw(QStyle* style, QStyle::PrimitiveElement element, const QStyleOption& option, const QWidget* widget,
        QSize size, qreal dpr)
    {
        QImage image = background(size, dpr);
        QPainter p(&image);
        style->drawPrimitive(element, &option, &p, widget);
        return image;
    }

private slots:
    void initTestCase()
    {
        Application->Initialize();
        fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
        // An unknown style name gives a null pointer. A failure here makes QTest skip the tests,
        // which would otherwise draw through it.
        QVERIFY(fusion);
    }

    void groupFrameIsFusionsPixelForPixel_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("titled") << QStringLiteral("Ton choix") << QRect(0, 0, 300, 120) << 1.0;
        QTest::newRow("untitled") << QString() << QRect(0, 0, 300, 120) << 1.0;
        // A frame away from the origin shows whether the drawing follows the option's rectangle,
        // and not just its size.
        QTest::newRow("offset, large") << QStringLiteral("Choix") << QRect(7, 3, 1100, 430) << 1.0;
        QTest::newRow("barely larger than its corners") << QString() << QRect(2, 2, 13, 13) << 1.0;
        QTest::newRow("smaller than its corners") << QString() << QRect(2, 2, 9, 9) << 1.0;
        QTest::newRow("high-density screen") << QStringLiteral("Choix") << QRect(4, 4, 300, 150) << 2.0;
        QTest::newRow("tall, in bands") << QStringLiteral("Choix") << QRect(3, 3, 500, 700) << 1.0;
        QTest::newRow("tall, high-density, in bands") << QString() << QRect(3, 3, 200, 300) << 2.0;
    }

    void groupFrameIsFusionsPixelForPixel()
    {
        QFETCH(QString, title);
        QFETCH(QRect, rect);
        QFETCH(qreal, dpr);
        QGroupBox group(title);
        QStyleOptionFrame option;
        // initFrom also copies the widget's own rectangle, so the row's rectangle has to be set
        // after it.
        option.initFrom(&group);
        option.rect = rect;
        // right() is the last column inside the rectangle, 299 for a width of 300, so the image is
        // 307 wide. The margin beyond the frame shows anything painted outside it.
        const QSize size(rect.right() + 8, rect.bottom() + 8);
        QImage ours = draw(QApplication::style(), QStyle::PE_FrameGroupBox, option, &group, size, dpr);
        QImage theirs = draw(fusion.get(), QStyle::PE_FrameGroupBox, option, &group, size, dpr);
        // Had Fusion drawn nothing, two empty backgrounds would match and the comparison below
        // would prove nothing.
        QVERIFY(theirs != background(size, dpr));
        QCOMPARE(LargestDifference(ours, theirs), 0);
    }

    void marksAndButtonsLookLikeFusionsEachTimeTheyAreDrawn_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("side");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("height");
        const int on = QStyle::State_Enabled | QStyle::State_On;
        const int off = QStyle::State_Enabled | QStyle::State_Off;
        // Focus shows only when it came by the keyboard, so the focused look needs both flags.
        const int focused = on | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        // Given by the page to a pupil who clicks: drawn from the copy of the unfocused look.
        const int focusedByPage = on | QStyle::State_HasFocus;
        const int pressed = off | QStyle::State_Sunken;
        // Disabled is the lack of State_Enabled; there is no flag for it.
        const int disabled = QStyle::State_On;
        for (auto [element, name] : { std::pair { QStyle::PE_IndicatorRadioButton, "radio" },
                 std::pair { QStyle::PE_IndicatorCheckBox, "check" } }) {
            for (auto [state, stateName] : { std::pair { on, "on" }, std::pair { off, "off" }, std::pair { focused, "focused" },
                     std::pair { focusedByPage, "focused by the page" }, std::pair { pressed, "pressed" },
                     std::pair { disabled, "disabled" } }) {
                QTest::addRow("%s %s 13px", name, stateName) << int(element) << state << 13 << 1.0 << 13;
                QTest::addRow("%s %s 30px", name, stateName) << int(element) << state << 30 << 1.0 << 30;
            }
            QTest::addRow("%s on 30px high-density", name) << int(element) << on << 30 << 2.0 << 30;
            // At 1.25 a mark of 13 covers 16.25 real pixels, so its edges cannot all fall on whole
            // pixels.
            QTest::addRow("%s on 13px fractional density", name) << int(element) << on << 13 << 1.25 << 13;
            // Fusion sizes a mark by its width, and lets it overflow a lower rectangle.
            QTest::addRow("%s on 30x22", name) << int(element) << on << 30 << 1.0 << 22;
        }
        for (auto [state, stateName] : { std::pair { off, "raised" }, std::pair { focused, "focused" },
                 std::pair { focusedByPage | QStyle::State_Raised, "focused by the page" }, std::pair { pressed, "pressed" },
                 std::pair { disabled, "disabled" } }) {
            // Side is the width and the last column the height; in the rows here the height is
            // never the larger.
            QTest::addRow("button %s 90x44", stateName) << int(QStyle::PE_PanelButtonCommand) << state << 90 << 1.0 << 44;
            QTest::addRow("button %s 150x60 high-density", stateName)
                << int(QStyle::PE_PanelButtonCommand) << state << 150 << 2.0 << 60;
        }
    }

    void marksAndButtonsLookLikeFusionsEachTimeTheyAreDrawn()
    {
        QFETCH(int, element);
        QFETCH(int, state);
        QFETCH(int, side);
        QFETCH(qreal, dpr);
        QFETCH(int, height);
        QStyleOptionButton option;
        option.state = QStyle::State(state);
        option.palette = QApplication::palette();
        option.rect = QRect(5, 7, side, height);
        // Both dimensions come from the side, not the height: a 30 by 22 mark that overflows
        // downward still lies within an image 44 high.
        const QSize size(side + 12, side + 14);
        const auto e = QStyle::PrimitiveElement(element);
        QImage theirs = draw(fusion.get(), e, option, nullptr, size, dpr);
        // Makes sure that the reference shows something, so that a match has a meaning.
        QVERIFY(theirs != background(size, dpr));
        // The first drawing makes the copy, the second uses it; both match, and so does the
        // same mark elsewhere.
        QImage first = draw(QApplication::style(), e, option, nullptr, size, dpr);
        QImage second = draw(QApplication::style(), e, option, nullptr, size, dpr);
        // A difference of up to 2 from Fusion is accepted here, where the group frame allows none.
        // Between the first and second drawing none is accepted: going through the copy may not
        // change the look.
        QVERIFY(LargestDifference(first, theirs) <= 2);
        QCOMPARE(LargestDifference(second, first), 0);
        // The rectangle moves from (5, 7) to (8, 9) and still fits in the image. A copy that
        // depended on the place where it was first drawn would show here, against a Fusion
        // reference drawn anew at the same place.
        option.rect.translate(3, 2);
        QImage moved = draw(QApplication::style(), e, option, nullptr, size, dpr);
        QImage movedTheirs = draw(fusion.get(), e, option, nullptr, size, dpr);
        QVERIFY(LargestDifference(moved, movedTheirs) <= 2);
    }

    void marksFollowTheColoursTheyAreDrawnWith_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        const std::pair<QStyle::PrimitiveElement, QSize> elements[] = { { QStyle::PE_IndicatorRadioButton, { 17, 17 } },
            { QStyle::PE_IndicatorCheckBox, { 17, 17 } }, { QStyle::PE_PanelButtonCommand, { 97, 41 } } };
        const std::pair<QPalette::ColorRole, const char*> roles[] = { { QPalette::Base, "base" },
            { QPalette::Window, "window" }, { QPalette::Button, "button" }, { QPalette::Text, "text" },
            { QPalette::WindowText, "window text" }, { QPalette::Highlight, "highlight" }, { QPalette::Dark, "dark" },
            { QPalette::Shadow, "shadow" } };
        // Each element gets nine rows, one for each role changed in the active group and one for
        // the inactive group: 27 in all.
        for (const auto& [element, size] : elements) {
            const char* name = element == QStyle::PE_IndicatorRadioButton ? "radio"
                : element == QStyle::PE_IndicatorCheckBox                 ? "check"
                                                                          : "button";
            for (const auto& [role, roleName] : roles)
                QTest::addRow("%s, %s", name, roleName) << int(element) << size << int(QPalette::Active) << int(role);
            // The same colours, drawn in another group whose colours differ.
            QTest::addRow("%s, inactive window", name) << int(element) << size << int(QPalette::Inactive) << -1;
        }
    }

    void marksFollowTheColoursTheyAreDrawnWith()
    {
        // Each control holds a palette of its own: alike palettes share one copy of a mark,
        // and a palette that differs in any colour never gets another's.
        QFETCH(int, element);
        QFETCH(QSize, size);
        QFETCH(int, group);
        QFETCH(int, role);
        const auto e = QStyle::PrimitiveElement(element);
        // Leaves a margin of 4 on each side: a 17 by 17 mark is drawn at (4, 4) in a 25 by 25
        // image.
        const QSize image = size + QSize(8, 8);
        QStyleOptionButton option;
        option.rect = QRect(QPoint(4, 4), size);
        option.state = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_On | QStyle::State_Raised;
        // Builds a separate palette at each call. Setting a colour detaches it from the
        // application's, so two calls with the same arguments give equal colours under different
        // cache keys. The inactive window and button colours are always changed, so that the
        // inactive group looks unlike the active one.
        const auto paletteWith = [](QPalette::ColorRole r, QColor c) {
            QPalette palette = QApplication::palette();
            palette.setColor(QPalette::Inactive, QPalette::Window, QColor(90, 10, 140));
            palette.setColor(QPalette::Inactive, QPalette::Button, QColor(90, 140, 10));
            if (r != QPalette::NoRole)
                palette.setColor(QPalette::Active, r, c);
            return palette;
        };
        const QPalette::ColorRole changed = role < 0 ? QPalette::NoRole : QPalette::ColorRole(role);
        // The role is set to the colour it already has, so this palette is new but its active
        // colours are the application's. With NoRole the colour passed is ignored.
        option.palette = paletteWith(changed, QApplication::palette().color(changed));
        QImage plain = draw(QApplication::style(), e, option, nullptr, image, 1.0);
        // Built apart, the same colours: the same pixels.
        option.palette = paletteWith(changed, QApplication::palette().color(changed));
        // Confirms that the palette is not the application's shared one, so the equal pixels below
        // come from equal colours, not from the same palette.
        QVERIFY(option.palette.cacheKey() != QApplication::palette().cacheKey());
        QCOMPARE(LargestDifference(draw(QApplication::style(), e, option, nullptr, image, 1.0), plain), 0);
        // Another colour, or another group: as Fusion draws it.
        option.palette = paletteWith(changed, QColor(250, 120, 0));
        // Only the current group's colours are drawn. In the rows with a role that is the active
        // group, now holding the orange; in the last row it is the inactive one, with its own
        // window and button colours.
        option.palette.setCurrentColorGroup(QPalette::ColorGroup(group));
        QImage ours = draw(QApplication::style(), e, option, nullptr, image, 1.0);
        QImage theirs = draw(fusion.get(), e, option, nullptr, image, 1.0);
        // Had the style reused the copy made for the plain drawing, the old colours would stand
        // out here against Fusion's.
        QVERIFY(LargestDifference(ours, theirs) <= 2);
    }

    void theCopiesStayWithinTheirBudget()
    {
        // Large panels of forty sizes, close to half a megabyte each: the style never keeps
        // more than a few, the panel drawn between them looks the same each time, and a panel
        // whose copy went is drawn again as Fusion draws it.
        TApplication::forgetStyleCopies();
        QStyleOptionButton option;
        option.state = QStyle::State_Enabled | QStyle::State_Raised;
        option.palette = QApplication::palette();
        const QSize size(400, 410);
        // Each width is another size and so needs a copy of its own. At 4 bytes a pixel, 300 by
        // 395 takes 474,000 bytes. The widest, 339, still fits in the image of 400.
        const auto panel = [&](int width) {
            option.rect = QRect(2, 2, width, 395);
            return draw(QApplication::style(), QStyle::PE_PanelButtonCommand, option, nullptr, size, 1.0);
        };
        const QImage often = panel(300);
        // Widths 301 to 339 with the 300 drawn before make the forty sizes.
        for (int width = 301; width < 340; ++width) {
            panel(width);
            // Whether this panel comes from a kept copy or is drawn again, it must match its first
            // drawing exactly.
            QCOMPARE(LargestDifference(panel(300), often), 0);
            // Checked after every width, not just at the end, so that the count may not pass the
            // limit even for a while. Six such panels take about 3 megabytes.
            QVERIFY2(TApplication::keptStyleCopies() <= 6, qPrintable(QString::number(TApplication::keptStyleCopies())));
        }
        // Thirty-eight other widths have been drawn since this one, many more than the six copies
        // that may be kept.
        const QImage again = panel(301);
        option.rect = QRect(2, 2, 301, 395);
        QVERIFY(LargestDifference(again, draw(fusion.get(), QStyle::PE_PanelButtonCommand, option, nullptr, size, 1.0)) <= 2);
        // Dropping the copies must leave none, and it also spares the next tests these large
        // panels.
        TApplication::forgetStyleCopies();
        QCOMPARE(TApplication::keptStyleCopies(), 0);
    }

    void aNewScaleDropsTheCopiesMadeForTheOldOne()
    {
        // Without copies the count would stay at 0 and the checks below that it is above 0 would
        // fail, so the test is skipped.
        if (!Tuning::enabled())
            QSKIP("A course run plain keeps no copies of the style's marks");
        TForm page(QStringLiteral("Échelle"));
        page.button({ 10, 10, 100, 30 }, QStringLiteral("Un"));
        TPageWindow* w = TPageWindow::course();
        w->resize(800, 553);
        page.Show();
        w->show();
        // The window must be on screen before it paints; until then no mark is drawn and no copy
        // made.
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Delivers the window's pending repaint at once, without returning to the event loop, so
        // that the copies can be counted right after.
        const auto paint = [w] { QCoreApplication::sendPostedEvents(w, QEvent::UpdateRequest); };
        page.flushRepaint();
        paint();
        const int kept = TApplication::keptStyleCopies();
        // Without at least one copy to lose, finding 0 after the change of scale would prove
        // nothing.
        QVERIFY(kept > 0);
        // Wider but not taller: the page keeps its scale, and the style its copies.
        w->resize(1000, 553);
        QCOMPARE(TApplication::keptStyleCopies(), kept);
        // Twice the first size both ways, so the scale does change. The count is read before any
        // painting: the resize itself must drop the copies, and the next paint makes new ones.
        w->resize(1600, 1106);
        QCOMPARE(TApplication::keptStyleCopies(), 0);
        paint();
        QVERIFY(TApplication::keptStyleCopies() > 0);
        // Back to the first size, so that the course's window is not left at twice its size.
        w->resize(800, 553);
    }

    void controlsPaintedOffScreenWhileDisabledAreReadyEnabled_data()
    {
        QTest::addColumn<int>("element");
        QTest::addColumn<QSize>("size");
        QTest::newRow("radio") << int(QStyle::PE_IndicatorRadioButton) << QSize(17, 17);
        QTest::newRow("check") << int(QStyle::PE_IndicatorCheckBox) << QSize(17, 17);
        QTest::newRow("button") << int(QStyle::PE_PanelButtonCommand) << QSize(97, 41);
    }

    // Draws a disabled control inside a preparing scope, then enables the same option and compares
    // it with Fusion. What was prepared must not bring the disabled look into the enabled drawing.
    void controlsPaintedOffScreenWhileDisabledAreReadyEnabled()
    {
        QFETCH(int, element);
        QFETCH(QSize, size);
        const auto e = QStyle::PrimitiveElement(element);
        // A palette of its own, whose disabled colours differ from its enabled ones.
        QPalette palette = QApplication::palette();
        // Strong red, green and blue for the disabled group: if any of them were kept for the
        // enabled look, the difference would far exceed 2.
        palette.setColor(QPalette::Disabled, QPalette::Window, QColor(200, 40, 40));
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(40, 200, 40));
        palette.setColor(QPalette::Disabled, QPalette::Button, QColor(40, 40, 200));
        QStyleOptionButton option;
        option.rect = QRect(QPoint(4, 4), size);
        option.palette = palette;
        // Being disabled is told in two places, the palette's group and the missing State_Enabled
        // below. Both are switched again before the second drawing.
        option.palette.setCurrentColorGroup(QPalette::Disabled);
        option.state = QStyle::State_Active | QStyle::State_Off | QStyle::State_Raised;
        const QSize image = size + QSize(8, 8);
        {
            // Preparing lasts as long as this object, so it needs a name: an unnamed one would be
            // gone before the drawing. The block ends it before the control is drawn for real.
            const TPreparedPaint preparing;
            // The image is thrown away; what counts is what the style keeps from drawing it.
            draw(QApplication::style(), e, option, nullptr, image, 1.0);
        }
        // Revealed and enabled, it is drawn from what was kept, as Fusion would draw it.
        option.palette.setCurrentColorGroup(QPalette::Active);
        option.state |= QStyle::State_Enabled;
        QImage ours = draw(QApplication::style(), e, option, nullptr, image, 1.0);
        QImage theirs = draw(fusion.get(), e, option, nullptr, image, 1.0);
        QVERIFY(LargestDifference(ours, theirs) <= 2);
    }
};

// Written out in place of QTEST_MAIN, which would create a plain QApplication where the tests need
// a TApplication.
int main(int argc, char** argv)
{
    // Declared before the test, so it is destroyed after it: the Fusion style that the test owns
    // goes while the application still exists.
    TApplication app(argc, argv);
    TestStyle test;
    // QTEST_MAIN would do this too: it tells QTest where the source lies, for finding test data.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_style.moc"
