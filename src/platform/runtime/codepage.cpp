// Conversion tables for code pages 850 and 1252, and their case mapping.
#include "platform/runtime/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace platform::runtime {
namespace {

using HighHalf = std::array<char32_t, 128>;  // characters of the bytes 0x80..0xFF

// The index is the byte minus 0x80, so byte 0x84 reads entry 4, 0x00E4. No character occurs twice,
// which lets makeReverse turn the table round without losing a byte. Moving or dropping one entry
// would shift the meaning of stored text.
constexpr HighHalf kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// From 0xA0 upwards each entry equals its own byte; only the first four rows differ from that.
constexpr HighHalf kCp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// (lower, upper) byte pairs of the accented letters.
constexpr std::pair<unsigned char, unsigned char> kCase850[] = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0xB6}, {0x84, 0x8E}, {0x85, 0xB7}, {0x86, 0x8F},
    {0x87, 0x80}, {0x88, 0xD2}, {0x89, 0xD3}, {0x8A, 0xD4}, {0x8B, 0xD8}, {0x8C, 0xD7},
    {0x8D, 0xDE}, {0x91, 0x92}, {0x93, 0xE2}, {0x94, 0x99}, {0x95, 0xE3}, {0x96, 0xEA},
    {0x97, 0xEB}, {0x9B, 0x9D}, {0xA0, 0xB5}, {0xA1, 0xD6}, {0xA2, 0xE0}, {0xA3, 0xE9},
    {0xA4, 0xA5}, {0xC6, 0xC7}, {0xD0, 0xD1}, {0xE4, 0xE5}, {0xE7, 0xE8}, {0xEC, 0xED},
};

// The distance between the cases is not constant (0x9A to 0x8A is 0x10, 0xE4 to 0xC4 is 0x20, 0xFF
// to 0x9F is 0x60), hence a list instead of a formula. 0xD7 and 0xF7 are the multiplication and
// division signs, not letters, and so have no pair here.
constexpr std::pair<unsigned char, unsigned char> kCase1252[] = {
    {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},
    {0xE0, 0xC0}, {0xE1, 0xC1}, {0xE2, 0xC2}, {0xE3, 0xC3}, {0xE4, 0xC4}, {0xE5, 0xC5},
    {0xE6, 0xC6}, {0xE7, 0xC7}, {0xE8, 0xC8}, {0xE9, 0xC9}, {0xEA, 0xCA}, {0xEB, 0xCB},
    {0xEC, 0xCC}, {0xED, 0xCD}, {0xEE, 0xCE}, {0xEF, 0xCF}, {0xF0, 0xD0}, {0xF1, 0xD1},
    {0xF2, 0xD2}, {0xF3, 0xD3}, {0xF4, 0xD4}, {0xF5, 0xD5}, {0xF6, 0xD6}, {0xF8, 0xD8},
    {0xF9, 0xD9}, {0xFA, 0xDA}, {0xFB, 0xDB}, {0xFC, 0xDC}, {0xFD, 0xDD}, {0xFE, 0xDE},
};

using ByteMap = std::array<unsigned char, 256>;

// Both tables cover all 256 byte values, so a lookup with an unsigned char needs no range check.
struct CaseMaps {
    ByteMap upper;
    ByteMap lower;
};

// Fills the maps in three layers, each overwriting part of the one before: identity, ASCII
// letters, then the pairs of the code page. The identity layer has to come first, or it would
// erase the others.
template <std::size_t N>
constexpr CaseMaps makeCaseMaps(const std::pair<unsigned char, unsigned char> (&pairs)[N])
{
    CaseMaps maps{};
    // Bytes without a partner keep this value: digits, punctuation, line-drawing characters, and
    // letters such as 0x98 in 850, whose capital that page does not contain.
    for (int b = 0; b < 256; ++b) {
        maps.upper[b] = static_cast<unsigned char>(b);
        maps.lower[b] = static_cast<unsigned char>(b);
    }
    for (int b = 'a'; b <= 'z'; ++b) {
        maps.upper[b] = static_cast<unsigned char>(b - 'a' + 'A');
        maps.lower[b - 'a' + 'A'] = static_cast<unsigned char>(b);
    }
    // One pair serves both directions: {0x84, 0x8E} sets upper[0x84] to 0x8E and lower[0x8E] to
    // 0x84. A byte listed in two pairs would break the way back.
    for (const auto& [low, up] : pairs) {
        maps.upper[low] = up;
        maps.lower[up] = low;
    }
    return maps;
}

