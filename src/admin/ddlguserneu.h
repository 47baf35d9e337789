// The new-user dialog: the name and password of a new user for the user administration's list. It
// only returns them; the administration puts them into its list.
#pragma once

#include "admin/ddlguserneu_vo.h"

class UserList;

class DDLGUSERNEU : public DDLGUSERNEU_VO {
    Q_OBJECT
public:
    DDLGUSERNEU(QWidget* owner, const UserList& users);

    // True when the list holds a user of the entered name.
    bool USER_DA() const;
    // The entered name, trimmed and filled to 10 characters, and the password, trimmed; empty unless
    // OK succeeded. The password is only ever stored as its hash.
    const QString& USER() const { return m_user; }
    const QString& PASSWORT() const { return m_passwort; }

    void PSHOK() override;

private:
    void finish();

    const UserList& m_users;
    QString m_user;
    QString m_passwort;
};
