#include "shell/app.h"
#include "shell/telv_ini.h"
#include "db/base/stationslot.h"
#include "shell/winshell.h"

#include "admin/program_folders.h"
#include "admin/rechte.h"
#include "db/documents/dbruriverw.h"
#include "db/settings/dbmahnung.h"
#include "installed_data_folder.h"
#include "scripted_message_service.h"
#include "platform/dbf/table.h"
#include "util/getsysdbf.h"
#include "util/global_store.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using platform::gui::MessageAnswer;
using telv::test::InstalledDataFolder;
using telv::test::ScriptedMessageService;

namespace {

void type(QDialog& dialog, const char* edit, const QString& text)
{
    dialog.findChild<QLineEdit*>(edit)->setText(text);
}

// The first start: the first user is made and logged in.
void expectFirstUser(ScriptedMessageService& messages, const QString& name, const QString& password)
{
    messages.expectDialog("dDlgUserErtst_VO", [=](QDialog& dialog) {
        type(dialog, "SLEUSER", name);
        type(dialog, "SLEPW", password);
        type(dialog, "SLEPW1", password);
        dialog.findChild<QPushButton*>("PSHOK")->click();
    });
    messages.expectBox("WICHTIG!", "   Eingabe war erfolgreich. \r\nBitte User und Passwort merken.");
}

void expectLogin(ScriptedMessageService& messages, const QString& name, const QString& password)
{
    messages.expectDialog("dDlgPW_VO", [=](QDialog& dialog) {
        type(dialog, "SLEUSER", name);
        type(dialog, "SLEPW", password);
        dialog.findChild<QPushButton*>("PSHOK")->click();
    });
}

std::string globalText(const char* key)
{
    const auto value = GETGLOBAL(key);
    return value.type() == platform::runtime::ValueType::Text ? value.asText() : std::string();
}

double globalNumber(const char* key)
{
    const auto value = GETGLOBAL(key);
    return value.type() == platform::runtime::ValueType::Number ? value.asNumber() : -1;
}

} // namespace

