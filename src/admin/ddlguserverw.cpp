/*
 * Runs the user administration on a list, m_users, that the grid shows and the buttons change.
 * CELLSELECT keeps the rights box in step with the current row; a click on the box goes through
 * checkBoxClicked and RECHTEZUWEISUNG back into the list. PSHOK has the list written and passes
 * changed own rights on to the program, while PSHABBRUCH leaves without writing. Both the
 * logged-in user's row and the last administrator are barred from deletion and from losing the
 * right.
 */
#include "admin/ddlguserverw.h"

#include "admin/ddlguserneu.h"
#include "admin/ddlguserrueck.h"
#include "admin/global_text.h"
#include "admin/help_topic.h"
#include "admin/user_entry_dialog.h"
#include "platform/gui/gridbrowser.h"
#include "platform/gui/message_service.h"
#include "util/bit_sets.h"
#include "util/global_store.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

using namespace platform::gui;

namespace {

const QString kLastAdministrator =
    QStringLiteral("Der letzte Benutzer mit dem Recht \u201EBenutzerverwaltung bearbeiten\u201C kann nicht entfernt werden.");

} // namespace

DDLGUSERVERW::DDLGUSERVERW(QWidget* owner, std::function<void()> menuUpdate)
    : DDLGUSERVERW_VO(owner)
    , m_menuUpdate(std::move(menuUpdate))
{
    bindCommands<DDLGUSERVERW>({{"PSHOK", &DDLGUSERVERW::PSHOK},
                                {"PSHABBRUCH", &DDLGUSERVERW::PSHABBRUCH},
                                {"PSHNEU", &DDLGUSERVERW::PSHNEU},
                                {"PSHLOESCHEN", &DDLGUSERVERW::PSHLOESCHEN},
                                {"PSHPWRUECK", &DDLGUSERVERW::PSHPWRUECK},
                                {"PSHHILFE", &DDLGUSERVERW::PSHHILFE}});
    // Without this, Enter could press a button through QDialog's auto-default handling.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    setWindowTitle(QStringLiteral("Benutzerverwaltung. Angemeldeter Benutzer: ") + globalText("USER"));
    INITGRID();
    // clicked fires for the user's clicks but not for setChecked, so filling the box from a row
    // does not write rights back.
    connect(control<QCheckBox>(QStringLiteral("CHKRECHTBENUTZERVERWALTUNG")), &QCheckBox::clicked, this,
            &DDLGUSERVERW::checkBoxClicked);
    CELLSELECT();
}

void DDLGUSERVERW::INITGRID()
{
    auto* grid = control<GridBrowser>(QStringLiteral("GRIDBROWSER"));
    grid->use(&m_users.server());
    const int column = grid->openColumn(QStringLiteral("F1"));
    grid->setColumnCaption(column, QStringLiteral("Benutzer"));
    grid->setColumnWidthPixels(column, 95);
    m_users.read(globalText("USER"));
    grid->addColorCondition([this](int row) { return m_users.isOwnRowAt(row); }, QColor(Qt::red));
    grid->refresh();
    // Connected only after the reading and the refresh; the constructor therefore calls CELLSELECT
    // once itself for the first display.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &DDLGUSERVERW::CELLSELECT);
}

void DDLGUSERVERW::CELLSELECT()
{
    auto* box = control<QCheckBox>(QStringLiteral("CHKRECHTBENUTZERVERWALTUNG"));
    if (!m_users.onRow()) {
        SETZE_CHECKBOX(0);
        box->setEnabled(false);
        return;
    }
    SETZE_CHECKBOX(m_users.rechte());
    // Locked on the logged-in user's own row, so that one cannot take away one's own right.
    box->setEnabled(!m_users.isOwnRow());
}

void DDLGUSERVERW::SETZE_CHECKBOX(std::uint32_t rechte)
{
    CHKRECHTBENUTZERVERWALTUNG(FT_ISBIT(rechte, 0));
}

void DDLGUSERVERW::checkBoxClicked()
{
    if (!m_users.onRow())
        return;
    // Read before markChanged(), which puts the box back to the stored right. Example: ticking the
    // box for a user without bit 0 gives ticked = true, the box falls back to unticked, the stored
    // bit is false and differs, so the box is ticked again and the right assigned.
    const bool ticked = CHKRECHTBENUTZERVERWALTUNG();
    m_users.markChanged();  // the grid re-reads the row, and the box with it
    if (ticked == FT_ISBIT(m_users.rechte(), 0))
        return;
    CHKRECHTBENUTZERVERWALTUNG(ticked);
    RECHTEZUWEISUNG();
}