// Built at compile time, so the maps are ready before any static initializer runs and need no
// locking.
constexpr CaseMaps kCaseMaps850 = makeCaseMaps(kCase850);
constexpr CaseMaps kCaseMaps1252 = makeCaseMaps(kCase1252);

// Anything other than Cp850 selects 1252, here as well as in caseMaps and reverseTable; a further
// code page needs a branch in all three.
const HighHalf& highHalf(CodePage codePage)
{
    return codePage == CodePage::Cp850 ? kCp850 : kCp1252;
}

const CaseMaps& caseMaps(CodePage codePage)
{
    return codePage == CodePage::Cp850 ? kCaseMaps850 : kCaseMaps1252;
}

// Character -> byte for the high half, sorted by character for binary search.
using ReverseEntry = std::pair<char32_t, unsigned char>;
using ReverseTable = std::array<ReverseEntry, 128>;

// The position in the half gives the byte back: entry 4 of 850 becomes {0x00E4, 0x84}. Pairs
// compare by their first member, so the sort yields the character order that the binary search in
// fromUtf8 depends on.
ReverseTable makeReverse(const HighHalf& half)
{
    ReverseTable table{};
    for (int i = 0; i < 128; ++i)
        table[i] = {half[i], static_cast<unsigned char>(0x80 + i)};
    std::sort(table.begin(), table.end());
    return table;
}

// Both tables are built on the first call, whichever page is asked for. Initialization of
// function-local statics is thread-safe, and the returned reference stays valid while the program
// runs.
const ReverseTable& reverseTable(CodePage codePage)
{
    static const ReverseTable r850 = makeReverse(kCp850);
    static const ReverseTable r1252 = makeReverse(kCp1252);
    return codePage == CodePage::Cp850 ? r850 : r1252;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // The upper bits go into the lead byte and the low six into the continuation byte: 0xFC
        // gives 0xC3 0xBC.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; returns false on a malformed, overlong or surrogate one.
bool decodeUtf8(std::string_view text, std::size_t& pos, char32_t& out)
{
    // The caller must pass a pos below text.size(); this read is not checked.
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        out = lead;
        ++pos;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
        // The smallest code point that really needs this sequence length. The check after the loop
        // uses it to refuse overlong forms: C0 80 would decode to 0, which is below 0x80.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
        minimum = 0x10000;
    } else {
        // Reached by a continuation byte (0x80 to 0xBF) in lead position and by 0xF8 and above.
        return false;
    }
    // pos + extra is the index of the last byte of the sequence, so a text cut off in the middle
    // fails here before anything past its end is read.
    if (pos + extra >= text.size())
        return false;
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits: C3 BC starts with 3, and 3 << 6 | 0x3C gives 0xFC.
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    // out and pos change only on success; after a failure pos still points at the lead byte.
    out = c;
    pos += extra + 1;
    return true;
}

std::string hexCodePoint(char32_t c)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "U+";
    // Four digits up to 0xFFFF, six above: U+20AC, but U+01F600.
    const int width = c > 0xFFFF ? 6 : 4;
    for (int shift = (width - 1) * 4; shift >= 0; shift -= 4)
        text += digits[(c >> shift) & 0xF];
    return text;
}

} // namespace

// Cannot fail, since both halves have an entry for all 128 high bytes. Byte 0x80 in 1252 reads
// half[0], 0x20AC, and is written as E2 82 AC.
std::string toUtf8(std::string_view bytes, CodePage codePage)
{
    const HighHalf& half = highHalf(codePage);
    std::string out;
    // Half as much again is only an estimate; text with many accented letters makes the string
    // grow further.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        appendUtf8(out, b < 0x80 ? char32_t(b) : half[b - 0x80]);
    }
    return out;
}

// Stops at the first character that cannot be converted and returns only the error, never a
// partial text.
Result<std::string> fromUtf8(std::string_view utf8, CodePage codePage)
{
    const ReverseTable& reverse = reverseTable(codePage);
    std::string out;
    // A character takes at least one byte in UTF-8 and exactly one in the code page, so the result
    // never outgrows this reservation.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    // Counts characters, not bytes, for the error text. It is advanced in the loop header so that
    // the continue for ASCII counts too.
    std::size_t index = 1;
    for (; pos < utf8.size(); ++index) {
        char32_t c = 0;
        if (!decodeUtf8(utf8, pos, c))
            return makeError(ErrorCode::InvalidArgument, "Ungültige UTF-8-Folge im Text",
                             "Zeichen " + std::to_string(index));
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // The byte 0 makes the probe sort before any entry with the same character, so lower_bound
        // lands on that entry if it exists and on a larger character or the end if not.
        const auto it = std::lower_bound(reverse.begin(), reverse.end(), ReverseEntry{c, 0});
        if (it == reverse.end() || it->first != c) {
            std::string shown;
            appendUtf8(shown, c);
            return makeError(ErrorCode::InvalidArgument,
                             "Das Zeichen '" + shown + "' (" + hexCodePoint(c) +
                                 ") kann nicht gespeichert werden",
                             "Zeichen " + std::to_string(index));
        }
        out += static_cast<char>(it->second);
    }
    return out;
}

