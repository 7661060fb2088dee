#pragma once
// The small run time the pages are written against: random numbers, truncation, the two kinds
// of upper-casing, substring position and extended-precision arithmetic.

#include <QString>

#include <cmath>
#include <cstdint>

using Extended = long double;

constexpr Extended Pi = 3.14159265358979323846264338327950288L;

#if defined(__x86_64__) || defined(__i386__)
// The processor's own sine and cosine, in extended precision. They bring the angle back
// within a quarter turn with a 66-bit pi, so for the angles the pages turn through they differ
// from the library's by a few units in the last place, far below a pixel; the library brings
// every angle back exactly, which makes its sine several times as dear, and the skies'
// animations compute thousands at each tick. Angles the instructions may not take (2^62
// radians and over, infinities, NaN) go to the library.
template <bool Sine>
inline Extended FromProcessor(Extended a)
{
    if constexpr (Sine)
        asm("fsin" : "+t"(a));
    else
        asm("fcos" : "+t"(a));
    return a;
}
inline bool ProcessorTakes(Extended a) { return std::fabs(a) < 0x1p62L; }
inline Extended Sin(Extended a) { return ProcessorTakes(a) ? FromProcessor<true>(a) : std::sin(a); }
inline Extended Cos(Extended a) { return ProcessorTakes(a) ? FromProcessor<false>(a) : std::cos(a); }
#else
inline Extended Sin(Extended a) { return std::sin(a); }
inline Extended Cos(Extended a) { return std::cos(a); }
#endif
inline Extended ArcTan(Extended a) { return std::atan(a); }
inline Extended Sqrt(Extended a) { return std::sqrt(a); }

// Drops the fractional part (toward zero), saturating instead of overflowing on values that
// do not fit, so that no input can make a coordinate undefined.
int Trunc(Extended v);

// Reseeds the generator from the clock.
void Randomize();
// Reseeds with a fixed value: tests and tools make runs repeatable with it.
void RandSeed(std::uint64_t seed);
// From now on, Randomize takes its seeds from a sequence started at this value instead of the
// clock, so that a whole run (every menu show included) can be replayed.
void RandomizeFrom(std::uint64_t seed);
// A uniformly drawn integer in 0 .. n - 1 (0 when n <= 0).
int Random(int n);

// Changes only the ASCII letters a to z: accented letters keep their case.
QString UpperCase(const QString& s);
// The locale's full upper-casing (accented letters too).
QString AnsiUpperCase(const QString& s);
QString LowerCase(const QString& s);
// 1-based position of sub in s, 0 when absent (or when sub is empty).
int Pos(const QString& sub, const QString& s);
QString IntToStr(long long v);
