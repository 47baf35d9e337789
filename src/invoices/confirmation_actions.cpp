/*
 * Finds, creates and shows the confirmation that belongs to the current invoice. The invoice
 * number, turned into a key, is looked up in a confirmation table opened for each call and closed
 * again before the call ends. CHECK_BESTAETIGUNG puts the date found into the edit page,
 * PSHBESTAETIGUNG runs it again after the editor, and printable() judges by that shown date alone.
 */
#include "invoices/confirmation_actions.h"

#include "db/documents/dbbestaeti.h"
#include "db/documents/keylookup.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/form_page.h"
#include "platform/gui/message_service.h"
#include "shell/dtadlgbestaetigung.h"

using platform::dataserver::FieldValue;
using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::runtime::Date;

namespace {

const QString kByNumber = QStringLiteral("A01");

} // namespace

ConfirmationActions::ConfirmationActions(QWidget& window, DBGRUNDSERVER& invoices, platform::gui::FormPage& editPage)
    : m_window(window), m_invoices(invoices), m_page(editPage)
{
}

QString ConfirmationActions::rechnum() const
{
    return m_invoices.EoF() ? QString() : m_invoices.FIELDGET("I_RECHNUM").toText();
}

bool ConfirmationActions::CHECK_BESTAETIGUNG()
{
    // The field gets the empty date first, so that an invoice without a confirmation does not keep
    // showing the date of the one before.
    auto* shown = m_page.control<FieldEdit>(QStringLiteral("SLEBESTAETIGSDATUM"));
    shown->setText(QString::fromStdString(Date().toGerman()));
    const QString key = db::numberKey(rechnum());
    if (key.isEmpty())
        return false;
    dbBestaeti confirmations;
    confirmations.SuspendNotification();
    const bool found = confirmations.SETORDER(kByNumber) && confirmations.SEEK(FieldValue(key));
    // The date must be read while the table is still open.
    if (found)
        shown->setText(QString::fromStdString(confirmations.I_DATUM.value().toDate().toGerman()));
    confirmations.ResetNotification();
    confirmations.Close();
    return found;
}

void ConfirmationActions::PSHBESTAETIGUNG()
{
    const QString nummer = rechnum();
    const QString key = db::numberKey(nummer);
    if (key.isEmpty())
        return;
    // 0 means no confirmation to edit. The record number outlives the block, so the table is
    // closed before the editor opens.
    std::uint32_t recno = 0;
    {
        dbBestaeti confirmations;
        confirmations.SuspendNotification();
        // An existing confirmation skips the question, and the file lock is tried only after a
        // Yes. A No or a refused lock leaves recno at 0, and the editor stays shut.
        if (confirmations.SETORDER(kByNumber) && confirmations.SEEK(FieldValue(key)))
            recno = confirmations.RECNO();
        else if (platform::gui::questionBox(QStringLiteral("Bestätigung!"),
                                            QStringLiteral("Möchten Sie jetzt die Bestätigung erzeugen?"),
                                            MessageButtons::YesNo, MessageIcon::Warning)
                     == MessageAnswer::Yes
                 && confirmations.FLOCK()) {
            // Under the file lock: another station may have made it while the question was open.
            if (confirmations.SEEK(FieldValue(key)) || confirmations.appendConfirmation(nummer, Date::today()))
                recno = confirmations.RECNO();
            confirmations.UNlock();
        }
        confirmations.ResetNotification();
        confirmations.Close();
    }
    if (recno == 0)
        return;
    DTADLGBESTAETIGUNG editor(&m_window, nummer, recno);
    editor.Show();
    // The date may have changed in the editor, so the page is filled again.
    CHECK_BESTAETIGUNG();
}

bool ConfirmationActions::printable()
{
    // Reads the page, not the table, so CHECK_BESTAETIGUNG must have run for the current invoice
    // before.
    const QString shown = m_page.control<FieldEdit>(QStringLiteral("SLEBESTAETIGSDATUM"))->text();
    if (!Date::fromGerman(shown.trimmed().toStdString()).isEmpty())
        return true;
    platform::gui::infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Die Bestätigung muss noch angelegt werden."));
    return false;
}
