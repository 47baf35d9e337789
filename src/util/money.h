// Amounts of money as whole cents. Sums and differences of amounts are exact however many are
// added; an amount is rounded to cents once, where it comes from a numeric field or a typed text,
// and becomes the double a field stores only where it goes into a field or onto the screen.
#pragma once

#include <compare>
#include <cstdint>

class Money {
public:
    constexpr Money() = default;
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents); }
    // A stored or typed amount rounded half away from zero to cents (as RUNDEN rounds it).
    static Money of(double value);

    constexpr std::int64_t cents() const { return m_cents; }
    // The double nearest to the amount: what a numeric field with two decimals stores and reads back.
    double value() const;
    constexpr bool isZero() const { return m_cents == 0; }

    constexpr Money operator+(Money other) const { return Money(m_cents + other.m_cents); }
    constexpr Money operator-(Money other) const { return Money(m_cents - other.m_cents); }
    constexpr Money operator-() const { return Money(-m_cents); }
    constexpr Money& operator+=(Money other)
    {
        m_cents += other.m_cents;
        return *this;
    }
    constexpr Money& operator-=(Money other)
    {
        m_cents -= other.m_cents;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t cents) : m_cents(cents) {}

    std::int64_t m_cents = 0;
};