TEST(AppStart, FirstStartMakesTheFirstUserSecondStartAsksForTheLogin)
{
    InstalledDataFolder folder;
    {
        ScriptedMessageService messages;
        expectFirstUser(messages, "chef", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
        ASSERT_NE(app.shell(), nullptr);
        EXPECT_EQ(app.shell()->windowTitle().toStdString(), " Telv - Zezedazo  Version: 05.01.01");
        EXPECT_TRUE(app.shell()->isVisible());
        EXPECT_EQ(globalText("USER"), "CHEF");
        EXPECT_EQ(globalNumber("RECHTE"), 1);
        EXPECT_EQ(globalNumber("ANMELDUNG"), 1);
        EXPECT_EQ(globalText("LANGTITEL"), "Telv-Zezedazo");
        EXPECT_EQ(globalText("DBF"), folder.data().withSeparator());
        EXPECT_EQ(USERANZAHL(), 1);
        messages.verify();
    }
    {
        ScriptedMessageService messages;
        expectLogin(messages, "CHEF", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
        EXPECT_EQ(globalText("USER"), "CHEF");
        messages.verify();
    }
}

TEST(AppStart, WrongPasswordsEndTheStart)
{
    InstalledDataFolder folder;
    {
        ScriptedMessageService messages;
        expectFirstUser(messages, "chef", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
    }
    ScriptedMessageService messages;
    messages.expectDialog("dDlgPW_VO", [](QDialog& dialog) {
        for (int i = 0; i < 4; ++i) {
            type(dialog, "SLEUSER", "CHEF");
            type(dialog, "SLEPW", "falsch");
            dialog.findChild<QPushButton*>("PSHOK")->click();
        }
    });
    for (int i = 1; i <= 3; ++i)
        messages.expectBox(QStringLiteral("VERSUCH: %1").arg(i), "Eingabe ist falsch!");
    messages.expectBox("HINWEIS!", "Vorzeitiges Ende der Anmeldung.");
    APP app;
    EXPECT_FALSE(app.prepare());
    EXPECT_EQ(app.shell(), nullptr);
    messages.verify();
}

TEST(AppStart, CancelledFirstUserEndsTheStart)
{
    InstalledDataFolder folder;
    ScriptedMessageService messages;
    messages.expectDialog("dDlgUserErtst_VO", [](QDialog& dialog) {
        dialog.findChild<QPushButton*>("PSHABBRUCH")->click();
    });
    messages.expectBox("HINWEIS!", "Vorzeitiges Ende der Anmeldung.");
    APP app;
    EXPECT_FALSE(app.prepare());
    messages.verify();
}

TEST(AppStart, NoFreeStationSlotRefusesTheStart)
{
    InstalledDataFolder folder(2);
    auto other = platform::dbf::Table::open((folder.data().path() / "SYS.DBF").string());
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE((*other)->lockRecord(1).ok());
    {
        ScriptedMessageService messages;
        expectFirstUser(messages, "chef", "geheim");
        APP app;
        ASSERT_TRUE(app.prepare());
        EXPECT_EQ(globalNumber("ANMELDUNG"), 2);  // the first slot is another station's
        EXPECT_EQ(USERANZAHL(), 2);
    }
    ASSERT_TRUE((*other)->lockRecord(2).ok());
    ScriptedMessageService messages;
    expectLogin(messages, "CHEF", "geheim");
    messages.expectBox("INFO!", "Buchungszahl nicht richtig!");
    APP app;
    EXPECT_FALSE(app.prepare());
    messages.verify();
}

TEST(AppStart, MissingSystemFilesAreReportedAndTheSettingsFileOpened)
{
    InstalledDataFolder folder;
    folder.writeSettings("[DBF]\r\nPATH=" + folder.work().withSeparator() + "\r\n");
    ScriptedMessageService messages;
    messages.expectBox("INFO!", "Systemdateien sind nicht vorhanden.\r\n"
                                "Überprüfen Sie den Datenpfad und Starten Sie das Programm erneut.");
    messages.expectOpen(QString::fromStdString(folder.settingsFile()));
    APP app;
    EXPECT_FALSE(app.prepare());
    messages.verify();
}

TEST(AppStart, DefaultPdfFoldersFillOnlyEmptySettings)
{
    InstalledDataFolder folder;
    ScriptedMessageService messages;
    expectFirstUser(messages, "chef", "geheim");
    APP app;
    ASSERT_TRUE(app.prepare());
    auto settings = platform::dbf::Table::open((folder.data().path() / "SYSDBF.dbf").string());
    ASSERT_TRUE(settings.ok());
    ASSERT_TRUE((*settings)->goTop().ok());
    const std::string pdf = *(*settings)->getText("S_PDFRPFAD");
    EXPECT_TRUE(pdf.find("PDF/") != std::string::npos) << pdf;
    EXPECT_EQ(*(*settings)->getDate("S_D5"), platform::runtime::Date::today().toKey());
}

TEST(AppStart, FallbackFolderBesideTheProgramIsWrittenOnlyWhenItHoldsTheSettingsTable)
{
    InstalledDataFolder folder;
    const std::filesystem::path fallback = std::filesystem::path(programFolder()).parent_path().parent_path() / "DATEN";
    std::filesystem::remove_all(fallback);
    std::filesystem::create_directories(fallback);
    std::ofstream(fallback / "Buch_STA.DBF").put(' ');
    folder.writeSettings("[DBF]\r\nPATH=" + folder.work().withSeparator() + "\r\n");
    {
        ScriptedMessageService messages;
        messages.expectBox("HINWEIS!", "Die Systemdatei sysdbf.DBF fehlt im Datenverzeichnis.\r\nDas Programm wird verlassen");
        APP app;
        readFolderSettings();
        EXPECT_FALSE(app.CHECKPFAD());
        messages.verify();
    }
    std::ifstream settings(folder.settingsFile());
    const std::string text{std::istreambuf_iterator<char>(settings), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text.find("DATEN"), std::string::npos);

    for (const auto& entry : std::filesystem::directory_iterator(folder.data().path()))
        std::filesystem::copy(entry.path(), fallback / entry.path().filename(),
                              std::filesystem::copy_options::overwrite_existing);
    {
        ScriptedMessageService messages;
        APP app;
        readFolderSettings();
        EXPECT_TRUE(app.CHECKPFAD());
        EXPECT_EQ(globalText("DBF"), fallback.string() + "/");
        messages.verify();
    }
    std::ifstream written(folder.settingsFile());
    const std::string after{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    EXPECT_NE(after.find(fallback.string() + "/"), std::string::npos);
    std::filesystem::remove_all(fallback);
}

TEST(AppStart, TheDunningRunMakesTheDueEntriesWhenAutomaticDunningIsOn)
{
    InstalledDataFolder folder;
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_L1"), true));
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_N10"), 60));
    {
        dbRURIVerw invoices;
        ASSERT_TRUE(invoices.append());
        invoices.I_RECHNUM.assign(QStringLiteral("000000001"));
        invoices.I_RURI_DAT.assign(platform::runtime::Date::today().addDays(-20));
        invoices.I_BRU_RURI.assign(119.0);
        ASSERT_TRUE(invoices.Commit() && invoices.UNlock());
        invoices.Close();
    }
    ScriptedMessageService messages;
    expectFirstUser(messages, "chef", "geheim");
    messages.expectBox("INFO Mahnwesen!", "Es wurden erzeugt!\r\n\r\nErinnerungen:   1  \r\n1 Mahnung:      0  \r\n"
                                          "2 Mahnung:      0  \r\n3 Mahnung:      0  \r\nInkassofälle:     0  ");
    APP app;
    ASSERT_TRUE(app.prepare());
    messages.verify();
    // The shipped reminder: friendly, and free of charge.
    dbMahnung entries;
    ASSERT_TRUE(entries.GoTop() && !entries.EoF());
    EXPECT_EQ(entries.STUFE.value().toText(), QStringLiteral("M0"));
    EXPECT_EQ(entries.TITEL.value().toText().trimmed(), QStringLiteral("Zahlungserinnerung"));
    EXPECT_EQ(entries.MAHNGEB.value().toNumber(), 0.0);
    entries.Close();
}
