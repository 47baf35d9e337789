// Names in tables and in the data folder compare without regard to case (ASCII letters only).
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace platform::dbf {

inline bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return x == y || std::toupper(x) == std::toupper(y);
           });
}

} // namespace platform::dbf
