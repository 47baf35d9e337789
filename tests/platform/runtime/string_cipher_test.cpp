/*
 * Checks a reversible text transformation controlled by a key. Applying it a second time with the
 * same key restores the text, so one function serves both directions. The length stays the same,
 * which lets the result fit a field of the same width.
 */
#include "platform/runtime/string_cipher.h"

#include <gtest/gtest.h>

using platform::runtime::applyStringCipher;

TEST(StringCipher, TwiceWithTheSameKeyGivesTheTextBack)
{
    const std::string key = "test-key-1";
    // Covers blanks, digits, the empty text, umlaut bytes of code page 850 and control characters.
    const char* texts[] = {"MEIER     ", "geheim 123", "0000000001", "", "\x84\x94\x81\xE1 \x01\x7F"};
    for (const char* text : texts) {
        const auto once = applyStringCipher(text, key);
        ASSERT_TRUE(once.ok());
        EXPECT_EQ(once->size(), std::string(text).size());
        EXPECT_EQ(*applyStringCipher(*once, key), text);
    }
}

TEST(StringCipher, DeterministicKeyDependentAndClassPreserving)
{
    const auto a = applyStringCipher("MEIER     ", "key-one");
    const auto b = applyStringCipher("MEIER     ", "key-two");
    EXPECT_EQ(*a, *applyStringCipher("MEIER     ", "key-one"));
    EXPECT_NE(*a, *b);
    EXPECT_NE(*a, "MEIER     ");
    // Printable ASCII must stay printable ASCII, trailing blanks included.
    for (char c : *a)
        EXPECT_TRUE(c >= 0x20 && c <= 0x7E);
}

TEST(StringCipher, EmptyKeyIsRefused)
{
    EXPECT_FALSE(applyStringCipher("abc", "").ok());
}
