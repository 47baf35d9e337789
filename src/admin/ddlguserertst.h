// The first user: on a user table without users the person starting the program names the first
// user, who gets all rights and is logged in.
#pragma once

#include "admin/ddlguserertst_vo.h"

#include <cstdint>

class DDLGUSERERST : public DDLGUSERERTST_VO {
    Q_OBJECT
public:
    explicit DDLGUSERERST(QWidget* owner);

    void SHOW();
    const QString& USER() const { return m_user; }
    std::uint32_t RECHTE() const { return m_rechte; }
    bool OK() const { return m_ok; }

    void PSHOK();
    void PSHABBRUCH();
    // "PASSENDER_DATENSATZ", "DATEN_PASSEN_NICHT" (after saying so when `tell`), "GEFUNDEN" or
    // "NICHT_GEFUNDEN".
    QString SCHONDA(bool tell);

protected:
    // Escape counts as a press of OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enableOk();
    bool appendFirstUser();

    bool m_ok = false;
    std::uint32_t m_rechte = 0;
    QString m_user;
};
