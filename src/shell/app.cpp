/*
 * Starts the program in stages and takes it down again: a stage of prepare() that must succeed
 * ends the start by returning false. The folder settings come first, then the data folder and its
 * system tables, then the remaining tables, the login and the station slot, and only then the main
 * window. The stages share values through the global store: login() leaves USER and RECHTE there,
 * and finishOnce() reads CPFLEGE from it. Taking down drops the window, then the slot, runs the
 * maintenance and releases the globals last.
 */
#include "shell/app.h"

#include "admin/ddlgpw.h"
#include "admin/global_text.h"
#include "admin/ddlguserertst.h"
#include "admin/program_folders.h"
#include "admin/programminfo.h"
#include "admin/rechte.h"
#include "db/base/dbuser.h"
#include "db/base/routinescope.h"
#include "db/base/settingsprobe.h"
#include "db/base/datafolder.h"
#include "db/base/dbfpruef.h"
#include "db/base/table_start_check.h"
#include "db/base/tablehealth.h"
#include "dunning/mahnabfrage.h"
#include "platform/gui/message_service.h"
#include "platform/os/paths.h"
#include "shell/maintenance.h"
#include "shell/telv_ini.h"
#include "util/global_store.h"

#include <QApplication>
#include <QLocale>
#include <filesystem>

using platform::gui::infoBox;
using platform::runtime::Value;

namespace {

// Joins folder and file name as they stand, so the folder must end with its separator. The name is
// matched without regard to case, so "sysdbf.DBF" also finds SYSDBF.dbf.
bool holds(const std::string& folder, const char* file)
{
    // Without this an unset folder would leave the bare file name, which is looked up in the
    // working directory.
    if (folder.empty())
        return false;
    // With an error code an unreadable path counts as a missing file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(platform::os::findIgnoringCase(folder + file), error);
}

// The data folder of an installation beside the program folder.
std::string fallbackFolder()
{
    // The slash is needed by holds(), which adds the file name directly: ".../DATEN/" and
    // "sysdbf.DBF" give ".../DATEN/sysdbf.DBF".
    return EBENE_UNTER_WORKDIR(programFolder(), "DATEN") + "/";
}

// The system tables the start-up reads and writes before the main window opens.
constexpr const char* kSystemTables[] = {"SYSDBF", "USER", "PW", "SYS", "TELV_Datenbanken"};

// The lines of the missing-system-files box that say where the program looked.
QString whereLooked(const std::string& folder)
{
    const std::string settings = settingsFilePath();
    // The box is already reporting a failure, so an error while looking for the settings file must
    // not throw; it reads as "nicht vorhanden".
    std::error_code error;
    const bool present = std::filesystem::exists(settings, error);
    return QStringLiteral("Geprüfter Datenpfad: ") + (folder.empty() ? QStringLiteral("(keiner)") : QString::fromStdString(folder))
           + QStringLiteral("\r\nEinstellungsdatei: ") + QString::fromStdString(settings)
           + (present ? QString() : QStringLiteral(" (nicht vorhanden)"));
}

// A damaged system table is named with its file and fault. A damaged index is offered for rebuilding;
// a damaged table or memo file ends the start. True when every system table can be used.
bool systemTablesSound(const QString& folder)
{
    for (const char* table : kSystemTables) {
        const QString name = QString::fromLatin1(table);
        // Kept per table, so each one gets its own single attempt at a rebuild.
        bool rebuilt = false;
        // The table is examined again after a rebuild. A damaged index thus goes round once:
        // question, rebuild, second look. If that look still finds damage, rebuilt is true and the
        // start ends instead of asking for ever.
        while (const auto damage = db::TableHealth::examine(folder, name)) {
            const bool indexOnly = damage->kind == db::TableDamage::Kind::Index;
            const QString kind = indexOnly ? QStringLiteral("Die Indexdatei ") : QStringLiteral("Die Systemdatei ");
            const QString told = kind + damage->file + QStringLiteral(" ist beschädigt:\r\n") + damage->reason;
            if (!indexOnly || rebuilt) {
                infoBox(QStringLiteral("ACHTUNG!"), told + QStringLiteral("\r\nDas Programm wird verlassen."));
                return false;
            }
            // Any answer but Yes ends the start without a further box, as the user has just read
            // what is wrong.
            if (platform::gui::questionBox(QStringLiteral("ACHTUNG!"), told + QStringLiteral("\r\nSoll der Index jetzt neu aufgebaut werden?"),
                                           platform::gui::MessageButtons::YesNo, platform::gui::MessageIcon::Warning)
                != platform::gui::MessageAnswer::Yes)
                return false;
            DBFPRUEF rebuild(name, true, false);
            rebuilt = true;
        }
    }
    return true;
}

bool userTableHoldsUsers()
{
    // In an empty table GoTop() leaves the position at the end, so EoF() tells it from one with a
    // user. The table is closed again before login() opens a dialog.
    dbUSER users;
    const bool any = users.Used() && users.GoTop() && !users.EoF();
    users.Close();
    return any;
}

} // namespace

APP::APP() = default;

APP::~APP()
{
    // finish() has to run here: once this destructor has ended, the window and slot are gone and a
    // virtual call no longer reaches this class's finishOnce().
    finish();
}

