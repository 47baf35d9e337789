#include "platform/os/settings_file.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

using platform::os::SettingsFile;

namespace {

std::string readBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(SettingsFile, MissingFileReadsAsAbsentAndWriteCreatesIt)
{
    telv::test::TempDataFolder dir;
    SettingsFile file(dir.file("Telv-Zezedazo.ini"));
    auto v = file.value("DBF", "PATH");
    ASSERT_TRUE(v);
    EXPECT_FALSE(*v);
    ASSERT_TRUE(file.setValue("DBF", "PATH", "/srv/daten/"));
    EXPECT_EQ(readBytes(file.path()), "[DBF]\r\nPATH=/srv/daten/\r\n");
    EXPECT_EQ(file.value("dbf", "path")->value_or("-"), "/srv/daten/");
}

TEST(SettingsFile, TextIsWindows1252OnDiskAndUtf8Outside)
{
    telv::test::TempDataFolder dir;
    std::ofstream(dir.file("a.ini"), std::ios::binary) << "[Firma]\r\nName=M\xFCller & S\xF6hne\r\n";
    SettingsFile file(dir.file("a.ini"));
    EXPECT_EQ(file.value("FIRMA", "name")->value_or(""), "Müller & Söhne");
    ASSERT_TRUE(file.setValue("Firma", "Straße", "Größe"));
    EXPECT_EQ(readBytes(file.path()), "[Firma]\r\nName=M\xFCller & S\xF6hne\r\nStra\xDF\x65=Gr\xF6\xDF\x65\r\n");
}

TEST(SettingsFile, RefusedValueLeavesTheFileAsItWas)
{
    telv::test::TempDataFolder dir;
    SettingsFile file(dir.file("a.ini"));
    ASSERT_TRUE(file.setValue("A", "k", "1"));
    const auto before = readBytes(file.path());
    EXPECT_FALSE(file.setValue("A", "k", "Snowman \u2603"));
    EXPECT_FALSE(file.setValue("A", "k", "two\nlines"));
    EXPECT_EQ(readBytes(file.path()), before);
}

TEST(SettingsFile, KeysAndRemovals)
{
    telv::test::TempDataFolder dir;
    SettingsFile file(dir.file("a.ini"));
    ASSERT_TRUE(file.setValue("UPDATE", "UP_ANZ", "2"));
    ASSERT_TRUE(file.setValue("UPDATE", "V 9", "/alt/9/"));
    ASSERT_TRUE(file.setValue("UP", "USER", "Meier"));
    EXPECT_EQ(*file.keys("update"), (std::vector<std::string>{"UP_ANZ", "V 9"}));
    ASSERT_TRUE(file.removeKey("Update", "v 9"));
    EXPECT_EQ(*file.keys("UPDATE"), (std::vector<std::string>{"UP_ANZ"}));
    ASSERT_TRUE(file.removeSection("update"));
    EXPECT_EQ(readBytes(file.path()), "[UP]\r\nUSER=Meier\r\n");
    EXPECT_TRUE(file.removeKey("missing", "x"));
    EXPECT_TRUE(SettingsFile(dir.file("none.ini")).removeSection("x"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.ini")));
}

TEST(SettingsFile, UnwritableFolderIsReported)
{
    SettingsFile file("/nonexistent-folder/telv/a.ini");
    EXPECT_FALSE(file.setValue("A", "k", "1"));
}

TEST(SettingsFile, WriteKeepsThePermissions)
{
    telv::test::TempDataFolder dir;
    SettingsFile file(dir.file("a.ini"));
    ASSERT_TRUE(file.setValue("A", "k", "1"));
    ::chmod(file.path().c_str(), 0640);
    ASSERT_TRUE(file.setValue("A", "k", "2"));
    struct stat st {};
    ASSERT_EQ(::stat(file.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
