// Base of the small dialogs around a user name and passwords: every edit holds at most the 10
// characters a user record keeps, password edits hide what is typed, OK is enabled only while every
// edit holds text, and Enter presses OK.
#pragma once

#include "platform/gui/dialog_window.h"

// The stored form of a new password; empty, after saying so, when it could not be made.
QString hashForStoring(const QString& password);

class UserEntryDialog : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    void SHOW() { runModal(); }
    virtual void PSHOK() = 0;
    void PSHABBRUCH() { reject(); }

protected:
    // `escapeRunsOk`: Escape counts as a press of OK instead of ending the dialog.
    UserEntryDialog(const platform::gui::FormSpec& spec, QWidget* owner, bool escapeRunsOk);

    // False, after saying so, when the password is nothing but blanks: such a password would let
    // anyone in who presses Escape in the login.
    static bool passwordGiven(const QString& password, const QString& title);

    QString text(const char* edit) const;
    void setText(const char* edit, const QString& value);
    void focus(const char* edit);

    void keyPressEvent(QKeyEvent* event) override;

private:
    void enableOk();

    QStringList m_edits;
    bool m_escapeRunsOk;
};
