// The password-reset dialog: a new password for the user selected in the user administration,
// entered twice, without the old one. It only returns it.
#pragma once

#include "admin/ddlguserrueck_vo.h"

class DDLGUSERRUECK : public DDLGUSERRUECK_VO {
    Q_OBJECT
public:
    explicit DDLGUSERRUECK(QWidget* owner);

    // The new password as typed (leading blanks kept); empty when the dialog was left with Abbruch.
    const QString& PASSWORT() const { return m_passwort; }

    void PSHOK() override;

private:
    QString m_passwort;
};
