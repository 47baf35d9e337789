/*
 * Checks the conversion between UTF-8 and the single-byte code pages 850 and 1252, and the upper
 * and lower case mapping on their bytes. The parameterised tests run once per code page and state
 * rules for all 256 bytes, such as lossless round trips. The plain tests pin known byte values and
 * the refusal of text that cannot be converted. Conversion to UTF-8 returns its text directly,
 * while the way back returns a result that must be checked with ok() before use.
 */
#include "platform/runtime/codepage.h"

#include <gtest/gtest.h>

using namespace platform::runtime;

namespace {

std::string allBytes()
{
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

class EveryCodePage : public ::testing::TestWithParam<CodePage> {};

} // namespace

// Includes the bytes to which the published tables assign no character, such as 81 in 1252; they
// too must map to something that leads back.
TEST_P(EveryCodePage, EveryByteSurvivesARoundTrip)
{
    const std::string bytes = allBytes();
    const auto back = fromUtf8(toUtf8(bytes, GetParam()), GetParam());
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, bytes);
}

// Compares every pair once, since two bytes sharing a character could not both survive the way
// back.
TEST_P(EveryCodePage, EveryByteIsItsOwnCharacter)
{
    for (int a = 0; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b)
            ASSERT_NE(toUtf8(std::string(1, char(a)), GetParam()), toUtf8(std::string(1, char(b)), GetParam()))
                << a << " " << b;
}

TEST_P(EveryCodePage, GermanLettersRoundTrip)
{
    const std::string text = "Müller Straße Ärger Öl Übel äöüß";
    const auto bytes = fromUtf8(text, GetParam());
    ASSERT_TRUE(bytes.ok());
    // 32 characters give 32 bytes, one each, although the umlauts take two bytes in UTF-8.
    EXPECT_EQ(bytes->size(), 32u);
    EXPECT_EQ(toUtf8(*bytes, GetParam()), text);
}

TEST_P(EveryCodePage, UpperAndLowerMapUmlautsAndKeepSharpS)
{
    const auto lowerText = fromUtf8("müller straße äöü", GetParam());
    // The ß stays as it is in the capital form: neither code page has a capital for it, and the
    // text must keep its length.
    const auto upperText = fromUtf8("MÜLLER STRAßE ÄÖÜ", GetParam());
    ASSERT_TRUE(lowerText.ok() && upperText.ok());
    EXPECT_EQ(upper(*lowerText, GetParam()), *upperText);
    EXPECT_EQ(lower(*upperText, GetParam()), *lowerText);
}

TEST_P(EveryCodePage, CaseMappingIsConsistent)
{
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const unsigned char up = toUpper(byte, GetParam());
        // Bytes without a capital are skipped; for the others lowering the capital must return the
        // starting byte.
        if (up != byte) {
            EXPECT_EQ(toLower(up, GetParam()), byte) << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CodePages, EveryCodePage, ::testing::Values(CodePage::Cp850, CodePage::Cp1252),
                         [](const auto& info) { return info.param == CodePage::Cp850 ? "Cp850" : "Cp1252"; });

TEST(CodePage, KnownBytesOf850)
{
    struct Row {
        const char* utf8;
        unsigned char byte;
    };
    // A byte of 0 marks a character the code page lacks, here the euro sign.
    const Row rows[] = {{"ä", 0x84}, {"ö", 0x94}, {"ü", 0x81}, {"Ä", 0x8E}, {"Ö", 0x99},
                        {"Ü", 0x9A}, {"ß", 0xE1}, {"é", 0x82}, {"§", 0xF5}, {"€", 0}};
    for (const Row& row : rows) {
        const auto bytes = fromUtf8(row.utf8, CodePage::Cp850);
        if (row.byte == 0) {
            EXPECT_FALSE(bytes.ok()) << row.utf8;
            continue;
        }
        ASSERT_TRUE(bytes.ok()) << row.utf8;
        EXPECT_EQ(*bytes, std::string(1, char(row.byte))) << row.utf8;
    }
}

TEST(CodePage, KnownBytesOf1252)
{
    const auto bytes = fromUtf8("€äÖß§", CodePage::Cp1252);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(*bytes, "\x80\xE4\xD6\xDF\xA7");
}

TEST(CodePage, RefusesWhatItCannotHoldAndNamesIt)
{
    const auto result = fromUtf8("Preis 5 €", CodePage::Cp850);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, platform::ErrorCode::InvalidArgument);
    EXPECT_NE(result.error().message.find("€"), std::string::npos);
    // The position counts characters from 1: "Preis 5 " has eight, so the euro sign is the ninth.
    EXPECT_EQ(result.error().context, "Zeichen 9");
    EXPECT_FALSE(fromUtf8("Łódź", CodePage::Cp1252).ok());
}

TEST(CodePage, RefusesMalformedUtf8)
{
    // In order: a lone lead byte, a wrong continuation byte, a cut-off three-byte sequence, an
    // overlong form, a surrogate and a five-byte form.
    const char* bad[] = {"\xC3", "\xC3\x28", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80"};
    for (const char* text : bad)
        EXPECT_FALSE(fromUtf8(text, CodePage::Cp850).ok()) << text;
}

TEST_P(EveryCodePage, WholeTextMappingMatchesByteMapping)
{
    // Runs of ASCII long enough for the word-wise path, with every byte at every alignment.
    std::string text;
    // The b % 11 leading letters shift each byte to another offset. The tail mixes both cases with
    // [ ` { @, the direct neighbours of the letter ranges, which must stay unchanged.
    for (int b = 0; b < 256; ++b)
        text += std::string(std::size_t(b % 11), 'q') + char(b) + "abcXYZ[`{@";
    std::string expectedUpper;
    std::string expectedLower;
    for (char c : text) {
        expectedUpper += char(toUpper(static_cast<unsigned char>(c), GetParam()));
        expectedLower += char(toLower(static_cast<unsigned char>(c), GetParam()));
    }
    EXPECT_EQ(upper(text, GetParam()), expectedUpper);
    EXPECT_EQ(lower(text, GetParam()), expectedLower);
    // The copying variants write into a buffer the caller provides, so it is sized to the text
    // beforehand.
    std::string copied(text.size(), ' ');
    upperCopy(text.data(), text.size(), copied.data(), GetParam());
    EXPECT_EQ(copied, expectedUpper);
    lowerCopy(text.data(), text.size(), copied.data(), GetParam());
    EXPECT_EQ(copied, expectedLower);
}
