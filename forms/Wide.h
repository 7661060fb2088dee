#pragma once
// 128-bit integers for the canvas's exact pixel tests, for compilers without a native type:
// two's complement in two 64-bit halves, with only the operations the canvas uses. Products
// wrap modulo 2^128 as the native types do; division is for non-negative values only.

#include <cstdint>

class TWideUnsigned {
public:
    constexpr TWideUnsigned(std::uint64_t v = 0)
        : lo_(v)
    {
    }
    constexpr TWideUnsigned(std::uint64_t hi, std::uint64_t lo)
        : hi_(hi)
        , lo_(lo)
    {
    }
    constexpr std::uint64_t high() const { return hi_; }
    constexpr std::uint64_t low() const { return lo_; }
    // The nearest extended or double value, for the floating estimates that exact tests then
    // settle.
    constexpr explicit operator long double() const
    {
        return static_cast<long double>(hi_) * 18446744073709551616.0L + static_cast<long double>(lo_);
    }
    constexpr explicit operator double() const
    {
        return static_cast<double>(hi_) * 18446744073709551616.0 + static_cast<double>(lo_);
    }

    friend constexpr TWideUnsigned operator*(TWideUnsigned a, TWideUnsigned b)
    {
        const std::uint64_t a0 = a.lo_ & 0xFFFFFFFFu, a1 = a.lo_ >> 32;
        const std::uint64_t b0 = b.lo_ & 0xFFFFFFFFu, b1 = b.lo_ >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t mid = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        const std::uint64_t lo = (p00 & 0xFFFFFFFFu) | (mid << 32);
        const std::uint64_t hi = p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32) + a.hi_ * b.lo_ + a.lo_ * b.hi_;
        return { hi, lo };
    }
    friend constexpr TWideUnsigned operator+(TWideUnsigned a, TWideUnsigned b)
    {
        const std::uint64_t lo = a.lo_ + b.lo_;
        return { a.hi_ + b.hi_ + (lo < a.lo_ ? 1u : 0u), lo };
    }
    friend constexpr TWideUnsigned operator-(TWideUnsigned a, TWideUnsigned b)
    {
        return { a.hi_ - b.hi_ - (a.lo_ < b.lo_ ? 1u : 0u), a.lo_ - b.lo_ };
    }
    friend constexpr bool operator==(TWideUnsigned a, TWideUnsigned b) = default;
    friend constexpr bool operator<(TWideUnsigned a, TWideUnsigned b)
    {
        return a.hi_ != b.hi_ ? a.hi_ < b.hi_ : a.lo_ < b.lo_;
    }
    friend constexpr bool operator<=(TWideUnsigned a, TWideUnsigned b) { return !(b < a); }

    // Quotient and remainder by a 64-bit divisor (not zero), one bit at a time.
    constexpr void divide(std::uint64_t divisor, TWideUnsigned& quotient, std::uint64_t& remainder) const
    {
        TWideUnsigned q;
        std::uint64_t r = 0;
        for (int bit = 127; bit >= 0; --bit) {
            const bool carry = (r >> 63) != 0;
            r = (r << 1) | ((bit >= 64 ? hi_ >> (bit - 64) : lo_ >> bit) & 1u);
            if (carry || r >= divisor) {
                r -= divisor;
                if (bit >= 64)
                    q.hi_ |= std::uint64_t(1) << (bit - 64);
                else
                    q.lo_ |= std::uint64_t(1) << bit;
            }
        }
        quotient = q;
        remainder = r;
    }

private:
    std::uint64_t hi_ = 0;
    std::uint64_t lo_ = 0;
};

class TWideSigned {
public:
    constexpr TWideSigned(long long v = 0)
        : bits_(v < 0 ? ~std::uint64_t(0) : 0, std::uint64_t(v))
    {
    }
    constexpr explicit TWideSigned(TWideUnsigned bits)
        : bits_(bits)
    {
    }
    constexpr bool negative() const { return (bits_.high() >> 63) != 0; }
    // The value as a 64-bit integer, when it fits.
    constexpr explicit operator long long() const { return static_cast<long long>(bits_.low()); }

    friend constexpr TWideSigned operator*(TWideSigned a, TWideSigned b) { return TWideSigned(a.bits_ * b.bits_); }
    friend constexpr TWideSigned operator+(TWideSigned a, TWideSigned b) { return TWideSigned(a.bits_ + b.bits_); }
    friend constexpr TWideSigned operator-(TWideSigned a, TWideSigned b) { return TWideSigned(a.bits_ - b.bits_); }
    friend constexpr bool operator==(TWideSigned a, TWideSigned b) = default;
    friend constexpr bool operator<(TWideSigned a, TWideSigned b)
    {
        if (a.negative() != b.negative())
            return a.negative();
        return a.bits_ < b.bits_;
    }
    friend constexpr bool operator>(TWideSigned a, TWideSigned b) { return b < a; }
    friend constexpr bool operator<=(TWideSigned a, TWideSigned b) { return !(b < a); }
    friend constexpr bool operator>=(TWideSigned a, TWideSigned b) { return !(a < b); }
    // For a value that is not negative and a positive divisor.
    friend constexpr TWideSigned operator/(TWideSigned a, long long d)
    {
        TWideUnsigned q;
        std::uint64_t r = 0;
        a.bits_.divide(std::uint64_t(d), q, r);
        return TWideSigned(q);
    }
    friend constexpr TWideSigned operator%(TWideSigned a, long long d)
    {
        TWideUnsigned q;
        std::uint64_t r = 0;
        a.bits_.divide(std::uint64_t(d), q, r);
        return TWideSigned(TWideUnsigned(r));
    }

private:
    TWideUnsigned bits_;
};
