/*
 * Drives the settings file through its public calls and compares the raw bytes on disk with the
 * text that comes back from value and keys. Several tests prepare a file by hand, so that
 * encoding, line ends and size are known beforehand. Others fork real processes, since
 * simultaneous writing and a writer's sudden death cannot be shown within one process. Calls
 * report failure through their result, and a refused call is followed by a look at the disk.
 */
#include "platform/os/settings_file.h"

#include "stress_size.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::os::SettingsFile;

namespace {

// Binary mode keeps line ends and encoding as they are on disk. A file that cannot be opened reads
// as an empty text.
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
    // There are two levels here: the result says whether reading worked, the optional inside it
    // whether the key exists. A missing file is a success without a value.
    EXPECT_FALSE(*v);
    ASSERT_TRUE(file.setValue("DBF", "PATH", "/srv/daten/"));
    EXPECT_EQ(readBytes(file.path()), "[DBF]\r\nPATH=/srv/daten/\r\n");
    // Section and key were written in capitals and are found in small letters.
    EXPECT_EQ(file.value("dbf", "path")->value_or("-"), "/srv/daten/");
}

TEST(SettingsFile, TextIsWindows1252OnDiskAndUtf8Outside)
{
    telv::test::TempDataFolder dir;
    std::ofstream(dir.file("a.ini"), std::ios::binary) << "[Firma]\r\nName=M\xFCller & S\xF6hne\r\n";
    SettingsFile file(dir.file("a.ini"));
    EXPECT_EQ(file.value("FIRMA", "name")->value_or(""), "Müller & Söhne");
    ASSERT_TRUE(file.setValue("Firma", "Straße", "Größe"));
    // The e after each ß is written as \x65, because a plain e is a hexadecimal digit and would be
    // read as part of the escape before it. The old line must keep its bytes, and the new key and
    // value take one byte per letter.
    EXPECT_EQ(readBytes(file.path()), "[Firma]\r\nName=M\xFCller & S\xF6hne\r\nStra\xDF\x65=Gr\xF6\xDF\x65\r\n");
}

