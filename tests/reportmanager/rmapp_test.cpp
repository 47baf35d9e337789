// The report manager's start-up: the configured data folder, a relative one, the folder "Daten"
// beside the program, and the box with the settings file opened for editing when none holds the
// system tables.
#include "reportmanager/rmapp.h"
#include "reportmanager/start_folder.h"

#include "installed_data_folder.h"
#include "scripted_message_service.h"
#include "temp_data_folder.h"
#include "util/global_store.h"
#include "admin/global_text.h"
#include "admin/program_folders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using reportmanager::chooseStartFolder;
using telv::test::TempDataFolder;

void touch(const TempDataFolder& folder, const char* name)
{
    // The temporary stream closes at the end of the statement, so the file is complete before any
    // folder is examined.
    std::ofstream(folder.file(name)) << "x";
}

TEST(StartFolder, TheConfiguredFolderNeedsOneSystemTableTheFallbackBothStationTables)
{
    struct Case {
        std::vector<const char*> configured;
        std::vector<const char*> fallback;
        int chosen;  // 0 none, 1 the configured folder, 2 the fallback
    };
    // The two folders are judged by different names. In the fifth case the configured folder holds
    // PW.DBF and SYS.DBF, which do not count there, so the fallback with the same pair in other
    // case wins (2). One table of that pair alone, as in the sixth and seventh cases, gives 0. In
    // the first case both folders qualify and the configured one goes first.
    const Case cases[] = {
        {{"SYSDBF.DBF", "USER.DBF"}, {"PW.DBF", "SYS.DBF"}, 1},
        {{"user.dbf"}, {}, 1},
        {{"SysDbf.DBF"}, {}, 1},
        {{}, {"PW.DBF", "SYS.DBF"}, 2},
        {{"PW.DBF", "SYS.DBF"}, {"pw.dbf", "Sys.dbf"}, 2},
        {{}, {"PW.DBF"}, 0},
        {{}, {"SYS.DBF"}, 0},
        {{}, {}, 0},
    };
    for (const Case& c : cases) {
        TempDataFolder configured;
        TempDataFolder program;
        // Made for every case, so in the cases without fallback files the folder exists but is
        // empty; the last check of the test covers a program folder that does not exist at all.
        std::filesystem::create_directory(program.file("Daten"));
        for (const char* name : c.configured)
            touch(configured, name);
        for (const char* name : c.fallback)
            std::ofstream(program.file(std::string("Daten/") + name)) << "x";
        const auto start = chooseStartFolder(configured.withSeparator(), program.withSeparator());
        const std::string fallback = program.withSeparator() + "Daten/";
        // The fallback path is filled in whatever the choice was, even when the configured folder
        // wins or no folder is found.
        EXPECT_EQ(start.fallback, fallback);
        const std::optional<std::string> expected = c.chosen == 1   ? std::optional(configured.withSeparator())
                                                    : c.chosen == 2 ? std::optional(fallback)
                                                                    : std::nullopt;
        EXPECT_EQ(start.folder, expected) << c.configured.size() << " " << c.fallback.size();
    }
    // No folder configured: only the fallback counts.
    EXPECT_EQ(chooseStartFolder("", "/gibt/es/nicht/").folder, std::nullopt);
}

TEST(ReportManagerStart, TheConfiguredFolderOpensTheMainWindow)
{
    // Folder and message script are declared before the application, so they are in place when it
    // starts and outlive it at the end of the test.
    telv::test::InstalledDataFolder installed;
    telv::test::ScriptedMessageService messages;
    reportmanager::APP app;
    // Has to be an ASSERT: after a failed start shell() can be null, and the lines below
    // dereference it.
    ASSERT_TRUE(app.prepare());
    ASSERT_NE(app.shell(), nullptr);
    EXPECT_EQ(globalText("DBF").toStdString(), installed.data().withSeparator());
    EXPECT_EQ(globalText("LANGTITEL"), QStringLiteral("Telv -  Rechnungsdruck"));
    EXPECT_EQ(globalText("KURZTITEL"), QStringLiteral("T E L V"));
    EXPECT_EQ(app.shell()->windowTitle(), QStringLiteral("  R E P O R T B E A R B E I T U N G: Telv -  Rechnungsdruck"));
    EXPECT_TRUE(app.shell()->isVisible());
    EXPECT_FALSE(app.shell()->isMaximized());
    // The menu's end closes the window without a question.
    EXPECT_TRUE(app.shell()->runCommand(QStringLiteral("DATAWINDOWENDE")));
    // The window is only hidden by the command; the application still holds it, so shell() may be
    // used until finish().
    EXPECT_FALSE(app.shell()->isVisible());
    // Ending the application also empties the global data path, which would otherwise still name
    // this test's folder.
    app.finish();
    EXPECT_EQ(globalText("DBF"), QString());
}

TEST(ReportManagerStart, ARelativeFolderIsMadeAbsoluteAgainstTheCurrentFolder)
{
    telv::test::InstalledDataFolder installed;
    telv::test::ScriptedMessageService messages;
    const std::string name = installed.data().path().filename().string();
    // The current folder is the working folder; the data folder lies beside it.
    ASSERT_EQ(installed.work().path().parent_path(), installed.data().path().parent_path());
    // With the work folder at /t/work and the data folder at /t/data, the setting reads ..\data
    // and has to lead to /t/data. That only works for sibling folders, hence the check above.
    installed.writeSettings("[DBF]\r\nPATH=..\\" + name + "\r\n");
    reportmanager::APP app;
    ASSERT_TRUE(app.prepare());
    // The joined path may still contain "..", so both sides are normalised as text before they are
    // compared.
    EXPECT_EQ(std::filesystem::path(globalText("DBF").toStdString()).lexically_normal(),
              std::filesystem::path(installed.data().withSeparator()).lexically_normal());
}

TEST(ReportManagerStart, WithoutSystemTablesTheSettingsFileIsOpenedAndNoWindowRuns)
{
    telv::test::InstalledDataFolder installed;
    telv::test::ScriptedMessageService messages;
    TempDataFolder empty;
    // The configured folder exists but holds no tables. The start also fails only while the Daten
    // folder beside the test program lacks PW.DBF or SYS.DBF.
    installed.writeSettings("[DBF]\r\nPATH=" + empty.withSeparator() + "\r\n");
    const QString settings = QString::fromStdString(installed.settingsFile());
    messages.expectBox(QStringLiteral("Pfad: ") + QString::fromStdString(programFolder()) + QStringLiteral("Daten/"),
                       QStringLiteral("Systemdateien sind nicht vorhanden.\r\n"
                                               "Überprüfen Sie den Datenpfad und Starten Sie das Programm erneut."));
    // Box and opened file are announced beforehand, because both occur inside prepare().
    messages.expectOpen(settings);
    reportmanager::APP app;
    EXPECT_FALSE(app.prepare());
    EXPECT_EQ(app.shell(), nullptr);
}

} // namespace
