/*
 * Checks reading and writing of INI files at two levels: the values an IniFile returns, and the
 * exact bytes it leaves on disk. Tests prepare a file with write() or let the first Write call
 * create it, and readBytes() then shows line ends, spelling and encoding unchanged. Further tests
 * cover the helpers for truth words, separated lists and scrambled text, and WinIniFile, whose
 * folder comes from the environment.
 */
#include "util/ini_file.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

using platform::runtime::Value;

namespace {

std::string readBytes(const std::string& p)
{
    // Binary mode keeps the \r\n line ends that the expectations spell out. A missing file gives
    // an empty string, just like an empty one.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class IniFileTest : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before an IniFile reads it.
        std::ofstream(dir.file(name), std::ios::binary) << bytes;
    }
    std::string path(const std::string& name) const { return dir.file(name).string(); }

    telv::test::TempDataFolder dir;
};

} // namespace

TEST_F(IniFileTest, InitAppendsIniOnlyToNamesWithoutAnyPoint)
{
    // This relies on the temporary folder having no point in its path, since a point in a folder
    // name also stops .INI from being added, as the dotted case below shows.
    EXPECT_EQ(IniFile(path("Telv-Zezedazo")).FullPath(), path("Telv-Zezedazo.INI"));
    EXPECT_EQ(IniFile(path("Telv.cfg")).FullPath(), path("Telv.cfg"));
    const std::string dotted = dir.path().string() + "/ordner.alt/Telv";
    EXPECT_EQ(IniFile(dotted).FullPath(), dotted);
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    // A name without a folder is completed with the current folder.
    EXPECT_EQ(IniFile("Telv-Zezedazo").FullPath(), std::string(cwd) + "/Telv-Zezedazo.INI");
}

TEST_F(IniFileTest, FindsTheFileWithoutRegardToCase)
{
    write("Telv-Zezedazo.ini", "[DBF]\r\nPATH=/srv/daten/\r\n");
    IniFile ini(path("Telv-Zezedazo"));
    EXPECT_EQ(ini.GetString("DBF", "PATH"), "/srv/daten/");
    // The name asked for ends in .INI while the file on disk ends in .ini. Writing has to go to
    // the existing file; otherwise the settings would be split over two files on a case-sensitive
    // file system.
    ASSERT_TRUE(ini.WriteString("BILDER", "PATH", "/srv/bilder/"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("Telv-Zezedazo.INI")));
    EXPECT_EQ(readBytes(path("Telv-Zezedazo.ini")), "[DBF]\r\nPATH=/srv/daten/\r\n[BILDER]\r\nPATH=/srv/bilder/\r\n");
}

TEST_F(IniFileTest, SectionsAndKeysMatchWithoutRegardToCase)
{
    write("a.ini", "[Up]\r\nUser=Meier\r\n");
    IniFile ini(path("a.ini"));
    struct Case {
        const char* section;
        const char* key;
    } const cases[] = {{"UP", "USER"}, {"up", "user"}, {"uP", "UsEr"}, {"Up", "User"}};
    for (const auto& c : cases)
        EXPECT_EQ(ini.GetString(c.section, c.key), "Meier") << c.section << "/" << c.key;
    ASSERT_TRUE(ini.WriteString("UP", "USER", "Schulze"));
    // Only the value is replaced; section and key keep the spelling they had in the file.
    EXPECT_EQ(readBytes(path("a.ini")), "[Up]\r\nUser=Schulze\r\n");
}

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsEmpty)
{
    write("a.ini", "[UP]\r\nUSER=Meier\r\n");
    // The same answers are expected whether just the entry or the whole file is missing, so
    // callers cannot tell the two apart.
    for (const auto& file : {path("a.ini"), path("missing.ini")}) {
        IniFile ini(file);
        EXPECT_EQ(ini.GetString("UP", "PW"), "");
        EXPECT_EQ(ini.GetString("NONE", "USER"), "");
        EXPECT_EQ(ini.GetPath("DBF", "PATH"), "");
        EXPECT_EQ(ini.GetInt("UPDATE", "UP_ANZ"), 0u);
        EXPECT_FALSE(ini.GetLogic("UP", "AUTO"));
        EXPECT_TRUE(ini.GetSection("NONE").empty());
    }
    // Reading alone must not create the file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.ini")));
}

