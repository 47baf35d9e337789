/*
 * Checks the temporary names: TempFilename creates an empty file inside TempDirectory, and
 * ERZEUGE_TEMPNAMEN builds a name from the global ANMELDUNG and the clock.
 */
#include "util/temp_names.h"

#include "util/global_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using platform::runtime::Value;

TEST(TempNames, TempDirectoryEndsWithASeparator)
{
    const auto dir = TempDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

TEST(TempNames, TempFilenameCreatesNewEmptyFiles)
{
    const auto a = TempFilename();
    const auto b = TempFilename();
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    // A search backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(a.rfind(TempDirectory() + "iw", 0), 0u);
    EXPECT_TRUE(std::filesystem::is_regular_file(a));
    EXPECT_EQ(std::filesystem::file_size(a), 0u);
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST(TempNames, StationNamesCarrySlotTimeAndDate)
{
    struct Case {
        Value slot;
        // The slot is padded to two digits, an empty value counts as 0, and a third digit is kept
        // rather than cut.
        const char* digits;
    } const cases[] = {
        {Value::number(3), "03"}, {Value::number(42), "42"}, {Value(), "00"}, {Value::number(123), "123"}};
    for (const auto& c : cases) {
        SETGLOBAL("ANMELDUNG", c.slot);
        const auto name = ERZEUGE_TEMPNAMEN();
        const std::regex form(std::string("TELV_") + c.digits + "[0-2][0-9][0-5][0-9][0-6][0-9]20[0-9]{6}\\.TELV_");
        EXPECT_TRUE(std::regex_match(name, form)) << name;
    }
    SETGLOBAL("ANMELDUNG", Value::number(7));
    // 5 for TELV_, 2 for the slot, 6 for the time, 8 for the date and 6 for .TELV_ make 27.
    EXPECT_EQ(ERZEUGE_TEMPNAMEN().size(), 27u);
    AXITGLOBAL();
}