unsigned char toUpper(unsigned char byte, CodePage codePage)
{
    return caseMaps(codePage).upper[byte];
}

unsigned char toLower(unsigned char byte, CodePage codePage)
{
    return caseMaps(codePage).lower[byte];
}

namespace {

// Multiplying a value below 0x100 by this constant copies it into all eight bytes of the word.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Flips bit 0x20 of every byte in [first, last] of a word of ASCII bytes, eight bytes at a time:
// adding (0x80 - first) sets a byte's high bit from first upwards, adding (0x7F - last) from
// last + 1 upwards; no byte carries into the next because each stays below 0x80 before the add.
std::uint64_t flipCaseAscii(std::uint64_t word, unsigned char first, unsigned char last)
{
    // With first = 'a' (0x61) this adds 0x1F: 'a' becomes 0x80, while the character before it,
    // 0x60, only reaches 0x7F.
    const std::uint64_t fromFirst = word + (0x80 - first) * kOnes;
    // With last = 'z' (0x7A) this adds 5: 'z' stays at 0x7F and 0x7B becomes 0x80.
    const std::uint64_t afterLast = word + (0x7F - last) * kOnes;
    // The high bit survives only where the first sum has it and the second does not, that is for
    // bytes from first to last.
    const std::uint64_t inRange = (fromFirst ^ afterLast) & kHighBits;
    // 0x80 shifted right by two is 0x20, the bit that separates 'a' (0x61) from 'A' (0x41).
    return word ^ (inRange >> 2);
}

// Maps n bytes from src to dst (which may be src itself).
void mapBytes(const char* src, std::size_t n, char* dst, const ByteMap& map, unsigned char first, unsigned char last)
{
    std::size_t i = 0;
    // i never exceeds n, so the unsigned difference cannot wrap.
    for (; n - i >= 8; i += 8) {
        std::uint64_t word;
        // memcpy allows any alignment of src. Byte order does not matter, because all eight bytes
        // are treated alike and go back in the same order.
        std::memcpy(&word, src + i, 8);
        // The addition in flipCaseAscii needs bytes below 0x80. The first block with a high byte
        // ends the fast path for the rest of the range, not just for that block.
        if ((word & kHighBits) != 0)
            break;
        // first and last must describe the same ASCII mapping as map, 'a' to 'z' with upper and
        // 'A' to 'Z' with lower; otherwise the result would depend on where a byte lies in the
        // text.
        word = flipCaseAscii(word, first, last);
        std::memcpy(dst + i, &word, 8);
    }
    // Takes over at the block that stopped the fast path, or at the last bytes when fewer than
    // eight remain.
    for (; i < n; ++i)
        dst[i] = static_cast<char>(map[static_cast<unsigned char>(src[i])]);
}

} // namespace

// end must not lie before begin: the difference is converted to an unsigned size and would become
// huge.
void upperInPlace(char* begin, char* end, CodePage codePage)
{
    mapBytes(begin, std::size_t(end - begin), begin, caseMaps(codePage).upper, 'a', 'z');
}

void lowerInPlace(char* begin, char* end, CodePage codePage)
{
    mapBytes(begin, std::size_t(end - begin), begin, caseMaps(codePage).lower, 'A', 'Z');
}

// dst needs room for n bytes; the mapping is byte for byte, so the length never changes, and no
// terminator is written.
void upperCopy(const char* src, std::size_t n, char* dst, CodePage codePage)
{
    mapBytes(src, n, dst, caseMaps(codePage).upper, 'a', 'z');
}

void lowerCopy(const char* src, std::size_t n, char* dst, CodePage codePage)
{
    mapBytes(src, n, dst, caseMaps(codePage).lower, 'A', 'Z');
}

std::string upper(std::string_view bytes, CodePage codePage)
{
    std::string out(bytes);
    upperInPlace(out.data(), out.data() + out.size(), codePage);
    return out;
}

std::string lower(std::string_view bytes, CodePage codePage)
{
    std::string out(bytes);
    lowerInPlace(out.data(), out.data() + out.size(), codePage);
    return out;
}

} // namespace platform::runtime