TEST_F(IniFileTest, GetPathKeepsCaseConvertsWindowsNamesAndEndsWithASeparator)
{
    write("a.ini",
          "[DBF]\r\nPATH=/srv/Telv/Daten\r\n[BILDER]\r\nPATH=C:\\Telv\\Bilder\\\r\n"
          "[REPORTS]\r\nPATH=..\\Reports\r\n[LEER]\r\nPATH=\r\n");
    IniFile ini(path("a.ini"));
    EXPECT_EQ(ini.GetPath("DBF", "PATH"), "/srv/Telv/Daten/");
    // The drive is dropped and backslashes become slashes. A separator is added only where one is
    // missing.
    EXPECT_EQ(ini.GetPath("BILDER", "PATH"), "/Telv/Bilder/");
    EXPECT_EQ(ini.GetPath("REPORTS", "PATH"), "../Reports/");
    // An empty entry stays empty; adding the separator would turn it into the root folder.
    EXPECT_EQ(ini.GetPath("LEER", "PATH"), "");
}

TEST_F(IniFileTest, LongValuesAreCutOnReading)
{
    IniFile ini(path("a.ini"));
    const std::string longValue(3000, 'x');
    ASSERT_TRUE(ini.WriteString("S", "K", longValue));
    // The file holds all 3000 characters; only the value read back is cut.
    EXPECT_EQ(readBytes(path("a.ini")), "[S]\r\nK=" + longValue + "\r\n");
    EXPECT_EQ(ini.GetString("S", "K"), std::string(IniFile::kMaxValueLength, 'x'));
    const std::string umlauts(2100, 'a');
    ASSERT_TRUE(ini.WriteString("S", "U", "ä" + umlauts));
    // The limit counts characters and not UTF-8 bytes: ä takes two bytes but uses up one place,
    // leaving kMaxValueLength - 1 for the letters after it.
    EXPECT_EQ(ini.GetString("S", "U"), "ä" + umlauts.substr(0, IniFile::kMaxValueLength - 1));
}

TEST_F(IniFileTest, TextVariants)
{
    IniFile ini(path("a.ini"));
    ASSERT_TRUE(ini.WriteString("T", "Name", "müller-lüdenscheid GMBH"));
    EXPECT_EQ(ini.GetStringUpper("T", "Name"), "MÜLLER-LÜDENSCHEID GMBH");
    // A letter after a hyphen starts a new word, and the rest of each word is made small, so GMBH
    // becomes Gmbh.
    EXPECT_EQ(ini.GetStringProper("T", "Name"), "Müller-Lüdenscheid Gmbh");
    ASSERT_TRUE(ini.WriteStringUpper("T", "U", "straße"));
    // The ß has no single capital in this conversion and stays as it is, so the length does not
    // change.
    EXPECT_EQ(ini.GetString("T", "U"), "STRAßE");
    ASSERT_TRUE(ini.WriteStringProper("T", "P", "hans MEIER"));
    EXPECT_EQ(ini.GetString("T", "P"), "Hans Meier");
}

TEST_F(IniFileTest, OemTextIsStoredInCodePage850)
{
    IniFile ini(path("a.ini"));
    ASSERT_TRUE(ini.WriteStringOem("T", "O", "Größe"));
    // In code page 850, ö is 94 and ß is E1 in hexadecimal. The final e is written as \x65 because
    // a plain e after \xE1 would be read as another hexadecimal digit.
    EXPECT_EQ(readBytes(path("a.ini")), "[T]\r\nO=Gr\x94\xE1\x65\r\n");
    EXPECT_EQ(ini.GetStringOem("T", "O"), "Größe");
}

