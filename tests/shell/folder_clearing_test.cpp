/*
 * Tests clearing a folder of its files and removing it once it is empty, using real folders on
 * disk. Both functions must refuse the root, home and program folders, and each refusal shows a
 * box that has to be announced before the call.
 */
#include "shell/folder_clearing.h"

#include "admin/program_folders.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using telv::test::ScriptedMessageService;
using telv::test::TempDataFolder;

namespace {

const char* kClearingFailed = "Es ist ein Löschfehler aufgetreten. Bitte prüfen Berechtigungen prüfen.";

} // namespace

TEST(FolderClearing, ErasesThePlainFilesAndKeepsSubfolders)
{
    ScriptedMessageService messages;
    TempDataFolder folder;
    std::ofstream(folder.file("A.DBF")).put('x');
    std::ofstream(folder.file("B.CDX")).put('x');
    std::filesystem::create_directory(folder.file("SUB"));
    // The blanks around the path have to be ignored. The result is true because files were erased;
    // the second call finds only SUB and returns false, with no box expected.
    EXPECT_TRUE(LOESCHE_ALLE_DATEIEN(" " + folder.withSeparator() + " "));
    EXPECT_FALSE(std::filesystem::exists(folder.file("A.DBF")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("SUB")));
    EXPECT_FALSE(LOESCHE_ALLE_DATEIEN(folder.withSeparator()));  // no file left

    // SUB has to go first, since the function removes empty folders only. The second removal fails
    // because the folder is already gone, and that is reported in a box.
    std::filesystem::remove(folder.file("SUB"));
    EXPECT_TRUE(LOESCHE_LEERES_VERZEICHNIS(folder.withSeparator()));
    EXPECT_FALSE(std::filesystem::exists(folder.path()));
    messages.expectBox("Achtung", "Altes Verzeichnis konnte nicht gelöscht werden!");
    EXPECT_FALSE(LOESCHE_LEERES_VERZEICHNIS(folder.withSeparator()));
    messages.verify();
}

TEST(FolderClearing, RefusesRootHomeAndProgramFolders)
{
    ScriptedMessageService messages;
    const char* home = std::getenv("HOME");
    // HOME may be unset, and a std::string must not be built from a null pointer, hence the
    // substitute. These paths are real, so the refusal has to come before a file is touched.
    for (const std::string& folder : {std::string("/"), std::string(home ? home : "/root"), programFolder()}) {
        messages.expectBox("ACHTUNG!", kClearingFailed);
        EXPECT_FALSE(LOESCHE_ALLE_DATEIEN(folder)) << folder;
        messages.expectBox("Achtung", "Altes Verzeichnis konnte nicht gelöscht werden!");
        EXPECT_FALSE(LOESCHE_LEERES_VERZEICHNIS(folder)) << folder;
    }
    messages.verify();
}
