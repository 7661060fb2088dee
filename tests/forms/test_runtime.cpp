// The run time and the question and drawing helpers the pages are written against.

#include "forms/RunTime.h"
#include "shell/Course.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// Calls the helpers one by one with fixed inputs and compares the results with known values:
// truncation, casing, keyword search, sine and cosine, points on a circle, random draws. QTest
// runs a slot once for each row that the slot of the same name ending in _data adds, so the column
// names there must match the QFETCH names. The class holds no fields; the one state that carries
// over between calls is the random sequence, which its test seeds before drawing.
class TestRunTime : public QObject {
    Q_OBJECT

private slots:
    void truncDropsTheFraction_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::addRow("141.9") << 141.9 << 141;
        QTest::addRow("-0.5") << -0.5 << 0;
        QTest::addRow("-2.7") << -2.7 << -2;
        QTest::addRow("exact") << 220.0 << 220;
        // 1e30 is far beyond an int, where a bare C++ conversion is undefined, so the result must
        // stop at the limit; a value that is not a number gives 0.
        QTest::addRow("too large saturates") << 1e30 << std::numeric_limits<int>::max();
        QTest::addRow("too small saturates") << -1e30 << std::numeric_limits<int>::min();
        QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void truncDropsTheFraction()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(Trunc(Extended(value)), expected);
    }

    void truncKeepsTheWholePartOfValuesJustBelowAnInteger()
    {
        // Closer to the next integer than a double can tell apart.
        QCOMPARE(Trunc(std::nextafter(Extended(3), Extended(0))), 2);
        QCOMPARE(Trunc(std::nextafter(Extended(-3), Extended(0))), -2);
        // Just below 2147483647 the answer is 2147483646: the value is still in range, so neither
        // rounding nor saturation may lift it to the limit.
        QCOMPARE(Trunc(std::nextafter(Extended(std::numeric_limits<int>::max()), Extended(0))),
            std::numeric_limits<int>::max() - 1);
    }

    void upperCasingChangesOnlyAsciiLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ascii");
        QTest::addColumn<QString>("full");
        QTest::addRow("plain") << "Mercure" << "MERCURE" << "MERCURE";
        QTest::addRow("accent stays small") << "écliptique" << "éCLIPTIQUE" << "ÉCLIPTIQUE";
        QTest::addRow("capital accent stays") << "VÉNUS" << "VÉNUS" << "VÉNUS";
        QTest::addRow("empty") << "" << "" << "";
    }
    void upperCasingChangesOnlyAsciiLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, ascii);
        QFETCH(QString, full);
        QCOMPARE(UpperCase(text), ascii);
        // Answer gives the same as UpperCase on each row, so a small é typed by a pupil is still
        // small when keywords are looked for.
        QCOMPARE(Answer(text), ascii);
        QCOMPARE(AnsiUpperCase(text), full);
        QCOMPARE(LowerCase(QStringLiteral("AbÉ")), QStringLiteral("abÉ"));
    }

    void keywordsAreFoundAnywhere()
    {
        // Positions count from 1: in "LA LUNE" the L of LUNE is the fourth character. 0 means not
        // found, and is also the result for an empty keyword.
        QCOMPARE(Pos(QStringLiteral("LUNE"), QStringLiteral("LA LUNE")), 4);
        QCOMPARE(Pos(QStringLiteral("SOLEIL"), QStringLiteral("LA LUNE")), 0);
        QCOMPARE(Pos(QString(), QStringLiteral("LA LUNE")), 0);
        // The typed "vénus" becomes "VéNUS", so the keyword must be written with a small é. Typed
        // as "VÉNUS" it keeps its capital accent and does not match.
        QVERIFY(Has(Answer(QStringLiteral("je crois que c'est vénus !")), QStringLiteral("VéNUS")));
        QVERIFY(!Has(Answer(QStringLiteral("VÉNUS")), QStringLiteral("VéNUS")));
        QVERIFY(HasAny(Answer(QStringLiteral("mercure")), { "VENUS", "MERCURE" }));
        QVERIFY(!HasAny(QString(), { "VENUS", "MERCURE" }));
        QCOMPARE(IntToStr(-42), QStringLiteral("-42"));
    }

    void sineAndCosineInExtendedPrecision()
    {
        // Angles the pages turn through, near the axes, far around, negative; then the angles
        // no processor instruction takes.
        const Extended angles[] = { 0, 1e-12L, 0.1L, Pi / 6, Pi / 4, Pi / 3, Pi / 2, 2 * Pi / 3, Pi, 3 * Pi / 2,
            2 * Pi, -Pi / 3, -7.25L, Pi + 0.01L, 1000.5L, -123456.789L, 1e15L };
        // The error may grow with the angle, by far less than a pixel's width at any size.
        for (Extended a : angles) {
            // The tolerance is 1e-18 up to an angle of 1, then grows in proportion: about 1e-15 at
            // 1000.5 and 1e-3 at 1e15.
            const Extended tolerance = 1e-18L * std::max(Extended(1), std::fabs(a));
            QVERIFY2(std::fabs(Sin(a) - std::sin(a)) < tolerance, qPrintable(QString::number(double(a))));
            QVERIFY2(std::fabs(Cos(a) - std::cos(a)) < tolerance, qPrintable(QString::number(double(a))));
        }
        // At 2 to the power 70 the tolerance above would be over 1000, wider than the whole range
        // of a sine, so these results are compared as doubles instead.
        QCOMPARE(double(Sin(0x1p70L)), double(std::sin(0x1p70L)));
        QCOMPARE(double(Cos(-0x1p70L)), double(std::cos(-0x1p70L)));
        QVERIFY(std::isnan(Sin(std::numeric_limits<Extended>::quiet_NaN())));
        QVERIFY(std::isnan(Cos(std::numeric_limits<Extended>::infinity())));
    }

    void bodiesOnACircle_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPoint>("centre");
        QTest::addRow("angle 0") << 0.0 << QPoint(220, 120);
        // Angles turn anticlockwise on a screen whose y grows downward: a quarter turn from (220,
        // 120) is above the centre, at y = 120 - 100 = 20.
        QTest::addRow("angle pi/2") << double(Pi / 2) << QPoint(120, 20);
        QTest::addRow("angle pi") << double(Pi) << QPoint(20, 120);
        QTest::addRow("angle 3 pi/2") << double(3 * Pi / 2) << QPoint(120, 220);
    }
    void bodiesOnACircle()
    {
        QFETCH(double, angle);
        QFETCH(QPoint, centre);
        QPoint p = OnCircle(120, 120, 100, Extended(angle));
        // Rounding toward zero can leave a coordinate one below an integer it only nearly reaches.
        QVERIFY2((p - centre).manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        TCanvas canvas;
        canvas.Brush.setColor(clYellow);
        Body(canvas, p.x(), p.y(), 5);
        // The brush colour reaches the centre of the body, and 6 pixels to the right, just past
        // its radius of 5, the canvas is still white.
        QCOMPARE(canvas.Pixel(p.x(), p.y()), clYellow);
        QCOMPARE(canvas.Pixel(p.x() + 6, p.y()), clWhite);
    }

    void randomDrawsStayInRangeAndRepeatWithTheSeed()
    {
        RandSeed(7);
        QList<int> first;
        for (int i = 0; i < 50; ++i)
            first << Random(3);
        // The same seed must restart the sequence from its beginning, whatever was drawn since.
        RandSeed(7);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(Random(3), first[i]);
        // The seed is fixed, so this check on fifty draws gives the same outcome at every run.
        QVERIFY(first.contains(0) && first.contains(1) && first.contains(2));
        // A range of zero or less holds no number to draw, and gives 0.
        QCOMPARE(Random(0), 0);
        QCOMPARE(Random(-5), 0);
    }
};

QTEST_MAIN(TestRunTime)
#include "test_runtime.moc"