TEST_F(IniFileTest, ScrambledTextReadsBack)
{
    IniFile ini(path("a.ini"));
    ASSERT_TRUE(ini.WriteStringCrypt("UP", "PW", "Geheim"));
    // The plain read returns the stored form, which must differ from the text that was written.
    EXPECT_NE(ini.GetString("UP", "PW"), "Geheim");
    EXPECT_EQ(ini.GetStringCrypt("UP", "PW"), "Geheim");
}

TEST_F(IniFileTest, NumbersAndLogicalValues)
{
    write("a.ini", "[N]\r\nA=42\r\nB=17abc\r\nC=abc\r\nD=4294967297\r\n");
    IniFile ini(path("a.ini"));
    EXPECT_EQ(ini.GetInt("N", "A"), 42u);
    // Digits are read up to the first other character, so 17abc gives 17, and abc, which has none
    // in front, gives 0.
    EXPECT_EQ(ini.GetInt("N", "B"), 17u);
    EXPECT_EQ(ini.GetInt("N", "C"), 0u);
    // 4294967297 is 2 to the power of 32 plus 1, so only 1 is left in 32 bits.
    EXPECT_EQ(ini.GetInt("N", "D"), 1u);
    ASSERT_TRUE(ini.WriteInt("N", "E", 12));
    // The last argument sets the number of decimals, so 2.5 is stored as 2.50.
    ASSERT_TRUE(ini.WriteInt("N", "F", 2.5, 2));
    EXPECT_EQ(ini.GetString("N", "E"), "12");
    EXPECT_EQ(ini.GetString("N", "F"), "2.50");
    ASSERT_TRUE(ini.WriteLogic("L", "X", true));
    ASSERT_TRUE(ini.WriteLogic("L", "Y", false));
    EXPECT_EQ(ini.GetString("L", "X"), "TRUE");
    EXPECT_TRUE(ini.GetLogic("L", "X"));
    EXPECT_FALSE(ini.GetLogic("L", "Y"));
}

TEST_F(IniFileTest, SectionKeysAndDeletions)
{
    write("a.ini", "[UPDATE]\r\nUP_ANZ=2\r\nV 9=/alt/9/\r\nV10=/alt/10/\r\n[UP]\r\nUSER=x\r\n");
    IniFile ini(path("a.ini"));
    // Keys are listed in file order without their values, and a blank inside a key such as "V 9"
    // belongs to the name.
    EXPECT_EQ(ini.GetSection("update"), (std::vector<std::string>{"UP_ANZ", "V 9", "V10"}));
    ASSERT_TRUE(ini.DeleteEntry("UPDATE", "V 9"));
    EXPECT_EQ(ini.GetSection("UPDATE"), (std::vector<std::string>{"UP_ANZ", "V10"}));
    ASSERT_TRUE(ini.DeleteSection("update"));
    // The heading goes together with its remaining keys, while the section after it is left
    // untouched.
    EXPECT_EQ(readBytes(path("a.ini")), "[UP]\r\nUSER=x\r\n");
}

TEST_F(IniFileTest, SectionKeyListIsLimited)
{
    IniFile ini(path("a.ini"));
    const std::string prefix(99, 'k');
    // The letter and the digit after the prefix keep all 50 keys distinct: i = 0 gives A0 and i =
    // 26 gives A1.
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(ini.WriteString("S", prefix + char('A' + i % 26) + std::to_string(i / 26), "1"));
    // A 41st name would need 41 * 101 + 40 = 4181 characters, so it is left out whole rather than
    // cut.
    EXPECT_EQ(ini.GetSection("S").size(), 40u);  // 40 names of 101 characters and 39 separators fit 4095
}

