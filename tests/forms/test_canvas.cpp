// The canvas's pixel rules, checked pixel by pixel over the whole page: a flood fill stays
// inside an outline only when every outline pixel is where the pages expect it.

#include "forms/Canvas.h"
#include "forms/RunTime.h"
#include "tests/support/CourseSupport.h"

#include <QtTest>

#include <climits>
#include <functional>
#include <vector>

using Draw = std::function<void(TCanvas&)>;
using Figure = std::function<void(TCanvas&, QPoint origin)>;
using Region = std::function<bool(QPoint)>;
using PixelRule = std::function<TColor(QPoint)>;

// QTest keeps each cell of a data table by its metatype, so these function types are registered
// before addColumn<T>() and QFETCH use them. A test row can then carry code: how to set a canvas
// up, what to draw on it, and which colour each pixel must have afterwards.
Q_DECLARE_METATYPE(Draw)
Q_DECLARE_METATYPE(Figure)
Q_DECLARE_METATYPE(Region)
Q_DECLARE_METATYPE(PixelRule)

namespace {

// The whole page in pixels. A QRect of this size contains columns 0 to Width - 1 and rows 0 to
// Height - 1, so it also serves as the value clip() must have once no clip is set.
const QRect page(0, 0, TCanvas::Width, TCanvas::Height);

// Words a colour for this suite's own messages, as decimal parts. It is a different function from
// ColourName, whose #rrggbb form the last test checks.
QString colourName(TColor c)
{
    // clNone is what Pixel gives for a point off the page. It gets its own word so that a failure
    // caused by reading outside the page is not mistaken for a wrong colour.
    if (c == clNone)
        return QStringLiteral("none");
    return QStringLiteral("rgb(%1,%2,%3)").arg(redOf(c)).arg(greenOf(c)).arg(blueOf(c));
}

QString at(QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); }

// The first page pixel that breaks the rule, described, or an empty string.
QString breaks(const TCanvas& canvas, const PixelRule& expected)
{
    // Goes row by row from the top and stops at the first mismatch, so the message names the
    // leftmost bad pixel of the highest bad row. The rule is asked about page pixels only:
    // whatever a figure does beyond the page goes unchecked here.
    for (int y = 0; y < TCanvas::Height; ++y) {
        for (int x = 0; x < TCanvas::Width; ++x) {
            // A rule may read other canvases, or the canvas under test itself. Giving back a
            // pixel's own colour is how the tests below leave that pixel out of the check.
            const TColor want = expected(QPoint(x, y));
            const TColor got = canvas.Pixel(x, y);
            if (got != want)
                return QStringLiteral("pixel %1 is %2 instead of %3").arg(at(QPoint(x, y)), colourName(got), colourName(want));
        }
    }
    return {};
}

// Turns the second canvas into the rule for the first. Pixels alone are compared; pens, brushes,
// pen positions and clips may differ.
QString differs(const TCanvas& actual, const TCanvas& expected)
{
    return breaks(actual, [&](QPoint p) { return expected.Pixel(p.x(), p.y()); });
}

// Lays the ground a test draws on. fillRect obeys the clip, so this has to come before any
// setClip, or the page outside the clip would stay white.
void paper(TCanvas& canvas, TColor colour) { canvas.fillRect(page, colour); }

QImage opaquePicture(QSize size, QColor colour)
{
    // A new QImage holds undefined pixels until it is filled. With an opaque colour, laying the
    // picture over the page replaces what was there, so the result does not depend on the ground.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

// The corners of a box as the primitives take them, from the pixels it spans.
void ellipseIn(TCanvas& canvas, const QRect& box)
{
    // The primitives leave out the right and bottom coordinates they are given, while
    // QRect::right() is the last column inside. Hence left + width: a box at (100,100) of 80x60
    // becomes Ellipse(100, 100, 180, 160) and covers columns 100 to 179 and rows 100 to 159.
    canvas.Ellipse(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
}

// The box follows the same convention as ellipseIn. The two points only give directions from the
// centre of the box and need not lie on the ellipse; the arc runs anticlockwise on the screen from
// the first ray to the second, so swapping them gives the other part of the outline.
void arcIn(TCanvas& canvas, const QRect& box, QPoint from, QPoint to)
{
    canvas.Arc(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(), from.x(), from.y(), to.x(), to.y());
}

} // namespace

// Draws with TCanvas and compares the result with a rule for the page's pixels. A slot ending in
// _data fills the table for the slot of the same name, which QTest then runs once per row. Each
// run builds its own canvases, so rows share no pen, brush, clip or pixels and can be added or
// reordered freely. Most checks go through breaks(), which reports the first wrong pixel.
class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void coloursAreNamedRedGreenBlue_data();
    void coloursAreNamedRedGreenBlue();
    void lineTo_data();
    void lineTo();
    void translationInvariance_data();
    void translationInvariance();
    void rectangle_data();
    void rectangle();
    void ellipse_data();
    void ellipse();
    void arc_data();
    void arc();
    void arcClosesHalfDiscAgainstPageEdge();
    void floodFill_data();
    void floodFill();
    void clipping_data();
    void clipping();
    void pixelAccess_data();
    void pixelAccess();
    void changeReports_data();
    void changeReports();
    void hugeCoordinates_data();
    void hugeCoordinates();
    void drawImageBlends();
};