TEST(SettingsFile, RefusedValueLeavesTheFileAsItWas)
{
    telv::test::TempDataFolder dir;
    SettingsFile file(dir.file("a.ini"));
    ASSERT_TRUE(file.setValue("A", "k", "1"));
    const auto before = readBytes(file.path());
    // The snowman has no place in Windows-1252, and a line break inside a value would split the
    // entry into two lines. Both are refused before the file changes.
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
    // UP is also the beginning of UPDATE, so the removal below shows that section names are
    // compared whole.
    ASSERT_TRUE(file.setValue("UP", "USER", "Meier"));
    EXPECT_EQ(*file.keys("update"), (std::vector<std::string>{"UP_ANZ", "V 9"}));
    ASSERT_TRUE(file.removeKey("Update", "v 9"));
    EXPECT_EQ(*file.keys("UPDATE"), (std::vector<std::string>{"UP_ANZ"}));
    ASSERT_TRUE(file.removeSection("update"));
    EXPECT_EQ(readBytes(file.path()), "[UP]\r\nUSER=Meier\r\n");
    // Removing what is not there counts as success, and the two lines after this show that it does
    // not create a file either.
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
    // The second write must carry the mode over. Text that goes through a temporary file would
    // otherwise end up with that new file's mode instead of 0640.
    ASSERT_TRUE(file.setValue("A", "k", "2"));
    struct stat st {};
    ASSERT_EQ(::stat(file.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // One entry in the folder means the write left nothing beside the settings file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(SettingsFile, Utf8FileIsReadAsUtf8AndWrittenBackSo)
{
    telv::test::TempDataFolder dir;
    // The same content runs once without and once with a byte order mark; truncating the file
    // starts the second pass afresh.
    for (const std::string& bom : {std::string(), std::string("\xEF\xBB\xBF")}) {
        std::ofstream(dir.file("u.ini"), std::ios::binary | std::ios::trunc)
            << bom << "[DBF]\nPATH=/srv/Büro-Daten/\n[UP]\nUSER=MÜLLER\n";
        SettingsFile file(dir.file("u.ini"));
        EXPECT_EQ(file.value("DBF", "PATH")->value_or(""), "/srv/Büro-Daten/");
        EXPECT_EQ(file.value("up", "user")->value_or(""), "MÜLLER");
        ASSERT_TRUE(file.setValue("BILDER", "PATH", "/srv/Bilder für Ärzte/"));
        ASSERT_TRUE(file.setValue("Firma", "Straße", "Grüner Weg"));
        // The mark, the bare line feeds and the UTF-8 letters all survive, and new sections are
        // appended in the same form. An existing file thus decides its own encoding and line ends.
        EXPECT_EQ(readBytes(file.path()), bom + "[DBF]\nPATH=/srv/Büro-Daten/\n[UP]\nUSER=MÜLLER\n"
                                                "[BILDER]\nPATH=/srv/Bilder für Ärzte/\n[Firma]\nStraße=Grüner Weg\n");
        // Ignoring case does not turn ß into SS, so STRASSE is a different key, while STRAßE
        // differs from the stored name just in the case of its other letters.
        EXPECT_EQ(file.value("FIRMA", "STRASSE")->value_or("-"), "-");
        EXPECT_EQ(file.value("FIRMA", "STRAßE")->value_or("-"), "Grüner Weg");
    }
}

TEST(SettingsFile, AsciiAndNewFilesStayWindows1252)
{
    telv::test::TempDataFolder dir;
    // Pure ASCII is the same in both encodings and gives no sign of UTF-8, so the Ü added below
    // must become the single byte DC.
    std::ofstream(dir.file("a.ini"), std::ios::binary) << "[DBF]\r\nPATH=/srv/daten/\r\n";
    SettingsFile ascii(dir.file("a.ini"));
    ASSERT_TRUE(ascii.setValue("UP", "USER", "MÜLLER"));
    EXPECT_EQ(readBytes(ascii.path()), "[DBF]\r\nPATH=/srv/daten/\r\n[UP]\r\nUSER=M\xDCLLER\r\n");
    SettingsFile fresh(dir.file("b.ini"));
    ASSERT_TRUE(fresh.setValue("UP", "USER", "MÜLLER"));
    EXPECT_EQ(readBytes(fresh.path()), "[UP]\r\nUSER=M\xDCLLER\r\n");
}

TEST(SettingsFile, OnlyRegularFilesWithinTheLimitAreRead)
{
    telv::test::TempDataFolder dir;
    // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(::mkfifo(dir.file("fifo.ini").c_str(), 0600), 0);
    // The link leads to a device that never ends; reading up to its end would not return.
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.ini"));
    // The seven bytes before the value put the file at kMaxBytes + 7, just over the limit.
    std::ofstream(dir.file("big.ini"), std::ios::binary) << "[A]\r\nK=" << std::string(SettingsFile::kMaxBytes, 'x');
    for (const char* name : {"fifo.ini", "zero.ini", "big.ini"}) {
        SettingsFile file(dir.file(name));
        const auto checked = file.check();
        ASSERT_FALSE(checked) << name;
        EXPECT_TRUE(checked.error().message.starts_with("Die Einstellungsdatei ist")) << checked.error().message;
        EXPECT_FALSE(file.value("A", "K")) << name;
        EXPECT_FALSE(file.setValue("A", "K", "1")) << name;
    }
    // An absent file passes the check, and checking does not create it.
    EXPECT_TRUE(SettingsFile(dir.file("absent.ini")).check());
    EXPECT_FALSE(std::filesystem::exists(dir.file("absent.ini")));
}

TEST(SettingsFile, RefusedFirstWriteLeavesNoFile)
{
    telv::test::TempDataFolder dir;
    SettingsFile file(dir.file("a.ini"));
    EXPECT_FALSE(file.setValue("A", "k", "Snowman \u2603"));
    EXPECT_FALSE(std::filesystem::exists(file.path()));
}

TEST(SettingsFile, TwoProcessesWritingAtOnceKeepEveryKey)
{
    telv::test::TempDataFolder dir;
    const int perWriter = telv::test::stressSize(200, 40);
    std::vector<pid_t> writers;
    for (const char* prefix : {"A", "B"}) {
        // Real processes are needed, as the writers then share nothing but the file. Each child
        // builds its own SettingsFile after the fork.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            SettingsFile file(dir.file("shared.ini"));
            int failures = 0;
            for (int i = 0; i < perWriter; ++i)
                failures += file.setValue("KEYS", prefix + std::to_string(i), std::to_string(i)) ? 0 : 1;
            ::_exit(failures == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto keys = SettingsFile(dir.file("shared.ini")).keys("KEYS");
    ASSERT_TRUE(keys);
    // If one writer saved a text read before the other's change, keys would be missing. With
    // perWriter at 40, the section must hold 80.
    EXPECT_EQ(keys->size(), static_cast<std::size_t>(2 * perWriter));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file is left";
}

// A writer killed while it writes its new text (here by the file-size limit, at its first write)
// leaves its temporary file beside the settings file; the next writer removes it, and only it.
TEST(SettingsFile, WriterKilledMidWriteLeavesATemporaryFileTheNextWriterRemoves)
{
    telv::test::TempDataFolder dir;
    SettingsFile file(dir.file("Telv-Zezedazo.ini"));
    ASSERT_TRUE(file.setValue("DBF", "PATH", "/daten/"));
    std::ofstream(dir.file("Telv-Zezedazo.ini.backup")) << "[DBF]\r\nPATH=/alt/\r\n";
    // Lists what lies in the folder besides the settings file and its backup, read anew at each
    // call.
    const auto leftOver = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name != "Telv-Zezedazo.ini" && name != "Telv-Zezedazo.ini.backup")
                names.push_back(name);
        }
        return names;
    };
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // SIGXFSZ dumps core by default; a limit of zero prevents a core file, which could
        // otherwise be counted as a left-over.
        const rlimit noCore{0, 0};
        // Eight bytes are far too few for a text with a value of 200 characters, so the system
        // ends the child before its text is complete.
        const rlimit small{8, 8};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        (void)SettingsFile(dir.file("Telv-Zezedazo.ini")).setValue("NEU", "WERT", std::string(200, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // An ordinary exit would mean that the limit did not strike and the rest of the test proves
    // nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    ASSERT_EQ(leftOver().size(), 1u) << "the killed writer left no temporary file";
    ASSERT_TRUE(file.setValue("DBF", "PATH", "/neu/"));
    EXPECT_TRUE(leftOver().empty()) << leftOver().front();
    // The first star opens the result, the second the optional inside it.
    EXPECT_EQ(**file.value("DBF", "PATH"), "/neu/");
    EXPECT_FALSE(file.value("NEU", "WERT")->has_value());
    EXPECT_TRUE(std::filesystem::exists(dir.file("Telv-Zezedazo.ini.backup")));
}
