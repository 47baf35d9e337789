// Code pages of the stored data: DOS 850 for table text, Windows-1252 for the error log and the
// settings files. Exact conversion to and from UTF-8, and the case mapping the expression engine uses.
#pragma once

#include "platform/runtime/result.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::runtime {

enum class CodePage {
    Cp850,   // DOS Latin-1, the tables' "OEM character set"
    Cp1252,  // Windows Western
};

// Every byte has exactly one character. In 1252 the five bytes Windows leaves undefined
// (0x81 0x8D 0x8F 0x90 0x9D) stand for the C1 controls of the same number, so every byte survives
// a round trip.
std::string toUtf8(std::string_view bytes, CodePage codePage);

// Fails with InvalidArgument when the text is not valid UTF-8 or holds a character the code page
// cannot represent; the error names the character and its position (in characters, from 1).
Result<std::string> fromUtf8(std::string_view utf8, CodePage codePage);

// Case mapping of single bytes: ASCII letters plus every accented letter whose other case exists in
// the same code page (so the German umlauts map, and ß has no capital and stays).
unsigned char toUpper(unsigned char byte, CodePage codePage);
unsigned char toLower(unsigned char byte, CodePage codePage);

// In-place mapping of a byte range.
void upperInPlace(char* begin, char* end, CodePage codePage);
void lowerInPlace(char* begin, char* end, CodePage codePage);

// The mapped copy of n bytes from src to dst (the ranges must not overlap unless equal).
void upperCopy(const char* src, std::size_t n, char* dst, CodePage codePage);
void lowerCopy(const char* src, std::size_t n, char* dst, CodePage codePage);

std::string upper(std::string_view bytes, CodePage codePage);
std::string lower(std::string_view bytes, CodePage codePage);

} // namespace platform::runtime