// Lines are drawn on aqua with a black pen and a yellow brush, so that pen pixels, opaque
// gaps of dotted lines and untouched pixels can all be told apart.
void TestCanvas::lineTo_data()
{
    QTest::addColumn<Draw>("style");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // A row lists the pen's pixels and the brush-coloured gaps; a pixel in neither list must still
    // be aqua. The lists are therefore complete, and one extra pixel anywhere on the page fails
    // the row.
    QTest::addColumn<QList<QPoint>>("inked");
    QTest::addColumn<QList<QPoint>>("gaps");

    // Does nothing, so the row runs with the black, solid pen a new canvas starts with.
    const Draw solid = [](TCanvas&) {};
    const Draw dotted = [](TCanvas& c) { c.Pen.setStyle(psDot); };
    const Draw dottedClearBrush = [](TCanvas& c) {
        c.Pen.setStyle(psDot);
        c.Brush.setStyle(bsClear);
    };
    const Draw clearPen = [](TCanvas& c) { c.Pen.setStyle(psClear); };

    // The end point is not inked: going from column 10 to column 15 draws 10 to 14. The next row
    // runs the other way and leaves out column 10 instead, so the pixels of a line depend on its
    // direction.
    QTest::addRow("rightwards") << solid << QPoint(10, 10) << QPoint(15, 10)
                                << QList<QPoint>{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}} << QList<QPoint>{};
    QTest::addRow("leftwards") << solid << QPoint(15, 10) << QPoint(10, 10)
                               << QList<QPoint>{{15, 10}, {14, 10}, {13, 10}, {12, 10}, {11, 10}} << QList<QPoint>{};
    QTest::addRow("downwards") << solid << QPoint(10, 10) << QPoint(10, 14)
                               << QList<QPoint>{{10, 10}, {10, 11}, {10, 12}, {10, 13}} << QList<QPoint>{};
    QTest::addRow("upwards") << solid << QPoint(10, 14) << QPoint(10, 10)
                             << QList<QPoint>{{10, 14}, {10, 13}, {10, 12}, {10, 11}} << QList<QPoint>{};
    QTest::addRow("diagonal down-right") << solid << QPoint(10, 10) << QPoint(14, 14)
                                         << QList<QPoint>{{10, 10}, {11, 11}, {12, 12}, {13, 13}} << QList<QPoint>{};
    QTest::addRow("diagonal up-right") << solid << QPoint(10, 14) << QPoint(14, 10)
                                       << QList<QPoint>{{10, 14}, {11, 13}, {12, 12}, {13, 11}} << QList<QPoint>{};
    // Six columns for two rows, each pixel taking the nearest row: the exact heights at columns 11
    // to 15 are 10.33, 10.67, 11, 11.33 and 11.67, which gives 10, 11, 11, 11 and 12. The steep
    // row below is the same line with x and y exchanged.
    QTest::addRow("shallow") << solid << QPoint(10, 10) << QPoint(16, 12)
                             << QList<QPoint>{{10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}, {15, 12}} << QList<QPoint>{};
    QTest::addRow("steep") << solid << QPoint(10, 10) << QPoint(12, 16)
                           << QList<QPoint>{{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}, {12, 15}} << QList<QPoint>{};
    QTest::addRow("single step") << solid << QPoint(10, 10) << QPoint(11, 11) << QList<QPoint>{{10, 10}} << QList<QPoint>{};
    // The start is also the end, and the end is left out, so nothing is drawn.
    QTest::addRow("zero length") << solid << QPoint(10, 10) << QPoint(10, 10) << QList<QPoint>{} << QList<QPoint>{};
    // Dots alternate pixel by pixel from the start: steps 0, 2 and 4 take the pen, steps 1, 3 and
    // 5 the brush.
    QTest::addRow("dotted, gaps in brush colour") << dotted << QPoint(10, 10) << QPoint(16, 10)
                                                  << QList<QPoint>{{10, 10}, {12, 10}, {14, 10}}
                                                  << QList<QPoint>{{11, 10}, {13, 10}, {15, 10}};
    QTest::addRow("dotted, clear brush leaves gaps") << dottedClearBrush << QPoint(10, 10) << QPoint(16, 10)
                                                     << QList<QPoint>{{10, 10}, {12, 10}, {14, 10}} << QList<QPoint>{};
    // The alternation counts steps from the starting point, not columns. Starting at column 15
    // inks the odd columns, while the rows above, starting at column 10, ink the even ones.
    QTest::addRow("dotted leftwards starts inked") << dotted << QPoint(15, 10) << QPoint(10, 10)
                                                   << QList<QPoint>{{15, 10}, {13, 10}, {11, 10}}
                                                   << QList<QPoint>{{14, 10}, {12, 10}};
    // Nothing is inked, yet the test still expects the pen position to have moved to the end.
    QTest::addRow("clear pen") << clearPen << QPoint(10, 10) << QPoint(30, 17) << QList<QPoint>{} << QList<QPoint>{};
}

