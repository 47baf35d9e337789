/*
 * Gives the user and password dialogs their shared behaviour, driven by the control names in the
 * form specification. Controls whose names start with SLE are collected as edits; those starting
 * with SLEPW also hide their text and take 64 characters instead of 10. Any text change runs
 * enableOk over the collected edits, which sets the state of the PSHOK button. A derived dialog
 * supplies PSHOK() and reaches its edits by control name.
 */
#include "admin/user_entry_dialog.h"

#include "admin/user_records.h"
#include "platform/gui/message_service.h"
#include "util/kiv.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::gui;

QString hashForStoring(const QString& password)
{
    const QString hash = hashPassword(password);
    if (hash.isEmpty())
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Das Kennwort konnte nicht gespeichert werden."));
    return hash;
}

UserEntryDialog::UserEntryDialog(const FormSpec& spec, QWidget* owner, bool escapeRunsOk)
    : ModalDialog(spec, owner)
    , m_escapeRunsOk(escapeRunsOk)
{
    setWindowIcon(Kiv());
    for (const ControlSpec& row : spec.controls) {
        const QString name = QString::fromUtf8(row.name);
        if (!name.startsWith(QLatin1String("SLE")))
            continue;
        m_edits << name;
        auto* edit = control<QLineEdit>(name);
        // The whole password counts (it is hashed); names keep their field's width.
        const bool password = name.startsWith(QLatin1String("SLEPW"));
        edit->setMaxLength(password ? kMaxPasswordLength : kMaxUserNameLength);
        if (password)
            edit->setEchoMode(QLineEdit::Password);
        connect(edit, &QLineEdit::textChanged, this, &UserEntryDialog::enableOk);
    }
    control<QPushButton>(QStringLiteral("PSHOK"))->setDefault(true);
    // Without this the cancel button would become the default while it has the focus, and Enter
    // would cancel instead of pressing OK.
    control<QPushButton>(QStringLiteral("PSHABBRUCH"))->setAutoDefault(false);
    // No textChanged has come yet for edits that start empty, so the first state of OK is set by
    // hand.
    enableOk();
    if (!m_edits.isEmpty())
        control<QLineEdit>(m_edits.first())->setFocus();
}

bool UserEntryDialog::passwordGiven(const QString& password, const QString& title)
{
    // Three blanks enable OK, because enableOk looks at the untrimmed text; this test turns them
    // down.
    if (!password.trimmed().isEmpty())
        return true;
    infoBox(title, QStringLiteral("Das Kennwort darf nicht leer sein."));
    return false;
}

QString UserEntryDialog::text(const char* edit) const
{
    return control<QLineEdit>(QString::fromLatin1(edit))->text();
}

void UserEntryDialog::setText(const char* edit, const QString& value)
{
    control<QLineEdit>(QString::fromLatin1(edit))->setText(value);
}

void UserEntryDialog::focus(const char* edit)
{
    control<QLineEdit>(QString::fromLatin1(edit))->setFocus();
}

void UserEntryDialog::enableOk()
{
    // Starts as true, so a form without SLE edits has OK enabled.
    bool filled = true;
    for (const QString& edit : m_edits)
        filled = filled && !control<QLineEdit>(edit)->text().isEmpty();
    control<QPushButton>(QStringLiteral("PSHOK"))->setEnabled(filled);
}

void UserEntryDialog::keyPressEvent(QKeyEvent* event)
{
    // Returning here keeps Escape from the base class, which would otherwise handle the key as
    // well.
    if (m_escapeRunsOk && event->key() == Qt::Key_Escape) {
        event->accept();
        PSHOK();
        return;
    }
    ModalDialog::keyPressEvent(event);
}