bool APP::prepare()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Later steps take their folders from these settings, so a failed read ends the start before
    // the data folder is looked for.
    if (const platform::Status read = readFolderSettings(); !read) {
        infoBox(QStringLiteral("HINWEIS!"), QString::fromStdString(read.error().message) + QStringLiteral("\r\n")
                                                + QString::fromStdString(settingsFilePath())
                                                + QStringLiteral("\r\nDas Programm wird verlassen."));
        return false;
    }
    MaintenanceRoutines::standard().recoverTakeover();
    if (!CHECKPFAD())
        return false;
    // Every table is looked at before the table check makes missing ones: a damaged one is named.
    if (!db::TableStartCheck::run(db::dataFolder()))
        return false;
    DBFPRUEF check(QStringLiteral("ALLE"), false, false);

    // Starting values for the session: login() replaces USER and RECHTE once it succeeds, and
    // CPFLEGE stays empty unless maintenance is asked for, which finishOnce() then runs.
    SETGLOBAL("LANGTITEL", Value::text("Telv-Zezedazo"));
    SETGLOBAL("CPFLEGE", Value::text(""));
    SETGLOBAL("USER", Value::text(""));
    SETGLOBAL("RECHTE", Value::number(0));

    // A failure only warns at this point; login() asks again after the password dialog and then
    // refuses the user.
    if (!CHECK_RECHTE())
        infoBox(QStringLiteral("Hinweis"), QStringLiteral("Fehlerhafte Benutzerdaten"));
    if (!PUT_SYSDBF_PDF_DEFAULT())
        return false;
    CHECK_UEBERNAME_DATEI();
    if (!login()) {
        infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Vorzeitiges Ende der Anmeldung."));
        return false;
    }

    SETGLOBAL("ANMELDUNG", Value::number(0));
    // Taken after the login but before the main window is made, so a station without a slot never
    // gets to see the window. The member holds the slot until finishOnce().
    m_slot = std::make_unique<StationSlot>();
    // The second line of the box depends on tried(): with 5 it reads "Alle 5 Arbeitsplätze sind
    // belegt.", with 0 it is left out.
    if (!m_slot->taken()) {
        // Every slot held: the user learns that the other workstations are the reason.
        const QString full = m_slot->tried() == 0 ? QString()
                                                  : QStringLiteral("\r\nAlle %1 Arbeitsplätze sind belegt.").arg(m_slot->tried());
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Buchungszahl nicht richtig!") + full);
        return false;
    }

    m_shell = std::make_unique<WINSHELL>();
    MAHNABFRAGE dunningCheck;  // runs only when automatic dunning is switched on
    m_shell->SHELLVOGABEGROESSE();
    m_shell->show();
    return true;
}

bool APP::login()
{
    QString user;
    std::uint32_t rechte = 0;
    // With users on file one of them has to log in; otherwise the first user is entered, and that
    // dialog supplies name and rights itself.
    if (userTableHoldsUsers()) {
        DDLGPW dialog(nullptr);
        dialog.SHOW();
        // An empty name means the dialog was left without a login, so the rights are not checked
        // for it.
        if (dialog.USER().isEmpty() || !CHECK_RECHTE())
            return false;
        user = dialog.USER();
        rechte = dialog.RECHTE();
    } else {
        DDLGUSERERST dialog(nullptr);
        dialog.SHOW();
        if (!dialog.OK())
            return false;
        user = dialog.USER();
        rechte = dialog.RECHTE();
    }
    // Set only after either dialog succeeded; a cancelled login leaves the empty user and rights 0
    // from prepare().
    SETGLOBAL("USER", Value::text(user.toStdString()));
    SETGLOBAL("RECHTE", Value::number(rechte));
    return true;
}

// Prefers the configured folder and falls back to DATEN beside the program folder only when the
// settings table is not in the first. The folder chosen must then also pass the system table check
// and the settings probe.
bool APP::CHECKPFAD()
{
    db::RoutineScope routine("APP:CHECKPFAD");
    std::string candidate = globalText("DBF").toStdString();
    if (!holds(candidate, "sysdbf.DBF")) {
        const std::string fallback = fallbackFolder();
        // Buch_STA.DBF shows whether the fallback is a data folder at all. If it is missing, the
        // box names the places looked at; if it is there but sysdbf.DBF is not, the second box
        // names that one file.
        if (!holds(fallback, "Buch_STA.DBF")) {
            infoBox(QStringLiteral("INFO!"),
                    QStringLiteral("Systemdateien sind nicht vorhanden.\r\n"
                                   "Überprüfen Sie den Datenpfad und Starten Sie das Programm erneut.\r\n")
                        + whereLooked(candidate));
            // Opens the settings file for the user to correct the path; the result is dropped
            // because the start ends either way.
            static_cast<void>(platform::gui::MessageService::current().openWithDesktop(
                QString::fromStdString(settingsFilePath())));
            return false;
        }
        if (!holds(fallback, "sysdbf.DBF")) {
            infoBox(QStringLiteral("HINWEIS!"),
                    QStringLiteral("Die Systemdatei sysdbf.DBF fehlt im Datenverzeichnis.\r\nDas Programm wird verlassen"));
            return false;
        }
        // Reached only when both files were found in the fallback, so a folder without them is
        // never handed on.
        TELV_INI(fallback);
        candidate = fallback;
    }
    return systemTablesSound(QString::fromStdString(candidate)) && SettingsProbe::run();
}

void APP::finishOnce()
{
    // Every table closes with its window and the station slot; the maintenance needs them closed.
    m_shell.reset();
    m_slot.reset();
    // CPFLEGE has to be read before AXITGLOBAL() releases the global values.
    MaintenanceRoutines::standard().run(globalText("CPFLEGE"));
    AXITGLOBAL();
}
