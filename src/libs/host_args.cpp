/*
 * Reads a call's arguments without running past their count: every reader here reaches them
 * through operator[], and its type test then picks the default.
 */
#include "libs/host_args.h"

#include "platform/runtime/codepage.h"

#include <cmath>

using platform::runtime::Value;
using platform::runtime::ValueType;

const Value& HostArgs::operator[](std::size_t i) const
{
    // Static, because the returned reference must outlive the call.
    static const Value nil;
    return i < m_count ? m_values[i] : nil;
}

bool HostArgs::isWhole(std::size_t i) const
{
    // The type test comes first: number() gives 0 for a non-number, which would pass as whole.
    return isNumber(i) && std::trunc(number(i)) == number(i);
}

bool HostArgs::logic(std::size_t i, bool fallback) const
{
    return (*this)[i].type() == ValueType::Logic ? (*this)[i].asLogic() : fallback;
}

std::string HostArgs::text(std::size_t i) const
{
    return platform::runtime::toUtf8(raw(i), platform::runtime::CodePage::Cp850);
}

platform::runtime::Date HostArgs::date(std::size_t i) const
{
    return (*this)[i].type() == ValueType::Date ? (*this)[i].asDate() : platform::runtime::Date::today();
}
