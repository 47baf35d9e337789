// The login: name and password checked against the user table; three wrong tries are allowed.
// When the settings file names a user and a password (section UP) and only its owner may read it,
// the dialog tries them by itself first.
#pragma once

#include "admin/ddlgpw_vo.h"

#include <cstdint>

class DDLGPW : public DDLGPW_VO {
    Q_OBJECT
public:
    explicit DDLGPW(QWidget* owner);

    // Shows the dialog modally while nobody has logged in.
    void SHOW();
    // The name as typed at the successful check; empty when nobody logged in.
    const QString& USER() const { return m_user; }
    std::uint32_t RECHTE() const { return m_rechte; }

    void PSHOK();
    void PSHABBRUCH();

protected:
    // Escape counts as a press of OK; Enter in the name moves on to the password.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void tryAutomaticLogin();
    void enableOk();

    QString m_user;
    std::uint32_t m_rechte = 0;
    unsigned m_tries = 0;
};