void TestCanvas::lineTo()
{
    QFETCH(Draw, style);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, inked);
    QFETCH(QList<QPoint>, gaps);

    TCanvas canvas;
    paper(canvas, clAqua);
    canvas.Brush.setColor(clYellow);
    // Applied after the brush colour because giving a clear brush a colour makes it paint again,
    // as a row of the rectangle test shows. In the other order, the row with the clear brush would
    // get yellow gaps.
    style(canvas);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());

    // The pen position becomes the end point even though that pixel was not drawn, so a following
    // LineTo starts by inking it and joined lines have no hole.
    QCOMPARE(canvas.PenPos(), to);
    const QString fault = breaks(canvas, [&](QPoint p) {
        if (inked.contains(p))
            return clBlack;
        return gaps.contains(p) ? clYellow : clAqua;
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A figure drawn about a reference origin well inside the page must look the same, pixel for
// pixel, when drawn about another origin, including where that copy hangs off the page.
void TestCanvas::translationInvariance_data()
{
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QPoint>("origin");

    // Each figure takes its coordinates from the origin it is handed and keeps within 70 pixels of
    // it on every side. A figure that went further would be cut by the window the test compares
    // and would fail there.
    const QList<QPair<const char*, Figure>> figures = {
        {"steep line",
            [](TCanvas& c, QPoint o) {
                c.MoveTo(o.x() + 3, o.y() - 40);
                c.LineTo(o.x() + 16, o.y() + 47);
            }},
        {"shallow line leftwards",
            [](TCanvas& c, QPoint o) {
                c.MoveTo(o.x() + 60, o.y() + 5);
                c.LineTo(o.x() - 55, o.y() - 23);
            }},
        {"dotted line",
            [](TCanvas& c, QPoint o) {
                // About (790,545) this line starts at (740,575), below the page, and comes into
                // view near column 784. Its dots there must have the phase counted from the unseen
                // start, not from the first visible pixel.
                c.Pen.setStyle(psDot);
                c.MoveTo(o.x() - 50, o.y() + 30);
                c.LineTo(o.x() + 41, o.y() - 17);
            }},
        {"ellipse", [](TCanvas& c, QPoint o) { c.Ellipse(o.x() - 20, o.y() - 8, o.x() + 21, o.y() + 9); }},
        {"arc",
            [](TCanvas& c, QPoint o) { c.Arc(o.x() - 30, o.y() - 25, o.x() + 31, o.y() + 20, o.x() + 40, o.y() + 3, o.x() - 7, o.y() - 50); }},
    };
    // The first origin hangs figures off the top-left corner, the second off the bottom-right
    // corner, and the third off the left edge alone.
    const QList<QPoint> origins = {{-25, -15}, {790, 545}, {-40, 300}};
    for (const auto& [name, figure] : figures) {
        for (const QPoint origin : origins)
            QTest::addRow("%s about (%d,%d)", name, origin.x(), origin.y()) << figure << origin;
    }
}

void TestCanvas::translationInvariance()
{
    QFETCH(Figure, figure);
    QFETCH(QPoint, origin);

    const QPoint reference(400, 270);
    // Offsets from -70 to 70 both ways. About the reference (400,270) that is columns 330 to 470
    // and rows 200 to 340, wholly on the page, so reading the model never yields clNone.
    const QRect reach(-70, -70, 141, 141);
    TCanvas model;
    model.Brush.setColor(clYellow);
    figure(model, reference);
    TCanvas moved;
    moved.Brush.setColor(clYellow);
    figure(moved, origin);

    // Takes each page pixel back to its place in the model. With the origin at (-25,-15), page
    // pixel (0,0) has offset (25,15) and must match the model's pixel (425,285). Beyond the window
    // the page must have stayed white.
    const QString fault = breaks(moved, [&](QPoint p) {
        const QPoint offset = p - origin;
        if (!reach.contains(offset))
            return clWhite;
        const QPoint source = reference + offset;
        return model.Pixel(source.x(), source.y());
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestCanvas::rectangle_data()
{
    QTest::addColumn<Draw>("style");
    // The QLine merely carries the four numbers passed to Rectangle, in that order. The box column
    // gives the pixels expected to be covered, and an empty box means that nothing may be drawn.
    QTest::addColumn<QLine>("corners");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<TColor>("edge");
    QTest::addColumn<TColor>("inside");

    const Draw solid = [](TCanvas&) {};
    const Draw clearBrush = [](TCanvas& c) { c.Brush.setStyle(bsClear); };
    const Draw clearPen = [](TCanvas& c) { c.Pen.setStyle(psClear); };
    const Draw nothing = [](TCanvas& c) {
        c.Pen.setStyle(psClear);
        c.Brush.setStyle(bsClear);
    };
    // The order matters here: the colour given after bsClear makes the brush solid again, so the
    // row using this expects a navy inside. Setting bsClear last would leave the inside aqua.
    const Draw recoloured = [](TCanvas& c) {
        c.Brush.setStyle(bsClear);
        c.Brush.setColor(clNavy);
    };
    // What the corners (10,20) and (20,26) cover: columns 10 to 19 and rows 20 to 25, the larger
    // coordinates being left out.
    const QRect box(10, 20, 10, 6);

    QTest::addRow("pen and brush") << solid << QLine(10, 20, 20, 26) << box << clBlack << clYellow;
    // The corners are put in order before the right and bottom are left out. Leaving out the
    // second corner as given would shift the box by one pixel in this row and the next.
    QTest::addRow("corners reversed") << solid << QLine(20, 26, 10, 20) << box << clBlack << clYellow;
    QTest::addRow("corners crossed") << solid << QLine(20, 20, 10, 26) << box << clBlack << clYellow;
    QTest::addRow("clear brush") << clearBrush << QLine(10, 20, 20, 26) << box << clBlack << clAqua;
    // Without a pen the brush covers the full box, the border pixels included; it does not leave a
    // bare rim where the outline would have been.
    QTest::addRow("clear pen") << clearPen << QLine(10, 20, 20, 26) << box << clYellow << clYellow;
    // An empty QRect contains no point, so the two colours of such a row are never looked at.
    QTest::addRow("clear pen and brush") << nothing << QLine(10, 20, 20, 26) << QRect() << clAqua << clAqua;
    QTest::addRow("clear brush given a colour") << recoloured << QLine(10, 20, 20, 26) << box << clBlack << clNavy;
    QTest::addRow("no width") << solid << QLine(10, 20, 10, 26) << QRect() << clBlack << clYellow;
    QTest::addRow("no height") << solid << QLine(10, 20, 20, 20) << QRect() << clBlack << clYellow;
    QTest::addRow("one pixel wide") << solid << QLine(10, 20, 11, 26) << QRect(10, 20, 1, 6) << clBlack << clYellow;
    // Two pixels across are all border, so no yellow shows. In the next row exactly one pixel,
    // (11,21), is inside.
    QTest::addRow("two by two") << solid << QLine(10, 20, 12, 22) << QRect(10, 20, 2, 2) << clBlack << clYellow;
    QTest::addRow("three by three") << solid << QLine(10, 20, 13, 23) << QRect(10, 20, 3, 3) << clBlack << clYellow;
    // The box spans columns -5 to 3 and rows -3 to 5, so only its right and bottom borders are
    // visible. Columns 0 to 2 of rows 0 to 4 must be yellow: the outline is cut by the page, not
    // drawn again along its edge.
    QTest::addRow("over the top-left corner") << solid << QLine(-5, -3, 4, 6) << QRect(-5, -3, 9, 9) << clBlack << clYellow;
}

void TestCanvas::rectangle()
{
    QFETCH(Draw, style);
    QFETCH(QLine, corners);
    QFETCH(QRect, box);
    QFETCH(TColor, edge);
    QFETCH(TColor, inside);

    TCanvas canvas;
    paper(canvas, clAqua);
    canvas.Brush.setColor(clYellow);
    style(canvas);
    canvas.Rectangle(corners.x1(), corners.y1(), corners.x2(), corners.y2());

    const QString fault = breaks(canvas, [&](QPoint p) {
        if (!box.contains(p))
            return clAqua;
        // QRect::right() and bottom() are the last column and row inside the box, so these are the
        // border pixels themselves and not the ones just past them.
        const bool onEdge = p.x() == box.left() || p.x() == box.right() || p.y() == box.top() || p.y() == box.bottom();
        return onEdge ? edge : inside;
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestCanvas::ellipse_data()
{
    QTest::addColumn<QSize>("size");
    // Even and odd sizes place the centre differently, between pixels or on one, and the very thin
    // ones leave little or no inside. These are the cases where rounding could open the outline or
    // make it lopsided.
    for (const QSize size : {QSize(1, 1), QSize(2, 2), QSize(3, 3), QSize(5, 9), QSize(1, 7), QSize(9, 1), QSize(2, 13),
             QSize(40, 40), QSize(41, 17), QSize(200, 120), QSize(300, 3), QSize(60, 4), QSize(4, 300), QSize(101, 100)})
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

// Drawn with a clear brush, an ellipse's outline must stay inside its box, reach all four sides,
// be symmetric, and hold a flood fill started at the centre exactly where a solid brush paints.
void TestCanvas::ellipse()
{
    QFETCH(QSize, size);
    const QRect box(QPoint(100, 100), size);

    TCanvas outlined;
    outlined.Brush.setStyle(bsClear);
    ellipseIn(outlined, box);

    // Inside the box the rule gives back the canvas's own colour, so this call can only fail on
    // ink outside the box.
    const QString stray = breaks(outlined, [&](QPoint p) { return box.contains(p) ? outlined.Pixel(p.x(), p.y()) : clWhite; });
    QVERIFY2(stray.isEmpty(), qPrintable(stray));
    const auto inked = [&](int x, int y) { return outlined.Pixel(x, y) == clBlack; };
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    for (int x = box.left(); x <= box.right(); ++x) {
        top = top || inked(x, box.top());
        bottom = bottom || inked(x, box.bottom());
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        left = left || inked(box.left(), y);
        right = right || inked(box.right(), y);
    }
    QVERIFY(top && bottom && left && right);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // Reflects about the middle of the box: for columns 100 to 139, 100 goes to 139 and
            // 119 to 120. Using left + right keeps this exact for even widths, where the axis
            // falls between two pixels.
            const int mirrorX = box.left() + box.right() - x;
            const int mirrorY = box.top() + box.bottom() - y;
            QVERIFY2(outlined.Pixel(x, y) == outlined.Pixel(mirrorX, y), qPrintable(at(QPoint(x, y))));
            QVERIFY2(outlined.Pixel(x, y) == outlined.Pixel(x, mirrorY), qPrintable(at(QPoint(x, y))));
        }
    }

    // For an even size this is the pixel just right of and below the middle. In the smallest
    // boxes, such as 2x2, it is an outline pixel; the fill, which looks for white, then does
    // nothing, and the filled ellipse must be all outline too.
    const QPoint centre(box.left() + size.width() / 2, box.top() + size.height() / 2);
    // Giving the brush a colour also ends its clear style. With the brush still clear, the flood
    // fill would change nothing.
    outlined.Brush.setColor(clYellow);
    outlined.FloodFill(centre.x(), centre.y(), clWhite);

    TCanvas filled;
    filled.Brush.setColor(clYellow);
    ellipseIn(filled, box);
    // Catches both kinds of failure: an outline with a gap lets the yellow out over the page, and
    // one that pinches off part of the inside leaves white pixels where the solid brush painted.
    const QString leak = differs(outlined, filled);
    QVERIFY2(leak.isEmpty(), qPrintable(leak));

    // Each row and each column of the filled shape is a single run.
    const auto runs = [&](int count, const std::function<bool(int)>& painted) {
        int n = 0;
        for (int i = 0; i < count; ++i) {
            // Counts the places where a run starts: unpainted, painted, painted, unpainted,
            // painted gives 2. Testing i == 0 first keeps the rule from being asked about index
            // -1. Requiring exactly 1 below also rules out a row or column of the box with nothing
            // in it.
            if (painted(i) && (i == 0 || !painted(i - 1)))
                ++n;
        }
        return n;
    };
    for (int y = box.top(); y <= box.bottom(); ++y)
        QCOMPARE(runs(TCanvas::Width, [&](int x) { return filled.Pixel(x, y) != clWhite; }), 1);
    for (int x = box.left(); x <= box.right(); ++x)
        QCOMPARE(runs(TCanvas::Height, [&](int y) { return filled.Pixel(x, y) != clWhite; }), 1);

    TCanvas penless;
    penless.Pen.setStyle(psClear);
    penless.Brush.setColor(clYellow);
    ellipseIn(penless, box);
    // Without a pen, the brush must cover the same pixels as pen and brush together, the outline's
    // included.
    const QString hole = breaks(penless, [&](QPoint p) { return filled.Pixel(p.x(), p.y()) == clWhite ? clWhite : clYellow; });
    QVERIFY2(hole.isEmpty(), qPrintable(hole));
}

// Every arc lies on its ellipse's outline, keeps to its side of the centre, and the two arcs
// between the same rays, taken both ways round, make up the whole outline with no gap.
void TestCanvas::arc_data()
{
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The forbidden areas are where the arc may not appear, and the last column lists pixels lying
    // exactly on a ray. The whole flag asks for the complete outline.
    QTest::addColumn<QList<QRect>>("forbidden");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QList<QPoint>>("onRays");

    // Centre (140, 130): pixel centres never lie on its horizontal or vertical axis.
    const QRect even(100, 100, 80, 60);
    // This point and the ones below lie outside the box on purpose, since only their direction
    // from the centre (140,130) counts.
    const QPoint right(200, 130);
    const QPoint farRight(260, 130);
    const QPoint above(140, 50);
    const QPoint below(140, 250);
    const QPoint leftwards(60, 130);
    const QRect leftHalf(100, 100, 40, 60);
    const QRect rightHalf(140, 100, 40, 60);
    const QRect upperHalf(100, 100, 80, 30);
    const QRect lowerHalf(100, 130, 80, 30);

    const QList<QPoint> none;
    // The ray to (219, 131) passes exactly through the centre of the outline pixel (179, 130),
    // and the ray to (61, 129) through that of (100, 129).
    const QPoint throughRight(219, 131);
    // From the centre this ray goes (-79,-1), twice the offset (-39.5,-0.5) of the middle of pixel
    // (100,129). The ray to the right mirrors it with (79,1).
    const QPoint throughLeft(61, 129);

    // Anticlockwise from the right to the top is the short way. With the same start and the bottom
    // as its end, the row "three quarters" goes round by the top and the left and leaves out only
    // the lower right quarter.
    QTest::addRow("upper right quarter") << even << right << above << QList<QRect>{leftHalf, lowerHalf} << false << none;
    QTest::addRow("left half, top to bottom") << even << above << below << QList<QRect>{rightHalf} << false << none;
    QTest::addRow("lower half between opposite rays") << even << leftwards << right << QList<QRect>{upperHalf} << false << none;
    QTest::addRow("three quarters") << even << right << below << QList<QRect>{QRect(140, 130, 40, 30)} << false << none;
    // The starting ray dips just below the horizontal axis, so row 130 may hold ink at the right
    // end, and the forbidden area begins at row 131.
    QTest::addRow("ray through an outline pixel")
        << even << throughRight << above << QList<QRect>{leftHalf, QRect(100, 131, 80, 29)} << false << QList<QPoint>{{179, 130}};
    QTest::addRow("opposite rays through outline pixels")
        << even << throughRight << throughLeft << QList<QRect>{QRect(100, 131, 80, 29)} << false
        << QList<QPoint>{{179, 130}, {100, 129}};
    // Both points lie straight to the right of the centre. Equal directions mean a full turn and
    // not an empty arc, whatever the two distances are.
    QTest::addRow("rays in one direction") << even << right << farRight << QList<QRect>{} << true << none;
    QTest::addRow("odd box, slanted rays") << QRect(300, 200, 41, 27) << QPoint(350, 180) << QPoint(290, 250) << QList<QRect>{} << false
                                           << none;
    QTest::addRow("thin box") << QRect(300, 300, 3, 40) << QPoint(400, 330) << QPoint(200, 310) << QList<QRect>{} << false << none;
}

void TestCanvas::arc()
{
    QFETCH(QRect, box);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QRect>, forbidden);
    QFETCH(bool, whole);
    QFETCH(QList<QPoint>, onRays);

    TCanvas outline;
    outline.Brush.setStyle(bsClear);
    ellipseIn(outline, box);

    TCanvas arc;
    arcIn(arc, box, from, to);
    // Off the ellipse's outline and in the forbidden areas the page must be white. Elsewhere on
    // the outline a partial arc is compared with itself, which accepts either colour; missing
    // pixels are caught further down, when the two complementary arcs are put together.
    const QString off = breaks(arc, [&](QPoint p) {
        const TColor ellipse = outline.Pixel(p.x(), p.y());
        if (ellipse == clWhite)
            return clWhite;
        for (const QRect& area : forbidden) {
            if (area.contains(p))
                return clWhite;
        }
        return whole ? clBlack : arc.Pixel(p.x(), p.y());
    });
    QVERIFY2(off.isEmpty(), qPrintable(off));

    // A pixel on a ray ends both the arc and the arc the other way round.
    TCanvas reverse;
    // The same rays exchanged give the complementary arc. On its own canvas, it shows that a pixel
    // on a ray belongs to both arcs, which the combined drawing below could not tell.
    arcIn(reverse, box, to, from);
    for (const QPoint p : onRays) {
        QVERIFY2(arc.Pixel(p.x(), p.y()) == clBlack, qPrintable(at(p)));
        QVERIFY2(reverse.Pixel(p.x(), p.y()) == clBlack, qPrintable(at(p)));
    }

    // The second arc goes over a copy of the first, so a pixel that neither arc draws stays white
    // and differs from the full outline.
    TCanvas both = arc;
    arcIn(both, box, to, from);
    const QString gap = differs(both, outline);
    QVERIFY2(gap.isEmpty(), qPrintable(gap));

    TCanvas penless;
    penless.Pen.setStyle(psClear);
    arcIn(penless, box, from, to);
    QVERIFY(breaks(penless, [](QPoint) { return clWhite; }).isEmpty());
}

// The right half of the ellipse about (0, 140), drawn from its lowest point up to its highest,
// closes against the page's left edge: a fill inside it stays between that edge and the arc.
void TestCanvas::arcClosesHalfDiscAgainstPageEdge()
{
    TCanvas canvas;
    paper(canvas, clAqua);
    // The box covers columns -40 to 39 and rows 90 to 189, with its centre on the page's left
    // edge. Anticlockwise from the bottom to the top passes through the right, the half that is on
    // the page.
    canvas.Arc(-40, 90, 40, 190, 0, 190, 0, 90);
    canvas.Brush.setColor(clYellow);
    canvas.FloodFill(20, 140, clAqua, fsSurface);

    QCOMPARE(canvas.Pixel(20, 140), clYellow);
    QCOMPARE(canvas.Pixel(0, 140), clYellow);
    QCOMPARE(canvas.Pixel(39, 140), clBlack);
    QCOMPARE(canvas.Pixel(40, 140), clAqua);
    for (int y = 0; y < TCanvas::Height; ++y) {
        // Each row reads, from the page edge: yellow inside, then the arc, then aqua.
        int x = 0;
        // Above and below the arc the row must be aqua from end to end. Yellow here would mean
        // that the fill had escaped.
        if (y < 90 || y > 189) {
            while (x < TCanvas::Width && canvas.Pixel(x, y) == clAqua)
                ++x;
            QVERIFY2(x == TCanvas::Width, qPrintable(at(QPoint(x, y))));
            continue;
        }
        // This loop needs no bound: past the last column Pixel gives clNone, which is neither
        // yellow nor black, so the run ends there at the latest.
        while (canvas.Pixel(x, y) == clYellow)
            ++x;
        // On its first and last rows the arc itself starts at the page edge, so there is no yellow
        // before it. On the rows between, at least one yellow pixel must come first.
        const bool closingRow = y == 90 || y == 189;
        QVERIFY2(closingRow ? x == 0 : x > 0, qPrintable(at(QPoint(x, y))));
        const int arcStart = x;
        while (canvas.Pixel(x, y) == clBlack)
            ++x;
        // x has moved one past the arc's last pixel. That pixel can be at column 39 at most, so x
        // can be at most 40.
        QVERIFY2(x > arcStart && x <= 40, qPrintable(at(QPoint(x, y))));
        while (x < TCanvas::Width && canvas.Pixel(x, y) == clAqua)
            ++x;
        QVERIFY2(x == TCanvas::Width, qPrintable(at(QPoint(x, y))));
    }
}

// After the fixture, a fill with the red brush (unless the fixture changes it) must recolour
// exactly the pixels of the target colour inside the expected region.
void TestCanvas::floodFill_data()
{
    QTest::addColumn<Draw>("fixture");
    QTest::addColumn<QPoint>("seed");
    QTest::addColumn<TColor>("target");
    // The region may take in pixels of other colours, such as walls: the test expects a change
    // only where the region and the target colour meet.
    QTest::addColumn<Region>("region");

    const Draw blank = [](TCanvas&) {};
    const Region everywhere = [](QPoint) { return true; };
    const Region nowhere = [](QPoint) { return false; };
    const QRect clip(50, 60, 70, 80);
    // The clip is captured by value because the row's function is called after this one has
    // returned, when a reference to the local would be dangling.
    const Draw clipped = [clip](TCanvas& c) { c.setClip(clip); };

    QTest::addRow("whole page from the top-left") << blank << QPoint(0, 0) << clWhite << everywhere;
    QTest::addRow("whole page from the bottom-right") << blank << QPoint(799, 552) << clWhite << everywhere;
    // The squares touch only at the corner between (149,149) and (150,150). A fill spreads to the
    // four side neighbours and not diagonally, so the second square stays white.
    QTest::addRow("squares meeting at a corner")
        << Draw([](TCanvas& c) {
               paper(c, clBlack);
               c.fillRect(QRect(100, 100, 50, 50), clWhite);
               c.fillRect(QRect(150, 150, 50, 50), clWhite);
           })
        << QPoint(120, 120) << clWhite << Region([](QPoint p) { return QRect(100, 100, 50, 50).contains(p); });
    // The wall inks (0,0) to (552,552), one pixel per row; ending at 553 makes up for the end
    // point being left out. Its pixels touch only at their corners, which is enough to stop a fill
    // that does not move diagonally.
    QTest::addRow("diagonal wall")
        << Draw([](TCanvas& c) {
               c.MoveTo(0, 0);
               c.LineTo(553, 553);
           })
        << QPoint(0, 300) << clWhite << Region([](QPoint p) { return p.x() < p.y(); });
    // Black goes where x + y is even. The seed (15,16) adds up to 31 and is white, with four black
    // side neighbours, so it is the only pixel to change.
    QTest::addRow("checkerboard")
        << Draw([](TCanvas& c) {
               for (int y = 10; y < 30; ++y) {
                   for (int x = 10; x < 30; ++x) {
                       if ((x + y) % 2 == 0)
                           c.SetPixel(x, y, clBlack);
                   }
               }
           })
        << QPoint(15, 16) << clWhite << Region([](QPoint p) { return p == QPoint(15, 16); });
    // Walls every 20 columns, open alternately at the bottom and at the top, make the fill
    // wind through the whole page.
    QTest::addRow("serpentine")
        << Draw([](TCanvas& c) {
               for (int x = 20; x < TCanvas::Width; x += 20) {
                   // The wall at column 20 runs from row 0 to row 551 and leaves a gap at row 552.
                   // The one at column 40 starts at row 1 and leaves row 0 open. The fill has to
                   // climb and descend through one-pixel gaps across the whole width.
                   const bool openBelow = (x / 20) % 2 == 1;
                   c.MoveTo(x, openBelow ? 0 : 1);
                   c.LineTo(x, openBelow ? TCanvas::Height - 1 : TCanvas::Height);
               }
           })
        << QPoint(5, 5) << clWhite << everywhere;
    QTest::addRow("other colour around the seed")
        << Draw([](TCanvas& c) {
               paper(c, clAqua);
               c.fillRect(QRect(200, 200, 30, 20), clNavy);
           })
        << QPoint(210, 205) << clNavy << Region([](QPoint p) { return QRect(200, 200, 30, 20).contains(p); });
    QTest::addRow("seed of another colour") << blank << QPoint(10, 10) << clRed << nowhere;
    // Here a painted pixel looks just like one still to be painted, so a fill that recognised its
    // finished pixels by their colour would not end. The page must come out unchanged.
    QTest::addRow("brush of the target colour")
        << Draw([](TCanvas& c) { c.Brush.setColor(clWhite); }) << QPoint(10, 10) << clWhite << nowhere;
    QTest::addRow("clear brush") << Draw([](TCanvas& c) { c.Brush.setStyle(bsClear); }) << QPoint(10, 10) << clWhite << nowhere;
    // The clip acts as a wall for the fill, although no outline is drawn along it. The next row
    // puts the seed outside it, where nothing may be filled.
    QTest::addRow("bounded by the clip") << clipped << QPoint(60, 70) << clWhite << Region([clip](QPoint p) { return clip.contains(p); });
    QTest::addRow("seed outside the clip") << clipped << QPoint(10, 10) << clWhite << nowhere;
    QTest::addRow("seed left of the page") << blank << QPoint(-1, 10) << clWhite << nowhere;
    QTest::addRow("seed below the page") << blank << QPoint(10, 553) << clWhite << nowhere;
}

void TestCanvas::floodFill()
{
    QFETCH(Draw, fixture);
    QFETCH(QPoint, seed);
    QFETCH(TColor, target);
    QFETCH(Region, region);

    TCanvas canvas;
    // Set before the fixture runs, so that a row can replace the colour or clear the brush.
    canvas.Brush.setColor(clRed);
    fixture(canvas);
    // A copy of the page as the fixture left it, so that the rule knows each pixel's colour before
    // the fill.
    const TCanvas before = canvas;
    canvas.FloodFill(seed.x(), seed.y(), target, fsSurface);

    // Read back from the canvas because the fixture may have changed the brush.
    const TColor paint = canvas.Brush.color();
    const QString fault = breaks(canvas, [&](QPoint p) {
        const TColor old = before.Pixel(p.x(), p.y());
        return old == target && region(p) ? paint : old;
    });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// A primitive drawn under a clip gives the unclipped drawing inside the clip and leaves the
// rest of the page alone.
void TestCanvas::clipping_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QRect>("clip");

    const QList<QPair<const char*, Draw>> draws = {
        {"line",
            [](TCanvas& c) {
                c.MoveTo(-20, 10);
                c.LineTo(190, 150);
            }},
        {"dotted line",
            [](TCanvas& c) {
                c.Pen.setStyle(psDot);
                c.MoveTo(170, -5);
                c.LineTo(20, 140);
            }},
        {"rectangle", [](TCanvas& c) { c.Rectangle(30, 30, 130, 100); }},
        {"ellipse", [](TCanvas& c) { c.Ellipse(20, -10, 170, 140); }},
        {"arc", [](TCanvas& c) { c.Arc(20, -10, 170, 140, 200, 0, 0, 200); }},
        {"fillRect", [](TCanvas& c) { c.fillRect(QRect(40, 20, 100, 100), clNavy); }},
        {"pixels",
            [](TCanvas& c) {
                // These points sit on either side of the two clips' corners: (59,49) is the last
                // pixel of the clip over the page corner and (60,49) just misses it; (159,129) is
                // the last of the inner clip and (160,130) is just outside.
                for (const QPoint p : {QPoint(0, 0), QPoint(59, 49), QPoint(60, 49), QPoint(100, 80), QPoint(159, 129),
                         QPoint(160, 130), QPoint(130, 100), QPoint(10, 10)})
                    c.SetPixel(p.x(), p.y(), clRed);
            }},
        {"picture", [](TCanvas& c) { c.drawImage(QRect(30, 20, 120, 90), opaquePicture(QSize(120, 90), Qt::darkGreen)); }},
    };
    const QList<QPair<const char*, QRect>> clips = {
        {"inside the page", QRect(100, 80, 60, 50)},
        {"over the page corner", QRect(-30, -20, 90, 70)},
    };
    for (const auto& [drawName, draw] : draws) {
        for (const auto& [clipName, clip] : clips)
            QTest::addRow("%s, clip %s", drawName, clipName) << draw << clip;
    }
}

void TestCanvas::clipping()
{
    QFETCH(Draw, draw);
    QFETCH(QRect, clip);

    // Both canvases start from the same state. The aqua is laid before the clip is set, so it
    // covers the page in the clipped copy as well.
    const auto prepared = [] {
        TCanvas c;
        paper(c, clAqua);
        c.Brush.setColor(clYellow);
        return c;
    };
    TCanvas whole = prepared();
    draw(whole);
    TCanvas clipped = prepared();
    clipped.setClip(clip);
    // The clip is cut to the page when it is read back: (-30,-20) with size 90x70 becomes (0,0)
    // with size 60x50.
    QCOMPARE(clipped.clip(), clip.intersected(page));
    draw(clipped);

    // Inside the clip the pixels must be those of the unclipped drawing, dots and curves included.
    // Clipping may hide pixels, but it may not move or restart the figure.
    const QString fault = breaks(clipped, [&](QPoint p) { return clip.contains(p) ? whole.Pixel(p.x(), p.y()) : clAqua; });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    clipped.resetClip();
    QCOMPARE(clipped.clip(), page);
}

void TestCanvas::pixelAccess_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("onPage");
    QTest::addRow("top-left") << QPoint(0, 0) << true;
    QTest::addRow("bottom-right") << QPoint(799, 552) << true;
    QTest::addRow("left of the page") << QPoint(-1, 0) << false;
    QTest::addRow("above the page") << QPoint(0, -1) << false;
    QTest::addRow("right of the page") << QPoint(800, 0) << false;
    QTest::addRow("below the page") << QPoint(0, 553) << false;
    // Guards the bounds test against arithmetic on the coordinates before they are checked, which
    // could overflow at these values.
    QTest::addRow("int extremes") << QPoint(INT_MIN, INT_MAX) << false;
}

void TestCanvas::pixelAccess()
{
    QFETCH(QPoint, point);
    QFETCH(bool, onPage);

    TCanvas canvas;
    QCOMPARE(canvas.Pixel(point.x(), point.y()), onPage ? clWhite : clNone);
    canvas.SetPixel(point.x(), point.y(), clRed);
    QCOMPARE(canvas.Pixel(point.x(), point.y()), onPage ? clRed : clNone);
    // For a point off the page the comparison never holds, so the rule asks for a page that is
    // still all white.
    const QString fault = breaks(canvas, [&](QPoint p) { return p == point ? clRed : clWhite; });
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Drawing on aqua in other colours, every touched pixel changes, so the reported boxes must
// add up to exactly the bounding box of the changed pixels; a call that touches nothing
// reports nothing.
void TestCanvas::changeReports_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<bool>("touches");

    QTest::addRow("pixel") << Draw([](TCanvas& c) { c.SetPixel(5, 6, clRed); }) << true;
    QTest::addRow("line") << Draw([](TCanvas& c) {
        c.MoveTo(50, 30);
        c.LineTo(10, 10);
    }) << true;
    QTest::addRow("line off the top-left") << Draw([](TCanvas& c) {
        c.MoveTo(-20, -20);
        c.LineTo(30, 40);
    }) << true;
    QTest::addRow("rectangle off the bottom-right") << Draw([](TCanvas& c) { c.Rectangle(700, 500, 900, 600); }) << true;
    // The inside is left alone, but the bounding box of the outline is still the whole rectangle,
    // columns 100 to 139 and rows 100 to 129.
    QTest::addRow("rectangle outline only") << Draw([](TCanvas& c) {
        c.Brush.setStyle(bsClear);
        c.Rectangle(100, 100, 140, 130);
    }) << true;
    QTest::addRow("ellipse") << Draw([](TCanvas& c) { c.Ellipse(10, 20, 61, 50); }) << true;
    QTest::addRow("arc") << Draw([](TCanvas& c) { c.Arc(10, 20, 61, 50, 100, 35, 35, 0); }) << true;
    QTest::addRow("page-wide fill") << Draw([](TCanvas& c) { c.FloodFill(10, 10, clAqua); }) << true;
    QTest::addRow("fillRect over the corner") << Draw([](TCanvas& c) { c.fillRect(QRect(-5, -5, 20, 30), clNavy); }) << true;
    // Only columns 790 to 799 and rows 540 to 552 of this picture are on the page, and the report
    // must be cut to them.
    QTest::addRow("picture over the corner")
        << Draw([](TCanvas& c) { c.drawImage(QRect(790, 540, 30, 30), opaquePicture(QSize(30, 30), Qt::red)); }) << true;
    // The rectangle covers the clip entirely, so the change is the 20x20 clip itself and not the
    // rectangle's box.
    QTest::addRow("rectangle under a clip") << Draw([](TCanvas& c) {
        c.setClip(QRect(50, 50, 20, 20));
        c.Rectangle(0, 0, 200, 200);
    }) << true;

    QTest::addRow("zero-length line") << Draw([](TCanvas& c) {
        c.MoveTo(10, 10);
        c.LineTo(10, 10);
    }) << false;
    QTest::addRow("line with a clear pen") << Draw([](TCanvas& c) {
        c.Pen.setStyle(psClear);
        c.LineTo(100, 100);
    }) << false;
    QTest::addRow("flat rectangle") << Draw([](TCanvas& c) { c.Rectangle(10, 10, 50, 10); }) << false;
    QTest::addRow("ellipse off the page") << Draw([](TCanvas& c) { c.Ellipse(-100, -100, -10, -10); }) << false;
    QTest::addRow("fill of another colour") << Draw([](TCanvas& c) { c.FloodFill(10, 10, clRed); }) << false;
    QTest::addRow("pixel off the page") << Draw([](TCanvas& c) { c.SetPixel(-1, -1, clRed); }) << false;
    QTest::addRow("invisible rectangle") << Draw([](TCanvas& c) {
        c.Pen.setStyle(psClear);
        c.Brush.setStyle(bsClear);
        c.Rectangle(10, 10, 50, 50);
    }) << false;
    QTest::addRow("fillRect outside the clip") << Draw([](TCanvas& c) {
        c.setClip(QRect(50, 50, 20, 20));
        c.fillRect(QRect(0, 0, 40, 40), clNavy);
    }) << false;
}

void TestCanvas::changeReports()
{
    QFETCH(Draw, draw);
    QFETCH(bool, touches);

    TCanvas canvas;
    paper(canvas, clAqua);
    canvas.Brush.setColor(clYellow);
    const TCanvas before = canvas;
    std::vector<QRect> reports;
    // Connected only now, after the aqua ground and the copy, so the reports collected come from
    // the drawing under test alone.
    canvas.onChanged = [&](const QRect& r) { reports.push_back(r); };
    draw(canvas);

    QRect changes;
    for (int y = 0; y < TCanvas::Height; ++y) {
        for (int x = 0; x < TCanvas::Width; ++x) {
            if (canvas.Pixel(x, y) != before.Pixel(x, y))
                changes |= QRect(x, y, 1, 1);
        }
    }
    // Such a call must not report even an empty box, hence the check on the list itself and not
    // only on the union of its boxes.
    if (!touches) {
        QVERIFY(reports.empty());
        QVERIFY(changes.isEmpty());
        return;
    }
    QRect reported;
    for (const QRect& r : reports) {
        QVERIFY(!r.isEmpty());
        // The clip is asked for after the drawing, so where the row sets one, the reports are held
        // to it. Otherwise it is the page.
        QVERIFY(canvas.clip().contains(r));
        // A drawing may report several boxes. Uniting them with the first, empty QRect simply
        // gives the boxes' own bounds. Equality with the changes then forbids a report that is too
        // small as well as one that is too large.
        reported |= r;
    }
    QVERIFY(!changes.isEmpty());
    QCOMPARE(reported, changes);
}

// Coordinates far off the page must neither hang nor overflow, and must give the pixels the
// same figure would give at a sane size.
void TestCanvas::hugeCoordinates_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<PixelRule>("expected");

    // Builds the common rule of one ink colour on white. The predicate and the ink are captured by
    // value because the rule is used after this function and its arguments are gone.
    const auto where = [](const std::function<bool(QPoint)>& inked, TColor ink) {
        return PixelRule([inked, ink](QPoint p) { return inked(p) ? ink : clWhite; });
    };
    QTest::addRow("row across the page") << Draw([](TCanvas& c) {
        c.MoveTo(-1000000000, 5);
        c.LineTo(1000000000, 5);
    }) << where([](QPoint p) { return p.y() == 5; }, clBlack);
    QTest::addRow("column across the page") << Draw([](TCanvas& c) {
        c.MoveTo(7, 1000000000);
        c.LineTo(7, -1000000000);
    }) << where([](QPoint p) { return p.x() == 7; }, clBlack);
    // The two ends are 4294967295 apart on each axis, more than an int can hold, so their
    // difference has to be taken in a wider type. The page still shows the plain diagonal.
    QTest::addRow("diagonal over the whole int range") << Draw([](TCanvas& c) {
        c.MoveTo(INT_MIN, INT_MIN);
        c.LineTo(INT_MAX, INT_MAX);
    }) << where([](QPoint p) { return p.x() == p.y(); }, clBlack);
    // Rising 552 over two billion columns, the line crosses the page exactly halfway up.
    QTest::addRow("gentle slope") << Draw([](TCanvas& c) {
        c.MoveTo(-1000000000, 0);
        c.LineTo(1000000000, 552);
    }) << where([](QPoint p) { return p.y() == 276; }, clBlack);
    QTest::addRow("dotted row") << Draw([](TCanvas& c) {
        c.Pen.setStyle(psDot);
        c.Brush.setStyle(bsClear);
        // The start is odd, so the even steps, which are inked, fall on odd columns. Skipping to
        // the page must keep this parity, although the start is a billion pixels away.
        c.MoveTo(-1000000001, 5);
        c.LineTo(1000000000, 5);
    }) << where([](QPoint p) { return p.y() == 5 && p.x() % 2 == 1; }, clBlack);
    // The outline lies far off the page, so only the brush shows. Working through the rectangle's
    // full size pixel by pixel would take far too long.
    QTest::addRow("rectangle around the page") << Draw([](TCanvas& c) { c.Rectangle(-1000000000, -1000000000, 1000000000, 1000000000); })
                                               << where([](QPoint) { return true; }, clYellow);
    QTest::addRow("rectangle over the int range") << Draw([](TCanvas& c) { c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); })
                                                  << where([](QPoint) { return true; }, clYellow);
    QTest::addRow("ellipse around the page") << Draw([](TCanvas& c) { c.Ellipse(-1000000000, -1000000000, 1000000000, 1000000000); })
                                             << where([](QPoint) { return true; }, clYellow);
    QTest::addRow("ellipse over the int range") << Draw([](TCanvas& c) { c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX); })
                                                << where([](QPoint) { return true; }, clYellow);
    // With a half-width of a billion, the curve falls by far less than a pixel across 800 columns.
    // Its outline on the page is therefore just the top and bottom rows.
    QTest::addRow("flat ellipse as tall as the page")
        << Draw([](TCanvas& c) { c.Ellipse(-1000000000, 0, 1000000000, 553); })
        << PixelRule([](QPoint p) { return p.y() == 0 || p.y() == 552 ? clBlack : clYellow; });
    QTest::addRow("upper arc of the flat ellipse") << Draw([](TCanvas& c) {
        // Anticlockwise from the far right to the far left takes the upper half, so only row 0 is
        // inked.
        c.Arc(-1000000000, 0, 1000000000, 553, 1000000000, 276, -1000000000, 276);
    }) << where([](QPoint p) { return p.y() == 0; }, clBlack);
    QTest::addRow("arc over the int range") << Draw([](TCanvas& c) {
        c.Arc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX);
    }) << where([](QPoint) { return false; }, clBlack);
    // The curve itself passes nowhere near the page, and an arc has no inside to paint, so the
    // yellow brush must not show, unlike in the ellipse rows.
    QTest::addRow("arc far from the page") << Draw([](TCanvas& c) {
        c.Arc(-1000000000, -1000000000, 1000000000, 1000000000, 1000000000, 0, 0, -1000000000);
    }) << where([](QPoint) { return false; }, clBlack);
}

void TestCanvas::hugeCoordinates()
{
    QFETCH(Draw, draw);
    QFETCH(PixelRule, expected);

    TCanvas canvas;
    canvas.Brush.setColor(clYellow);
    draw(canvas);
    const QString fault = breaks(canvas, expected);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Pictures are laid over the page with their alpha: opaque pixels replace, transparent ones
// leave the page showing, and nothing lands outside the clip.
void TestCanvas::drawImageBlends()
{
    QImage picture(4, 1, QImage::Format_ARGB32_Premultiplied);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    // The format is premultiplied: the blue part is already scaled by the alpha, so 128 with alpha
    // 128 is pure blue at half strength.
    picture.setPixel(1, 0, qRgba(0, 0, 128, 128));
    picture.setPixel(2, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(3, 0, qRgba(0, 255, 0, 255));

    TCanvas canvas;
    // The clip ends at column 12, so of the picture laid on columns 10 to 13 the last, opaque
    // green pixel falls outside.
    canvas.setClip(QRect(0, 0, 13, 553));
    canvas.drawImage(QRect(10, 10, 4, 1), picture);

    QCOMPARE(canvas.Pixel(10, 10), clRed);
    const TColor half = canvas.Pixel(11, 10);
    // Over white, blue comes to 128 plus the 127 the page keeps, which is 255. Red and green keep
    // only the page's 127, and the range checked next leaves room for rounding.
    QCOMPARE(blueOf(half), 255);
    QVERIFY2(redOf(half) >= 126 && redOf(half) <= 129 && greenOf(half) == redOf(half), qPrintable(colourName(half)));
    // White for two different reasons: column 12 is inside the clip but its picture pixel is
    // transparent, while column 13 has an opaque pixel outside the clip.
    QCOMPARE(canvas.Pixel(12, 10), clWhite);
    QCOMPARE(canvas.Pixel(13, 10), clWhite);
}

// The suites' failure messages name colours as #rrggbb, whatever order the value keeps them in.
void TestCanvas::coloursAreNamedRedGreenBlue_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QString>("name");
    QTest::addRow("red") << clRed << "#ff0000";
    QTest::addRow("lime") << clLime << "#00ff00";
    QTest::addRow("blue") << clBlue << "#0000ff";
    // Three different small parts show an exchange of any two of them, and also a missing leading
    // zero, which the colours above could not show for a part such as 1.
    QTest::addRow("each part its own") << Rgb(1, 2, 3) << "#010203";
}

void TestCanvas::coloursAreNamedRedGreenBlue()
{
    QFETCH(TColor, colour);
    QFETCH(QString, name);
    QCOMPARE(ColourName(colour), name);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output is
// included below, after the class is complete. Without that include its slots and meta-object
// would be missing at link time.
QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
