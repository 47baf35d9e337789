// Names in tables, indexes, expressions and the data folder (fields, tags, aliases, routines, files)
// in upper case and compared without regard to case: ASCII letters only, every other byte as it is.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform::runtime {

constexpr char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

inline std::string upperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = upperAscii(c);
    return out;
}

inline bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upperAscii(x) == upperAscii(y); });
}

} // namespace platform::runtime
