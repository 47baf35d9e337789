/*
 * Checks helpers that take file names apart and put them together again by text alone, for both
 * Windows and Linux separators, and MAXIMALPFAD(), which also depends on the current folder. Most
 * tests walk a table of cases and name the failing input in the message.
 */
#include "util/file_names.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(FileNames, BaseExtAndPathOfWindowsAndLinuxNames)
{
    struct Case {
        const char* name;
        const char* base;
        const char* ext;
        const char* path;
    } const cases[] = {
        {"C:\\Telv\\Daten\\KUNDEN.dbf", "KUNDEN", "dbf", "C:\\Telv\\Daten\\"},
        {"/srv/telv/daten/Miet_ART.DBF", "Miet_ART", "DBF", "/srv/telv/daten/"},
        {"C:\\Reports\\B.C.rpt", "B", "rpt", "C:\\Reports\\"},
        {"/home/a.b/Logo", "Logo", "", "/home/a.b/"},            // a point in a folder is no extension
        {"C:\\Bilder.alt\\Logo", "Logo", "", "C:\\Bilder.alt\\"},
        {"C:Logo.bmp", "Logo", "bmp", ""},
        {"Logo.bmp", "Logo", "bmp", ""},
        {"mixed\\dir/file.tar.gz", "file", "gz", "mixed\\dir/"},
        {"", "", "", ""},
    };
    // FileBase() ends at the first point and FileExt() starts after the last one, so file.tar.gz
    // gives file and gz, and the middle part appears in neither. For C:Logo.bmp the drive is left
    // out of the base, and the path is empty.
    for (const auto& c : cases) {
        EXPECT_EQ(FileBase(c.name), c.base) << c.name;
        EXPECT_EQ(FileExt(c.name), c.ext) << c.name;
        EXPECT_EQ(FilePath(c.name), c.path) << c.name;
    }
}

TEST(FileNames, SplitAndReplaceExtension)
{
    struct Case {
        const char* name;
        const char* drive;
        const char* folder;
        const char* base;
        const char* ext;
        const char* cdx;
    } const cases[] = {
        {"C:\\Daten\\KUNDEN.DBF", "C:", "\\Daten\\", "KUNDEN", ".DBF", "C:\\Daten\\KUNDEN.cdx"},
        {"/srv/daten/alt_KUNDEN.dbf", "", "/srv/daten/", "alt_KUNDEN", ".dbf", "/srv/daten/alt_KUNDEN.cdx"},
        {"/srv/da.ten/KUNDEN", "", "/srv/da.ten/", "KUNDEN", "", "/srv/da.ten/KUNDEN.cdx"},
        {"B.C.rpt", "", "", "B.C", ".rpt", "B.C.cdx"},
    };
    for (const auto& c : cases) {
        std::string drive, folder, base, ext;
        // Here the base runs up to the last point and the extension keeps its point, so B.C.rpt
        // gives B.C and .rpt, unlike FileBase() and FileExt(). A name without an extension gets
        // the new one appended.
        MySplitPath(c.name, drive, folder, base, ext);
        EXPECT_EQ(drive, c.drive) << c.name;
        EXPECT_EQ(folder, c.folder) << c.name;
        EXPECT_EQ(base, c.base) << c.name;
        EXPECT_EQ(ext, c.ext) << c.name;
        EXPECT_EQ(FILEREPLACEEXT(c.name, ".cdx"), c.cdx) << c.name;
    }
}

TEST(FileNames, CheckFilenameRemovesForbiddenCharactersInPlace)
{
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"Rechnung 000123.pdf", "Rechnung 000123.pdf"},
        {"a;b=c+d<e>f|g\"h[i]j@k\\l/m", "abcdefghijklm"},
        {";=+<>|\"[]@\\/", ""},
        {"C:*?.pdf", "C:*?.pdf"},
    };
    for (const auto& c : cases) {
        std::string name = c.in;
        // The argument is changed as well as returned, hence the copy in name. Colon, asterisk and
        // question mark are kept, and a name made only of forbidden characters becomes empty.
        EXPECT_EQ(CHECK_FILENAME(name), c.out);
        EXPECT_EQ(name, c.out);
    }
}

TEST(FileNames, MaximalpfadResolvesFoldersAboveTheCurrentOne)
{
    const auto parent = std::filesystem::current_path().parent_path().string();
    // Below the root the parent is a lone slash; emptying it avoids expecting a double slash in
    // front of Daten.
    const std::string base = parent == "/" ? "" : parent;
    EXPECT_EQ(MAXIMALPFAD("..\\Daten\\"), base + "/Daten/");
    EXPECT_EQ(MAXIMALPFAD("../Daten/"), base + "/Daten/");
    // Without a closing separator the last part counts as a file name and is dropped, leaving just
    // the parent folder.
    EXPECT_EQ(MAXIMALPFAD("../Daten"), base + "/");
    EXPECT_EQ(MAXIMALPFAD("  /srv/daten/  "), "/srv/daten/");
    // The leading blank keeps this name from being resolved; it is only trimmed and keeps its
    // backslash.
    EXPECT_EQ(MAXIMALPFAD(" ..\\x"), "..\\x");
    EXPECT_EQ(MAXIMALPFAD(""), "");
}