void DDLGUSERVERW::RECHTEZUWEISUNG()
{
    if (!m_users.onRow())
        return;
    const std::uint32_t rechte = m_users.rechte();
    if (m_users.isOwnRow()) {
        SETZE_CHECKBOX(rechte);
        return;
    }
    if (!CHKRECHTBENUTZERVERWALTUNG() && m_users.lastAdministrator()) {
        infoBox(QStringLiteral("Hinweis!"), kLastAdministrator);
        SETZE_CHECKBOX(rechte);
        return;
    }
    // Only bit 0 changes; the user's other rights are kept.
    m_users.setRechte(CHKRECHTBENUTZERVERWALTUNG() ? FT_SETBIT(rechte, 0) : FT_CLRBIT(rechte, 0));
}

void DDLGUSERVERW::PSHNEU()
{
    DDLGUSERNEU dialog(this, m_users);
    dialog.SHOW();
    if (dialog.USER().isEmpty() || dialog.PASSWORT().isEmpty())
        return;
    // The list takes the hash, not the password; an empty hash adds nobody.
    const QString hash = hashForStoring(dialog.PASSWORT());
    if (hash.isEmpty())
        return;
    m_users.add(dialog.USER(), hash);
    CELLSELECT();
}

void DDLGUSERVERW::PSHLOESCHEN()
{
    if (!m_users.onRow())
        return;
    if (m_users.isOwnRow()) {
        infoBox(QStringLiteral("Hinweis!"), QStringLiteral("Sie können sich nicht selber löschen."));
        return;
    }
    // Checked before the question, so a deletion that would be refused is not offered for
    // confirmation.
    if (m_users.lastAdministrator()) {
        infoBox(QStringLiteral("Hinweis!"), kLastAdministrator);
        return;
    }
    if (questionBox(QStringLiteral("L Ö S C H E N !"),
                    QStringLiteral("Möchten Sie wirklich > ") + m_users.name() + QStringLiteral(" < löschen?"),
                    MessageButtons::YesNo, MessageIcon::Warning) != MessageAnswer::Yes)
        return;
    m_users.remove();
    CELLSELECT();
}

void DDLGUSERVERW::PSHPWRUECK()
{
    if (!m_users.onRow())
        return;
    DDLGUSERRUECK dialog(this);
    dialog.SHOW();
    // Empty after Abbruch, in which case the old hash stays.
    if (dialog.PASSWORT().isEmpty())
        return;
    const QString hash = hashForStoring(dialog.PASSWORT());
    if (!hash.isEmpty())
        m_users.setPasswordHash(hash);
}

void DDLGUSERVERW::PSHHILFE()
{
    showHelpTopic(this, QStringLiteral("Passwortverwaltung"));
}

void DDLGUSERVERW::PSHABBRUCH()
{
    if (m_users.hasChanges()
        && questionBox(QStringLiteral("Abbruch"), QStringLiteral("Möchten Sie den Benutzerdialog ohne zu speichern verlassen?"),
                       MessageButtons::YesNo, MessageIcon::Warning) != MessageAnswer::Yes)
        return;
    reject();
}

void DDLGUSERVERW::LICHT_AUS()
{
    control<GridBrowser>(QStringLiteral("GRIDBROWSER"))->hide();
    control<QCheckBox>(QStringLiteral("CHKRECHTBENUTZERVERWALTUNG"))->hide();
}

void DDLGUSERVERW::PSHOK()
{
    LICHT_AUS();
    const UserList::Written written = m_users.write();
    if (written.ownRechte) {
        // The global is set before the menu is updated, so the callback finds the new rights
        // there. Calling an empty std::function would throw, hence the test.
        SETGLOBAL("RECHTE", platform::runtime::Value::number(*written.ownRechte));
        if (m_menuUpdate)
            m_menuUpdate();
    }
    // The names in kept go under the message on one line, separated by commas.
    if (!written.kept.isEmpty())
        infoBox(QStringLiteral("Hinweis!"), kLastAdministrator + QStringLiteral("\r\n") + written.kept.join(QStringLiteral(", ")));
    accept();
}

void DDLGUSERVERW::keyPressEvent(QKeyEvent* event)
{
    // Escape saves like OK; passed on, QDialog would turn it into reject(), past the question
    // PSHABBRUCH asks about unsaved changes.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        PSHOK();
        return;
    }
    DDLGUSERVERW_VO::keyPressEvent(event);
}
