/*
 * Checks the text, path, folder and global value helpers by their results. The folder test works
 * in a temporary directory, and the last test empties the shared global store before and after
 * itself.
 */
#include "libs/system_functions.h"

#include "temp_data_folder.h"
#include "util/global_store.h"

#include <gtest/gtest.h>

using platform::runtime::Value;

TEST(Token, PartsBetweenSeparators)
{
    // Parts are counted from 1, and 0 is treated like 1. Two separators in a row enclose an empty
    // part that still counts, so the third part of "a,,c" is "c". A number past the last part
    // gives an empty text.
    struct Case {
        const char* text;
        long n;
        char sep;
        const char* expected;
    } const cases[] = {
        {"a,b,c", 2, ',', "b"}, {"a,b,c", 4, ',', ""},  {"a,b,c", 0, ',', "a"}, {"a,b,c", 1, ',', "a"},
        {"a,,c", 2, ',', ""},   {"a,,c", 3, ',', "c"},  {"abc", 1, ',', "abc"}, {"abc", 2, ',', ""},
        {"10:20:30", 3, ':', "30"}, {"C:\\A\\B", 2, '\\', "A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lorm00::Token(c.text, c.n, c.sep), c.expected) << c.text << " " << c.n;
    EXPECT_EQ(lorm00::Token("x,y", 2), "y");
}

TEST(FileDriveAndCheckPath, DriveLettersAndTrailingSeparators)
{
    EXPECT_EQ(lorm00::FileDrive("C:\\Daten\\"), "C");
    EXPECT_EQ(lorm00::FileDrive("/srv/daten/"), "");
    // Outer blanks go and a missing separator is added; a blank path stays empty and does not
    // become "/".
    EXPECT_EQ(lorm00::CheckPath("  /srv/daten  "), "/srv/daten/");
    EXPECT_EQ(lorm00::CheckPath("/srv/daten/"), "/srv/daten/");
    EXPECT_EQ(lorm00::CheckPath("C:\\Daten\\"), "C:\\Daten\\");
    EXPECT_EQ(lorm00::CheckPath("   "), "");
    EXPECT_EQ(lorm00::CheckPath(""), "");
}

TEST(CreateDirectory, CreatesEveryLevelAndIgnoresExistingOnes)
{
    telv::test::TempDataFolder dir;
    const std::string deep = dir.path().string() + "/A/B/C/";
    lorm00::CreateDirectory(deep);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "A" / "B" / "C"));
    lorm00::CreateDirectory(deep);
    lorm00::CreateDirectory(dir.path().string() + "/A/B/C");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "A" / "B" / "C"));
    // Nothing can be created under /proc; the test passes if the call returns without throwing.
    lorm00::CreateDirectory("/proc/telv-cannot-be-created/x");
}

TEST(WindowsFolders, EndWithASeparator)
{
    EXPECT_EQ(lorm00::WindowsDirectory().back(), '/');
    EXPECT_EQ(lorm00::SystemDirectory().back(), '/');
}

TEST(KillGlobal, RemovesTheValueAndReturnsIt)
{
    AXITGLOBAL();
    SETGLOBAL("CVERSION", Value::text("3.1B3    "));
    EXPECT_EQ(lorm00::KillGlobal("cversion").asText(), "3.1B3    ");
    EXPECT_TRUE(GETGLOBAL("CVERSION").isNil());
    EXPECT_TRUE(lorm00::KillGlobal("CVERSION").isNil());
    AXITGLOBAL();
}
