/*
 * Lets the user choose a new place for one folder and moves it there. The constructor fixes which
 * settings section is meant and shows its present path, the folder choice checks the destination
 * and unlocks the move button, and the move then reads both paths back from the form. The button's
 * enabled state is thus the guard: a move can be started only after a destination has passed the
 * check.
 */
#include "admin/ddlgdatenpfadbewegen.h"

#include "admin/folder_move.h"
#include "admin/global_text.h"
#include "admin/help_topic.h"
#include "admin/station_lockout.h"
#include "platform/gui/message_service.h"

#include <QPushButton>

using namespace platform::gui;

// Only "BILDER" selects the pictures; any other kind, "DATEN" included, falls to the "DBF"
// section.
DDLGDATENPFADBEWEGEN::DDLGDATENPFADBEWEGEN(QWidget* owner, const QString& kind)
    : DDLGDATENPFADBEWEGEN_VO(owner)
    , m_section(kind == QLatin1String("BILDER") ? QStringLiteral("BILDER") : QStringLiteral("DBF"))
{
    bindCommands<DDLGDATENPFADBEWEGEN>({{"PSHDATENORDNER", &DDLGDATENPFADBEWEGEN::PSHDATENORDNER},
                                        {"PSHVERSCHIEBEN", &DDLGDATENPFADBEWEGEN::PSHVERSCHIEBEN},
                                        {"PSHHILFE", &DDLGDATENPFADBEWEGEN::PSHHILFE},
                                        {"PSHOK", &DDLGDATENPFADBEWEGEN::PSHOK}});
    setWindowTitle(m_section == QLatin1String("BILDER") ? QStringLiteral("Bilderpfad bewegen") : QStringLiteral("Datenpfad bewegen"));
    SLEQUELLE(globalText(m_section == QLatin1String("BILDER") ? "BILDER" : "DBF"));
    enableMove(false);
}

void DDLGDATENPFADBEWEGEN::enableMove(bool enabled)
{
    control<QPushButton>(QStringLiteral("PSHVERSCHIEBEN"))->setEnabled(enabled);
}

void DDLGDATENPFADBEWEGEN::PSHDATENORDNER()
{
    QString chosen = MessageService::current()
                         .chooseFile({ChooserMode::Folder, QStringLiteral("Verzeichnisse"), SLEZIEL(), {}})
                         .trimmed();
    // A cancelled choice locks the move again, even if an earlier destination is still shown in
    // the field.
    if (chosen.isEmpty()) {
        enableMove(false);
        return;
    }
    // The destination is completed to end in a slash before it is compared and stored, so "/neu"
    // becomes "/neu/".
    if (!chosen.endsWith(QLatin1Char('/')))
        chosen += QLatin1Char('/');
    // Anything but Apart is refused, and the field keeps its former text because it is set only
    // after this test.
    if (FolderMove::placement(SLEQUELLE(), chosen) != FolderMove::Placement::Apart) {
        infoBox(QStringLiteral("Hinweis"), QStringLiteral("Datenquelle und Ziel sind gleich ein Verschieben ist nicht möglich!"));
        enableMove(false);
        return;
    }
    SLEZIEL(chosen);
    enableMove(true);
}

void DDLGDATENPFADBEWEGEN::PSHVERSCHIEBEN()
{
    // A local that lives to the end of the function, so it spans the whole move and the closing
    // message.
    const StationLockout lockout(0);
    if (!lockout.held())
        StationLockout::sayOtherStations();
    else if (FolderMove::run(m_section, SLEQUELLE(), SLEZIEL()))
        infoBox(QStringLiteral("Hinweis"), QStringLiteral("Die Pfadverschiebung verlief erfolgreich  das Programm wird verlassen."));
    else
        infoBox(QStringLiteral("Hinweis"),
                QStringLiteral("Der Kopierversuch ist fehlgeschlagen! Überprüfen Sie evtl. Speicherplatz oder Berechtigungen."));
    // The dialog closes after success, failure and a refused lockout alike; another attempt needs
    // a new dialog.
    accept();
}

void DDLGDATENPFADBEWEGEN::PSHHILFE()
{
    showHelpTopic(this, QStringLiteral("DatenpfadBewegen"));
}

void DDLGDATENPFADBEWEGEN::PSHOK()
{
    accept();
}

void runFolderMove(const QString& kind)
{
    DDLGDATENPFADBEWEGEN dialog(nullptr, kind);
    dialog.SHOW();
}
