#include "RunTime.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

namespace {

std::mt19937_64& generator()
{
    static std::mt19937_64 g(0x5EED);
    return g;
}

} // namespace

int Trunc(Extended v)
{
    if (std::isnan(v))
        return 0;
    if (v >= Extended(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= Extended(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // The fraction is dropped first, then the whole value converted as it stands: a plain
    // conversion of a long double switches the x87 rounding mode there and back, at every
    // call (the pages call this for each point they draw).
    return int(std::lrint(std::trunc(v)));
}

// Where Randomize takes its seeds: the clock, unless a run asked for a replayable sequence.
std::optional<std::mt19937_64>& seedSequence()
{
    static std::optional<std::mt19937_64> s;
    return s;
}

void Randomize()
{
    if (auto& s = seedSequence())
        RandSeed((*s)());
    else
        RandSeed(std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void RandomizeFrom(std::uint64_t seed)
{
    seedSequence().emplace(seed);
    RandSeed(seed);
}

void RandSeed(std::uint64_t seed) { generator().seed(seed); }

int Random(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

QString UpperCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return r;
}

QString AnsiUpperCase(const QString& s) { return s.toUpper(); }

QString LowerCase(const QString& s)
{
    QString r = s;
    for (QChar& c : r) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return r;
}

int Pos(const QString& sub, const QString& s)
{
    if (sub.isEmpty())
        return 0;
    return int(s.indexOf(sub)) + 1;
}

QString IntToStr(long long v) { return QString::number(v); }
