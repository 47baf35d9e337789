#include "reportmanager/rmapp.h"

#include "admin/global_text.h"
#include "admin/program_folders.h"
#include "db/settings/former_kind_words.h"
#include "platform/gui/message_service.h"
#include "reportmanager/start_folder.h"
#include "shell/telv_ini.h"
#include "util/global_store.h"

#include <QLocale>

using platform::runtime::Value;

namespace reportmanager {

APP::APP() = default;

APP::~APP()
{
    finish();
}

bool APP::prepare()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // A settings file that cannot be read names no folder: the folder beside the program decides.
    static_cast<void>(readFolderSettings());
    const StartFolder start = chooseStartFolder(globalText("DBF").toStdString(), programFolder());
    if (!start.folder) {
        platform::gui::infoBox(QStringLiteral("Pfad: ") + QString::fromStdString(start.fallback),
                               QStringLiteral("Systemdateien sind nicht vorhanden.\r\n"
                                              "Überprüfen Sie den Datenpfad und Starten Sie das Programm erneut."));
        // The desktop's editor, so that the user can correct the folder; it reports a failure itself.
        static_cast<void>(platform::gui::MessageService::current().openWithDesktop(
            QString::fromStdString(settingsFilePath())));
        return false;
    }
    SETGLOBAL("DBF", Value::text(*start.folder));
    // The main program's table check renames the definitions' former words; the manager may come first.
    static_cast<void>(db::renameFormerKindWords(QString::fromStdString(*start.folder)));
    SETGLOBAL("LANGTITEL", Value::text("Telv -  Rechnungsdruck"));
    SETGLOBAL("KURZTITEL", Value::text("T E L V"));
    m_shell = std::make_unique<WINSHELL>();
    m_shell->SHELLVOGABEGROESSE();
    m_shell->show();
    return true;
}

void APP::finishOnce()
{
    m_shell.reset();
    AXITGLOBAL();
}

} // namespace reportmanager