TEST_F(IniFileTest, UnwritableFileIsReported)
{
    // The folder does not exist, so the write has to fail and return false instead of creating the
    // folder.
    IniFile ini("/nonexistent-folder/Telv-Zezedazo.ini");
    EXPECT_FALSE(ini.WriteString("DBF", "PATH", "/x/"));
    EXPECT_EQ(ini.GetString("DBF", "PATH"), "");
}

TEST(Usual2Logic, TruthWordsInAnyCase)
{
    struct Case {
        const char* text;
        bool expected;
    } const cases[] = {
        {"ein", true}, {"ON", true}, {"Ja", true}, {"yes", true}, {"TRUE", true}, {"j", true},
        {"Y", true},   {"1", true},  {"0", false}, {"FALSE", false}, {"nein", false}, {"", false},
        {" ja", false}, {"ja ", false}, {"jaa", false}, {"tru", false},
    };
    // The whole text has to match: blanks are not trimmed, and "tru" or "jaa" do not count. Among
    // numbers 1 is true but 2 is not, and nil is false.
    for (const auto& c : cases)
        EXPECT_EQ(Usual2Logic(Value::text(c.text)), c.expected) << c.text;
    EXPECT_TRUE(Usual2Logic(Value::number(1)));
    EXPECT_FALSE(Usual2Logic(Value::number(2)));
    EXPECT_TRUE(Usual2Logic(Value::logic(true)));
    EXPECT_FALSE(Usual2Logic(Value()));
}

TEST(String2Array, TextsBetweenSeparators)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(String2Array("a,b,c,d"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(String2Array("a,,b"), (V{"a", "", "b"}));
    // Blanks around the parts are trimmed, but empty parts are kept so that positions stay stable;
    // even an empty text gives one empty part.
    EXPECT_EQ(String2Array(" a , b "), (V{"a", "b"}));
    EXPECT_EQ(String2Array(""), (V{""}));
    EXPECT_EQ(String2Array("x;y", ';'), (V{"x", "y"}));
    // The length 5 is needed because a plain literal would end at its first zero byte and lose k2.
    EXPECT_EQ(String2Array(std::string("k1\0k2", 5), '\0'), (V{"k1", "k2"}));
}

TEST(WCrypt, ScrambleAndUnscramble)
{
    // Each character is raised by its position counted from 1, so three times A becomes B, C and
    // D.
    EXPECT_EQ(WCrypt("AAA"), "BCD");
    EXPECT_EQ(DeCrypt("BCD"), "AAA");
    std::string at60(60, 'x');
    at60[59] = static_cast<char>(200);
    // Index 59 is position 60: 200 + 60 = 260, which wraps around at 255 to 5.
    EXPECT_EQ(static_cast<unsigned char>(WCrypt(at60)[59]), 5);
    EXPECT_EQ(DeCrypt(WCrypt(at60)), at60);
    for (int len = 0; len <= 255; len += 15) {
        std::string text;
        for (int i = 0; i < len; ++i)
            text += static_cast<char>((i * 37 + len) % 255);
        EXPECT_EQ(DeCrypt(WCrypt(text)), text) << len;
        EXPECT_EQ(WCrypt(text).size(), text.size());
    }
}

TEST_F(IniFileTest, WinIniFileLiesInTheConfigurationFolder)
{
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because the pointer from getenv() may no longer be valid after setenv().
    const std::string saved = old ? old : "";
    // Set before WinIniFile is created, so that it already finds the temporary folder.
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    WinIniFile win;
    EXPECT_EQ(win.FullPath(), path("win.ini"));
    ASSERT_TRUE(win.WriteString("windows", "device", "PDF"));
    EXPECT_EQ(IniFile(path("WIN.INI")).GetString("WINDOWS", "DEVICE"), "PDF");
    // The variable belongs to the whole process, so later tests would see the change. One that was
    // unset is removed again rather than left empty.
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
