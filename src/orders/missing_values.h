// The missing-value warnings of a totals run: a position without unit, price, quantity or VAT rate
// is noted once per run; after the writes one box lists what the switches leave on.
#pragma once

#include <QString>
#include <array>

namespace orders {

class MissingValues {
public:
    enum Kind { Unit, Price, Quantity, Rate };

    void note(Kind kind) { m_raised[kind] = true; }
    // Shows the box titled `title` when a raised warning is switched on; true when it was shown.
    bool show(const QString& title, const std::array<bool, 4>& switchedOn) const;
    // The box text for the warnings that remain, empty when none does.
    QString text(const std::array<bool, 4>& switchedOn) const;

private:
    std::array<bool, 4> m_raised{};
};

} // namespace orders
