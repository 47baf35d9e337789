/*
 * Checks the compiled version texts and VERINFO, which reads version data for a named file. The
 * running test program serves as the file that has such data, and small or missing files in a
 * temporary folder as those that have none.
 */
#include "util/verinfo.h"
#include "util/version.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The link under /proc is resolved to the real path, which ties these tests to Linux.
std::string ownExecutable()
{
    return std::filesystem::canonical("/proc/self/exe").string();
}

// AVALUE() is in the same order as valueNames(), so the position found here picks the value. An
// unlisted name gives the size of the list, which is no valid index.
std::size_t indexOf(const char* name)
{
    const auto& names = VERINFO::valueNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (std::string(names[i]) == name)
            return i;
    }
    return names.size();
}

} // namespace

TEST(Version, AllThreeTextsAreTheProgramVersion)
{
    EXPECT_EQ(ZADODEDUROZU_EXE_VERSION(), "05.01.01");
    EXPECT_EQ(ZADODEDUROZU_DLL_VERSION(), "05.01.01");
    EXPECT_EQ(ZADODEDUROZU_TELV_VERSION(), "05.01.01");
}

TEST(Verinfo, OwnFileAnswersWithTheCompiledVersion)
{
    // The trailing blanks must be cut off before the file is looked up.
    VERINFO info(ownExecutable() + "   ");
    EXPECT_EQ(info.RESOURCENAME(), ownExecutable());
    EXPECT_GT(info.dataSize(), 0u);
    // The numeric version has four parts without leading zeros, while the text values below keep
    // the form 05.01.01.
    EXPECT_EQ(info.FILEVERSIONSTR(), "5.1.1.0");
    EXPECT_EQ(info.PRODUCTVERSIONSTRING(), "5.1.1.0");
    EXPECT_EQ(info.fixedInfo().signature, 0xFEEF04BDu);
    EXPECT_EQ(info.AVALUE()[indexOf("FileVersion")], "05.01.01");
    EXPECT_EQ(info.AVALUE()[indexOf("ProductVersion")], "05.01.01");
    EXPECT_EQ(info.AVALUE()[indexOf("CompanyName")], "");
}

TEST(Verinfo, OtherFilesHaveNoVersionResource)
{
    telv::test::TempDataFolder dir;
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // examined.
    std::ofstream(dir.file("fremd.exe")) << "MZ";
    for (const std::string& name : {dir.file("fremd.exe").string(), dir.file("fehlt.dll").string(), std::string()}) {
        VERINFO info(name);
        EXPECT_EQ(info.dataSize(), 0u) << name;
        EXPECT_EQ(info.FILEVERSIONSTR(), "0.0.0.0") << name;
        EXPECT_EQ(info.PRODUCTVERSIONSTRING(), "0.0.0.0") << name;
        for (const auto& v : info.AVALUE())
            EXPECT_EQ(v, "") << name;
    }
}

TEST(Verinfo, TextsExistOnlyForTheirLanguageAndCodePage)
{
    // The second argument is shifted up by ten bits and joined with the first: 1 * 1024 + 9 =
    // 0x0409.
    EXPECT_EQ(MAKELANGID(9, 1), 0x0409);
    EXPECT_EQ(MAKELANGID(7, 1), 0x0407);
    VERINFO german(ownExecutable(), MAKELANGID(7, 1));
    EXPECT_EQ(german.language(), 0x0407);
    EXPECT_EQ(german.codePage(), 1252);
    // The numeric version does not depend on the language asked for, but the text values do and
    // stay empty for German.
    EXPECT_EQ(german.FILEVERSIONSTR(), "5.1.1.0");
    EXPECT_EQ(german.AVALUE()[indexOf("FileVersion")], "");
}
