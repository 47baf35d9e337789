/*
 * Checks how Windows names become names for this system, in three ways: a plain rewriting of the
 * text, a resolution against the current folder, and a lookup on disk that ignores case. The
 * lookup creates its own files in a temporary folder, while the other two work on text and the
 * current folder.
 */
#include "platform/os/paths.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using platform::os::fromWindowsPath;
using platform::os::fullPathName;

TEST(Paths, WindowsValuesBecomeNativeNames)
{
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"C:\\Telv\\Daten\\", "/Telv/Daten/"},
        {"d:Daten\\", "/Daten/"},
        {"..\\Daten\\", "../Daten/"},
        {"Bilder\\Logo.BMP", "Bilder/Logo.BMP"},
        {"/srv/telv/Daten/", "/srv/telv/Daten/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fromWindowsPath(c.in), c.out) << c.in;
}

TEST(Paths, FullPathNameResolvesRelativeNamesAndKeepsTheTrailingSeparator)
{
    const auto cwd = std::filesystem::current_path();
    const auto parent = cwd.parent_path().string();
    auto r = fullPathName("..\\Daten\\");
    ASSERT_TRUE(r);
    // In a folder directly below the root, parent is "/" and would give "//Daten/", so it is
    // replaced by an empty text.
    EXPECT_EQ(*r, (parent == "/" ? "" : parent) + "/Daten/");
    r = fullPathName("/a/b/../c");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "/a/c");
    EXPECT_FALSE(fullPathName(""));
}

TEST(Paths, FindsFilesWithoutRegardToCase)
{
    telv::test::TempDataFolder dir;
    std::ofstream(dir.file("Telv-Zezedazo.ini"));
    std::ofstream(dir.file("Übersicht.txt"));
    const auto d = dir.path().string() + "/";
    using platform::os::findIgnoringCase;
    EXPECT_EQ(findIgnoringCase(d + "Telv-Zezedazo.INI"), d + "Telv-Zezedazo.ini");
    EXPECT_EQ(findIgnoringCase(d + "TELV-ZEZEDAZO.ini"), d + "Telv-Zezedazo.ini");
    EXPECT_EQ(findIgnoringCase(d + "übersicht.TXT"), d + "Übersicht.txt");
    // Nothing matches this name, so it comes back unchanged.
    EXPECT_EQ(findIgnoringCase(d + "Neu.INI"), d + "Neu.INI");
}
