// The portable 128-bit integers agree with the compiler's own on the values the canvas meets.

#include "forms/Wide.h"

#include <QTest>

#include <cstdint>
#include <limits>

// Checks the portable wide integers against references: arithmetic and ordering against the
// compiler's native 128-bit type, and the conversion to floating point against constants. Qt calls
// each _data slot to fill a table, then runs the slot of the same name once per row. The
// arithmetic slot does the same sum in both types and compares sign, zero and low 64 bits for
// signed results, or the two halves for unsigned ones. Where the compiler has no such type that
// slot is skipped, while the floating test still runs.
class TestWide : public QObject {
    Q_OBJECT

private slots:
    void productsAndSums_data()
    {
        QTest::addColumn<qlonglong>("a");
        QTest::addColumn<qlonglong>("b");
        const qlonglong big = 8589934591LL; // 2^33 - 1: a difference of two int coordinates
        QTest::addRow("small") << 3LL << -7LL;
        QTest::addRow("zero") << 0LL << big;
        QTest::addRow("33-bit by 33-bit") << big << big;
        QTest::addRow("negative by positive") << -big << big;
        QTest::addRow("both negative") << -big << -big + 5;
        QTest::addRow("int extremes") << qlonglong(std::numeric_limits<int>::min()) << qlonglong(std::numeric_limits<int>::max());
        // The product is about -2^64.6, and the sum of squares further down reaches about 2^126,
        // which still fits a signed 128-bit value.
        QTest::addRow("64-bit extremes") << std::numeric_limits<qlonglong>::max() << -3LL;
    }

    void productsAndSums()
    {
#ifndef __SIZEOF_INT128__
        QSKIP("no native 128-bit integer to compare with");
#else
        QFETCH(qlonglong, a);
        QFETCH(qlonglong, b);
        __extension__ typedef __int128 Native;
        const auto same = [](TWideSigned w, Native n) {
            // Equal bit for bit: compare both halves through the ordering.
            return !(w < TWideSigned(0)) == !(n < 0) && (w == TWideSigned(0)) == (n == 0)
                && static_cast<long long>(w) == static_cast<long long>(n);
        };
        const Native na = a, nb = b;
        QVERIFY(same(TWideSigned(a) * b, na * nb));
        // a*b and b*a cancel, so this expects exactly zero from a subtraction of two products that
        // may each exceed 64 bits.
        QVERIFY(same(TWideSigned(a) * b - TWideSigned(b) * a, na * nb - nb * na));
        QVERIFY(same(TWideSigned(a) * a + TWideSigned(b) * b, na * na + nb * nb));
        QCOMPARE(TWideSigned(a) * b > TWideSigned(b) * b, na * nb > nb * nb);
        QCOMPARE(TWideSigned(a) < TWideSigned(b), a < b);
        // Unsigned squares of 64-bit values compare as the native ones do.
        const std::uint64_t ua = std::uint64_t(a), ub = std::uint64_t(b);
        __extension__ typedef unsigned __int128 NativeU;
        const TWideUnsigned wa = TWideUnsigned(ua) * TWideUnsigned(ua);
        const NativeU nwa = NativeU(ua) * NativeU(ua);
        QCOMPARE(wa.high(), std::uint64_t(nwa >> 64));
        QCOMPARE(wa.low(), std::uint64_t(nwa));
        QCOMPARE(TWideUnsigned(ua) * TWideUnsigned(ua) <= TWideUnsigned(ub) * TWideUnsigned(ub),
            NativeU(ua) * NativeU(ua) <= NativeU(ub) * NativeU(ub));
        // Division of a non-negative value, as the line walk does it.
        if (a >= 0 && b > 0) {
            // n is 2ab + b, so dividing by 2b must give a with remainder b. For a = b =
            // 8589934591, n is about 2^67, yet quotient and remainder are both 8589934591 and fit
            // the casts.
            const TWideSigned n = TWideSigned(a) * 2 * b + b;
            const Native nn = na * 2 * nb + nb;
            QCOMPARE(static_cast<long long>(n / (2 * b)), static_cast<long long>(nn / (2 * nb)));
            QCOMPARE(static_cast<long long>(n % (2 * b)), static_cast<long long>(nn % (2 * nb)));
        }
#endif
    }

    // The floating estimates start from the nearest value, whatever the halves hold.
    void floatingValues_data()
    {
        QTest::addColumn<quint64>("high");
        QTest::addColumn<quint64>("low");
        QTest::addColumn<double>("value");
        QTest::addRow("zero") << quint64(0) << quint64(0) << 0.0;
        QTest::addRow("low half only") << quint64(0) << quint64(123456789) << 123456789.0;
        QTest::addRow("one past the low half") << quint64(1) << quint64(0) << 18446744073709551616.0;
        // A double near 3 * 2^64 has a spacing of 8192, so the + 1 is rounded away and the
        // expected value is exactly 3 * 2^64.
        QTest::addRow("both halves") << quint64(3) << quint64(1) << 3 * 18446744073709551616.0 + 1;
    }

    void floatingValues()
    {
        QFETCH(quint64, high);
        QFETCH(quint64, low);
        QFETCH(double, value);
        QCOMPARE(static_cast<double>(TWideUnsigned(high, low)), value);
        QCOMPARE(static_cast<long double>(TWideUnsigned(high, low)), static_cast<long double>(value));
    }
};

QTEST_MAIN(TestWide)
#include "test_wide.moc"
