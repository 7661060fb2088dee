// The celestial sphere of the day-and-night pages, pixel by pixel on a free-standing canvas:
// the points its curves pass through, the boxes of the daily paths, the arrows, the pen and
// brush each routine leaves to the next, and curves closed tightly enough to be filled.

#include "forms/Canvas.h"
#include "forms/Form.h"
#include "jour/Sphere.h"
#include "tests/support/CourseSupport.h"

#include <QtTest>

#include <functional>

using Draw = std::function<void(TCanvas&)>;
using Points = QList<QPoint>;
// Columns and QFETCH pass values through QVariant, so a type that Qt does not know by itself has
// to be declared as a meta-type here, at global scope and before its first use in a test.
Q_DECLARE_METATYPE(Draw)
Q_DECLARE_METATYPE(TPenStyle)

namespace {

// The rectangle covers the whole canvas, so paper() leaves no pixel of an unknown colour for a
// later check to read.
const QRect page(0, 0, TCanvas::Width, TCanvas::Height);

// A white page, so that every colour a routine draws with can be told from the paper.
void paper(TCanvas& canvas) { canvas.fillRect(page, clWhite); }

// The pixels of one colour, as a list.
Points inked(const TCanvas& canvas, TColor colour)
{
    // The scan covers the square from (0,0) to (399,399), row by row. Ink to the right of it or
    // below it is not found, so a test that relies on this list speaks for that square alone.
    Points found;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (canvas.Pixel(x, y) == colour)
                found << QPoint(x, y);
    return found;
}

// Gives the smallest rectangle holding the points, their own pixels included: points (120,46) and
// (260,73) give a box whose right() is 260 and whose bottom() is 73. An empty list gives a null
// rectangle, and QRect::contains answers false for that, so a test that asks whether the ink lies
// within a box also fails when nothing was drawn.
QRect boundsOf(const Points& points)
{
    QRect r;
    for (QPoint p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

// A page with the pole labels the ecliptic shows.
class TLabelPage : public TForm {
public:
    // Both labels start hidden, so that a routine which shows them makes a visible difference.
    TLabelPage()
        : TForm(QStringLiteral("Sphere"))
    {
        Label2 = label({ 195, 17, 0, 0 }, QStringLiteral("N"));
        Label3 = label({ 195, 344, 0, 0 }, QStringLiteral("S"));
        Label2->SetVisible(false);
        Label3->SetVisible(false);
    }
    TLabel* Label2;
    TLabel* Label3;
};

} // namespace

// A test that draws does so on a canvas or page of its own, so no ink, pen or brush passes from
// one test to the next and they can run in any order. The usual course is to whiten the canvas,
// set the pen or brush to something the routine should change or keep, call the routine, then read
// single pixels and the state left behind. WrongPixels reports the points that do not have the
// expected colour, and an empty report is success.
class TestSphere : public QObject {
    Q_OBJECT

private slots:
    void backgroundKeepsThePenColourOnItsOutline()
    {
        TCanvas canvas;
        paper(canvas);
        // Green is not a colour the routine brings itself: finding it on the outline shows that
        // the square is drawn with the caller's pen, before the routine turns the pen red for the
        // circle.
        canvas.Pen.setColor(clGreen);
        Sphere::Dessin1(canvas);
        const QString green = WrongPixels(canvas, { { 0, 0 }, { 379, 0 }, { 0, 379 }, { 379, 379 }, { 190, 0 } }, clGreen);
        QVERIFY2(green.isEmpty(), qPrintable(green));
        // The circle's box runs from 40 up to but not including 340, so its last pixels are at
        // 339. The square ends at 379 in the same way, which is why (380,190) must still be white.
        const QString red = WrongPixels(canvas, { { 190, 40 }, { 40, 190 }, { 339, 190 }, { 190, 339 } }, clRed);
        QVERIFY2(red.isEmpty(), qPrintable(red));
        // The point (190,41) lies directly under the circle's top pixel (190,40): aqua there means
        // that the outline is one pixel thick.
        const QString aqua = WrongPixels(canvas, { { 10, 10 }, { 190, 190 }, { 370, 370 }, { 190, 41 } }, clAqua);
        QVERIFY2(aqua.isEmpty(), qPrintable(aqua));
        const QString white = WrongPixels(canvas, { { 380, 190 }, { 190, 380 }, { 380, 380 } }, clWhite);
        QVERIFY2(white.isEmpty(), qPrintable(white));
    }

    void poleAxisAndEarth()
    {
        TCanvas canvas;
        paper(canvas);
        Sphere::Terre(canvas);
        const QString red = WrongPixels(canvas, { { 190, 369 }, { 190, 300 }, { 190, 100 }, { 190, 11 } }, clRed);
        QVERIFY2(red.isEmpty(), qPrintable(red));
        // The line's end pixel is left out, as every LineTo leaves it.
        QCOMPARE(canvas.Pixel(190, 10), clWhite);
        // The start pixel is inked and the far end is not, so the axis is drawn upwards, from y =
        // 370 to y = 10.
        QCOMPARE(canvas.Pixel(190, 370), clRed);
        QCOMPARE(canvas.Pixel(190, 190), clBlue);
        // The disc has an even width, so its middle falls between pixels; both (189,189) and
        // (190,190) must be blue.
        QCOMPARE(canvas.Pixel(189, 189), clBlue);
    }

    void twinRoutinesDrawAlike_data()
    {
        QTest::addColumn<Draw>("one");
        QTest::addColumn<Draw>("other");
        QTest::addRow("Terre and terre") << Draw(Sphere::Terre) << Draw(Sphere::terre);
        QTest::addRow("Flechtn and flechtn") << Draw(Sphere::Flechtn) << Draw(Sphere::flechtn);
    }
    void twinRoutinesDrawAlike()
    {
        QFETCH(Draw, one);
        QFETCH(Draw, other);
        TCanvas a;
        TCanvas b;
        paper(a);
        paper(b);
        one(a);
        other(b);
        QCOMPARE(a.image(), b.image());
        // The pen position counts as part of the result, because a later LineTo would start from
        // it even where the two pictures are equal.
        QCOMPARE(a.PenPos(), b.PenPos());
    }

    void tiltedCircles_data()
    {
        // The points are the curve's samples at 0 and 0.1 rad, cut to whole pixels. They tie the
        // formula in GrandCercle to the line that Horizon draws.
        QTest::addColumn<double>("phi");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("afterFirstSegment");
        // This start is also the spring equinox in eclipticDots, and both points bound the segment
        // that eclipticLineAndWhatItLeaves looks at. A change to the obliquity has to be carried
        // into all three tests.
        QTest::addRow("ecliptic") << double(Sphere::Obliquite) << QPoint(215, 249) << QPoint(229, 242);
        // With half-axes 150 and 60 about (190,190), the angle 0 gives (190, 190 + 60) =
        // (190,250). At 0.1 rad, 190 + 150 sin 0.1 = 204.97 and 190 + 60 cos 0.1 = 249.70, cut to
        // (204,249).
        QTest::addRow("equator") << 0.0 << QPoint(190, 250) << QPoint(204, 249);
        QTest::addRow("France") << -0.7854 << QPoint(134, 245) << QPoint(145, 256);
        QTest::addRow("southern hemisphere") << 0.7854 << QPoint(245, 245) << QPoint(256, 234);
        QTest::addRow("near the polar circle") << -0.45 << QPoint(161, 248) << QPoint(175, 255);
        QTest::addRow("beyond the polar circle") << -0.2 << QPoint(177, 249) << QPoint(192, 252);
    }
    void tiltedCircles()
    {
        QFETCH(double, phi);
        QFETCH(QPoint, start);
        QFETCH(QPoint, afterFirstSegment);
        const Sphere::TGrandCercle c = Sphere::GrandCercle(phi);
        // The coordinates are checked before the ink, so a failure here points to the formula and
        // a failure further down to the drawing.
        QCOMPARE(c.Point(0), start);
        QCOMPARE(c.Point(0.1L), afterFirstSegment);

        TCanvas canvas;
        paper(canvas);
        Sphere::Horizon(canvas, phi);
        QCOMPARE(canvas.Pixel(start.x(), start.y()), clSilver);
        QCOMPARE(canvas.Pixel(afterFirstSegment.x(), afterFirstSegment.y()), clSilver);
        QCOMPARE(canvas.Pen.color(), clSilver);
        QCOMPARE(canvas.Pen.style(), psSolid);
    }

    void horizonOfTheEquatorIsTheEquator()
    {
        const Sphere::TGrandCercle c = Sphere::GrandCercle(0);
        // Qt compares doubles with a tolerance relative to the smaller value, which is nothing at
        // all next to 0: G has to come out as exactly 0.
        QCOMPARE(double(c.G), 0.0);
        QCOMPARE(double(c.F), 60.0);
        QCOMPARE(double(c.L), 60.0);
        // Each sample lies on the equator ellipse x^2/150^2 + y^2/60^2 = 1, to the pixel.
        for (int i = 0; i < 64; ++i) {
            // The last i is 63, an angle of 6.3 rad. That is 0.017 rad more than a full turn, so
            // the samples go right round the ellipse.
            const QPoint p = c.Point(i * 0.1L);
            const double u = (p.x() - 190) / 150.0;
            const double v = (p.y() - 190) / 60.0;
            // Cutting to whole pixels moves a point by less than one pixel, so u is off by less
            // than 1/150 and v by less than 1/60. In the sum of squares this makes at most about
            // 0.036, which the limit of 0.05 lets through.
            QVERIFY2(std::abs(u * u + v * v - 1) < 0.05, qPrintable(QStringLiteral("sample %1").arg(i)));
        }
    }

    void northAndSouthHorizonsAreMirrorImages()
    {
        TCanvas north;
        TCanvas south;
        paper(north);
        paper(south);
        Sphere::Horizon(north, -0.7854L);
        Sphere::Horizon(south, 0.7854L);
        const Points a = inked(north, clSilver);
        // Without this check an empty list would pass the loop below with nothing tested.
        QVERIFY(a.size() > 300);
        // The mirrored curve is sampled at other points and truncated the other way: a
        // mirrored pixel may be off by two across and one along.
        for (QPoint p : a) {
            // The search stops at the first silver neighbour. The start of the northern curve,
            // (134,245), mirrors to x = 380 - 134 = 246, while the southern curve starts at
            // (245,245): it is found with dx = -1 and dy = 0.
            bool near = false;
            for (int dx = -2; dx <= 2 && !near; ++dx)
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    near = south.Pixel(380 - p.x() + dx, p.y() + dy) == clSilver;
            QVERIFY2(near, qPrintable(QStringLiteral("(%1,%2) has no mirror").arg(p.x()).arg(p.y())));
        }
        // The loop only looks from north to south. Equal pixel counts also catch a southern curve
        // that has extra ink.
        QCOMPARE(inked(south, clSilver).size(), a.size());
    }

    void eclipticDots_data()
    {
        QTest::addColumn<QPoint>("dot");
        // Opposite dots are mirrored through the centre (190,190), yet their coordinates add up to
        // 379 and not 380, because both are cut downwards: 215 + 164 = 379 and 249 + 130 = 379.
        // The solstices agree, with 327 + 52 = 379.
        QTest::addRow("spring equinox") << QPoint(215, 249);
        QTest::addRow("summer solstice") << QPoint(327, 130);
        QTest::addRow("autumn equinox") << QPoint(164, 130);
        QTest::addRow("winter solstice") << QPoint(52, 249);
    }
    void eclipticDots()
    {
        QFETCH(QPoint, dot);
        TCanvas canvas;
        paper(canvas);
        Sphere::Eclipt(canvas);
        // The dot is the 4-pixel disc (x-2, y-2)-(x+2, y+2): its middle pixels are black.
        const QString black = WrongPixels(canvas, { dot, dot - QPoint(1, 1), dot - QPoint(1, 0), dot - QPoint(0, 1) }, clBlack);
        QVERIFY2(black.isEmpty(), qPrintable(black));
        // Four pixels from the middle along either axis the black must have ended. Yellow and
        // white both pass, since the curve itself may run through these points.
        for (QPoint off : { QPoint(4, 0), QPoint(-4, 0), QPoint(0, 4), QPoint(0, -4) })
            QVERIFY(canvas.Pixel(dot.x() + off.x(), dot.y() + off.y()) != clBlack);
    }

    void eclipticLineAndWhatItLeaves()
    {
        TCanvas canvas;
        paper(canvas);
        Sphere::Eclipt(canvas);
        // On the first segment, from (215,249) to (229,242), clear of the dot.
        QCOMPARE(canvas.Pixel(219, 247), clYellow);
        QCOMPARE(canvas.Pixel(225, 244), clYellow);
        // The dots are drawn without an outline, and the pen stays clear afterwards with its
        // yellow colour kept. A routine called next draws no line unless it sets the pen style
        // itself.
        QCOMPARE(canvas.Pen.style(), psClear);
        QCOMPARE(canvas.Pen.color(), clYellow);
        QCOMPARE(canvas.Brush.color(), clBlack);
        QCOMPARE(canvas.Brush.style(), bsSolid);
    }

    void eclipticShowsOnlyTheLabelsItIsGiven()
    {
        // This local page hides the rectangle of the same name. No white paper is needed, as only
        // the visibility of the labels is tested.
        TLabelPage page;
        Sphere::Eclipt(page.Canvas);
        // The first call passes no labels and must leave them hidden; the second passes both and
        // must show both.
        QVERIFY(!page.Label2->Visible() && !page.Label3->Visible());
        Sphere::Eclipt(page.Canvas, page.Label2, page.Label3);
        QVERIFY(page.Label2->Visible() && page.Label3->Visible());
    }

    // A 4-connected fill from inside must not reach outside: the curve has no gap, its last
    // segment going 0.017 rad past its start.
    void closedCurves_data()
    {
        QTest::addColumn<Draw>("curve");
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<QPoint>("inside");
        QTest::addColumn<Points>("outside");
        QTest::addRow("equator") << Draw(Sphere::Equat) << clGray << QPoint(100, 200) << Points { { 100, 120 }, { 100, 260 } };
        // Eclipt can be called with or without labels, so a lambda picks the one-argument form
        // that Draw expects. Sol2 and Horizon are wrapped below because they need values besides
        // the canvas.
        QTest::addRow("ecliptic") << Draw([](TCanvas& c) { Sphere::Eclipt(c); }) << clYellow << QPoint(120, 200)
                                  << Points { { 300, 250 }, { 80, 130 } };
        QTest::addRow("horizon in France") << Draw([](TCanvas& c) { Sphere::Horizon(c, -0.7854L); }) << clSilver
                                           << QPoint(200, 200) << Points { { 300, 100 }, { 80, 280 }, { 60, 100 } };
        // The ellipse spans x from 120 to 260 and y from 46 to 73. The outside points lie a few
        // pixels beyond it in the four directions, so a leak on any side would reach one.
        QTest::addRow("parallel circle") << Draw([](TCanvas& c) { Sphere::Sol2(c, 260, 60, clBlue, 0.2L); }) << clBlue
                                         << QPoint(190, 60) << Points { { 190, 40 }, { 190, 80 }, { 110, 60 }, { 270, 60 } };
    }
    void closedCurves()
    {
        QFETCH(Draw, curve);
        QFETCH(TColor, colour);
        QFETCH(QPoint, inside);
        QFETCH(Points, outside);
        TCanvas canvas;
        paper(canvas);
        curve(canvas);
        // The fill spreads over white pixels, so it needs a white one to start from. A point that
        // had landed on the curve would make the fill do nothing.
        QCOMPARE(canvas.Pixel(inside.x(), inside.y()), clWhite);
        canvas.Brush.setColor(clFuchsia);
        canvas.FloodFill(inside.x(), inside.y(), clWhite, fsSurface);
        QCOMPARE(canvas.Pixel(inside.x(), inside.y()), clFuchsia);
        const QString leaked = WrongPixels(canvas, outside, clWhite);
        QVERIFY2(leaked.isEmpty(), qPrintable(leaked));
        // Ink of any colour stops the fill, so a good fill alone does not show that the curve was
        // drawn in the colour expected of it.
        QVERIFY(!inked(canvas, colour).isEmpty());
    }

    void parallelCircleSize()
    {
        TCanvas canvas;
        paper(canvas);
        // The circle passes through (260,60), which makes its half-width 260 - 190 = 70. The last
        // argument is the flattening: 0.2 x 70 = 14 is the half-height.
        Sphere::Sol2(canvas, 260, 60, clBlue, 0.2L);
        // Half-width 70 and half-height 14 about (190,60); truncation toward zero takes the
        // lowest samples to y = 73.
        QCOMPARE(boundsOf(inked(canvas, clBlue)), QRect(QPoint(120, 46), QPoint(260, 73)));
        QCOMPARE(canvas.Pixel(260, 60), clBlue);
        QCOMPARE(canvas.Pen.color(), clBlue);
    }

    // The daily path: white from A counter-clockwise to B, black from B back to A. With A on
    // the right and B on the left, the day is the upper half.
    void dailyPathBox_data()
    {
        // The boxes fit a half-width of |x - 190| and a half-height of four tenths of that, cut to
        // a whole number. For (332,147) this gives 142 and 56.8, cut to 56: x runs from 48 to 331
        // and y from 91 to 202, the far edges being left out.
        QTest::addColumn<QPoint>("through");
        QTest::addColumn<QRect>("box");
        QTest::addRow("equator") << QPoint(340, 190) << QRect(QPoint(40, 130), QPoint(339, 249));
        QTest::addRow("summer") << QPoint(332, 147) << QRect(QPoint(48, 91), QPoint(331, 202));
        // 190 - 48 = 142 is the half-width of the summer row, so a point left of the axis must
        // give the same box.
        QTest::addRow("left of the axis") << QPoint(48, 147) << QRect(QPoint(48, 91), QPoint(331, 202));
    }
    void dailyPathBox()
    {
        QFETCH(QPoint, through);
        QFETCH(QRect, box);
        const int y = through.y();
        TCanvas canvas;
        paper(canvas);
        Sphere::Sol(canvas, through.x(), y, 400, y, 0, y);
        // The day is white on white paper, so what is tested here is that the black of the night
        // stays out of the upper half.
        const QString day = WrongPixels(canvas, { { 190, box.top() }, { 120, box.top() + 3 }, { 260, box.top() + 3 } }, clWhite);
        QVERIFY2(day.isEmpty(), qPrintable(day));
        QCOMPARE(canvas.Pixel(190, box.bottom()), clBlack);
        // The pixel is on the left edge, just under the line that parts day from night. For the
        // equator the centre of the box is y = 189, so y = 191 is read, one below the line at 190.
        QCOMPARE(canvas.Pixel(box.left(), box.center().y() + 2), clBlack);
        // Nothing is filled and nothing lies outside the box.
        QCOMPARE(canvas.Pixel(190, y), clWhite);
        QVERIFY(box.contains(boundsOf(inked(canvas, clBlack))));
        QCOMPARE(canvas.Pixel(190, box.top() - 1), clWhite);
        QCOMPARE(canvas.Pixel(190, box.bottom() + 1), clWhite);
        QCOMPARE(canvas.Pen.color(), clBlack);
        QCOMPARE(canvas.Brush.color(), clAqua);
        QCOMPARE(canvas.Brush.style(), bsSolid);
    }

    void solsticePathsSeenFromThePole()
    {
        TCanvas canvas;
        paper(canvas);
        // The half-width is 327 - 190 = 137 and the half-height 0.4 x 137 = 54.8, cut to 54. The
        // first ellipse lies about y = 130, from 76 to 184, and the second about 380 - 130 = 250,
        // from 196 to 304.
        Sphere::Sol2(canvas, 327, 130);
        // The ellipses (53,76)-(327,184), outlined white, and (53,196)-(327,304), outlined
        // black, both filled aqua.
        const QString white = WrongPixels(canvas, { { 190, 76 }, { 190, 183 }, { 53, 130 }, { 326, 130 } }, clWhite);
        QVERIFY2(white.isEmpty(), qPrintable(white));
        const QString black = WrongPixels(canvas, { { 190, 196 }, { 190, 303 }, { 53, 250 }, { 326, 250 } }, clBlack);
        QVERIFY2(black.isEmpty(), qPrintable(black));
        const QString aqua = WrongPixels(canvas, { { 190, 130 }, { 190, 250 }, { 60, 130 } }, clAqua);
        QVERIFY2(aqua.isEmpty(), qPrintable(aqua));
        // These points touch the ellipses from outside. Rows 184 and 195 bound the strip of paper
        // between the two, and (327,250) is on the far edge that the box leaves out.
        const QString paperLeft = WrongPixels(canvas, { { 190, 75 }, { 190, 184 }, { 190, 195 }, { 190, 304 }, { 52, 130 }, { 327, 250 } }, clWhite);
        QVERIFY2(paperLeft.isEmpty(), qPrintable(paperLeft));
    }

    void arrows_data()
    {
        // A line's last pixel is not inked. In Flechtn the head's strokes leave the tip (230,150)
        // for (225,150) and (230,155), so (226,150) and (230,154) are the last red pixels, and the
        // end points themselves belong in the third column.
        QTest::addColumn<Draw>("arrow");
        QTest::addColumn<Points>("ink");
        QTest::addColumn<Points>("endsLeftOut");
        QTest::addRow("Flechtn") << Draw(Sphere::Flechtn) << Points { { 193, 187 }, { 230, 150 }, { 226, 150 }, { 230, 154 } }
                                 << Points { { 225, 150 }, { 230, 155 } };
        // This arrow is Flechtn mirrored in the line y = 190: 187 becomes 380 - 187 = 193, and 150
        // becomes 230.
        QTest::addRow("flechts") << Draw(Sphere::flechts) << Points { { 193, 193 }, { 230, 230 }, { 226, 230 }, { 230, 226 } }
                                 << Points { { 225, 230 }, { 230, 225 } };
        QTest::addRow("flechpn") << Draw(Sphere::flechpn) << Points { { 190, 187 }, { 190, 151 }, { 190, 150 } }
                                 << Points { { 187, 155 }, { 193, 155 } };
        QTest::addRow("flecheq") << Draw(Sphere::flecheq) << Points { { 193, 190 }, { 229, 190 }, { 230, 190 } }
                                 << Points { { 225, 187 }, { 225, 193 } };
        QTest::addRow("flechtpn") << Draw(Sphere::flechtpn) << Points { { 193, 190 }, { 230, 183 }, { 230, 181 } }
                                  << Points { { 225, 183 }, { 228, 187 } };
        QTest::addRow("flechcpn") << Draw(Sphere::flechcpn) << Points { { 192, 188 }, { 210, 152 }, { 210, 157 } }
                                  << Points { { 206, 156 }, { 210, 158 } };
        QTest::addRow("flechcpn2") << Draw(Sphere::flechcpn2) << Points { { 190, 187 }, { 196, 160 } }
                                   << Points { { 192, 165 }, { 198, 165 } };
    }
    void arrows()
    {
        QFETCH(Draw, arrow);
        QFETCH(Points, ink);
        QFETCH(Points, endsLeftOut);
        TCanvas canvas;
        paper(canvas);
        // An arrow has to choose red by itself. Were it to use the pen as it finds it, green ink
        // would show up below.
        canvas.Pen.setColor(clGreen);
        arrow(canvas);
        const QString red = WrongPixels(canvas, ink, clRed);
        QVERIFY2(red.isEmpty(), qPrintable(red));
        const QString white = WrongPixels(canvas, endsLeftOut, clWhite);
        QVERIFY2(white.isEmpty(), qPrintable(white));
        QVERIFY(inked(canvas, clGreen).isEmpty());
        QCOMPARE(canvas.Pen.color(), clRed);
        // Everything lies between the Earth and the sphere.
        QVERIFY(QRect(QPoint(186, 140), QPoint(240, 240)).contains(boundsOf(inked(canvas, clRed))));
    }

    // After the pole axis the pen is clear: an arrow keeps it and draws nothing, except the
    // one arrow that makes its pen solid itself.
    void arrowsKeepThePenStyle_data()
    {
        QTest::addColumn<Draw>("arrow");
        QTest::addColumn<bool>("drawn");
        QTest::addRow("Flechtn") << Draw(Sphere::Flechtn) << false;
        QTest::addRow("flechcpn") << Draw(Sphere::flechcpn) << false;
        QTest::addRow("flechcpn2") << Draw(Sphere::flechcpn2) << true;
    }
    void arrowsKeepThePenStyle()
    {
        QFETCH(Draw, arrow);
        QFETCH(bool, drawn);
        TCanvas canvas;
        paper(canvas);
        canvas.Pen.setStyle(psClear);
        arrow(canvas);
        QCOMPARE(!inked(canvas, clRed).isEmpty(), drawn);
        // One flag serves both checks: the arrow that draws leaves the pen solid, and the ones
        // that draw nothing leave it clear as they found it.
        QCOMPARE(canvas.Pen.style(), drawn ? psSolid : psClear);
    }

    void whatEachRoutineLeaves_data()
    {
        QTest::addColumn<Draw>("routine");
        QTest::addColumn<TPenStyle>("penStyle");
        QTest::addColumn<TColor>("penColour");
        QTest::addColumn<TColor>("brushColour");
        QTest::addRow("Dessin1") << Draw(Sphere::Dessin1) << psSolid << clRed << clAqua;
        QTest::addRow("Terre") << Draw(Sphere::Terre) << psClear << clRed << clBlue;
        QTest::addRow("Equat") << Draw(Sphere::Equat) << psSolid << clGray << clBlue;
        QTest::addRow("Sol2 of the poles") << Draw([](TCanvas& c) { Sphere::Sol2(c, 327, 130); }) << psSolid << clBlack << clAqua;
        QTest::addRow("Sol2 of a parallel") << Draw([](TCanvas& c) { Sphere::Sol2(c, 300, 100, clLime, 0.4L); }) << psSolid
                                            << clLime << clFuchsia;
        // Fuchsia is the brush colour set before the call. Finding it afterwards means that the
        // routine did not touch the brush colour, here and in the row for a parallel.
        QTest::addRow("Horizon") << Draw([](TCanvas& c) { Sphere::Horizon(c, -0.45L); }) << psSolid << clSilver << clFuchsia;
    }
    void whatEachRoutineLeaves()
    {
        QFETCH(Draw, routine);
        QFETCH(TPenStyle, penStyle);
        QFETCH(TColor, penColour);
        QFETCH(TColor, brushColour);
        TCanvas canvas;
        paper(canvas);
        // The pen starts dotted, a style no row expects, so a solid or clear pen afterwards was
        // set by the routine itself.
        canvas.Pen.setStyle(psDot);
        canvas.Brush.setStyle(bsClear);
        canvas.Brush.setColor(clFuchsia);
        routine(canvas);
        QCOMPARE(canvas.Pen.style(), penStyle);
        QCOMPARE(canvas.Pen.color(), penColour);
        QCOMPARE(canvas.Brush.color(), brushColour);
    }
};

// The macro supplies main() with an application object. The .moc file is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSphere)
#include "test_sphere.moc"
