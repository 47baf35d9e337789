// Testing and changing single bits of a set: a 32-bit number (a user's rights, bit 0 allowing the user
// administration) or a one-character text whose character code is the set.
#pragma once

#include "platform/runtime/value.h"

#include <cstdint>

// A set is a number or a one-character text, and a result has the set's kind. A bit number (or mask)
// given as text counts as the code of its first character.
bool FT_ISBIT(const platform::runtime::Value& set, const platform::runtime::Value& bit);
platform::runtime::Value FT_SETBIT(const platform::runtime::Value& set, const platform::runtime::Value& bit);
platform::runtime::Value FT_CLRBIT(const platform::runtime::Value& set, const platform::runtime::Value& bit);
platform::runtime::Value FT_REMOVEBITS(const platform::runtime::Value& set, const platform::runtime::Value& mask);
// The bitwise OR of the first characters of two texts; empty text unless both are texts.
platform::runtime::Value FT_BYTEOR(const platform::runtime::Value& first, const platform::runtime::Value& second);

// The same on plain numbers, for callers that hold the rights as a number.
bool FT_ISBIT(std::uint32_t set, unsigned bit);
std::uint32_t FT_SETBIT(std::uint32_t set, unsigned bit);
std::uint32_t FT_CLRBIT(std::uint32_t set, unsigned bit);
