// The customer display: the address of one customer, with the choice of another customer through
// the customer picker (asking first when the caller's document has gone through steps already).
// It writes nothing; the caller reads KUNDENNUMMER and VORNACHNAME. "Abbruch", Escape and the
// close box cancel: KUNDENNUMMER is then empty.
#pragma once

#include "shell/ddlgkundenanzeige_vo.h"

#include <array>

class DDLGKUNDENANZEIGE : public DDLGKUNDENANZEIGE_VO {
    Q_OBJECT
public:
    // `actions`: the steps the caller's document has gone through, each empty or one line.
    DDLGKUNDENANZEIGE(QWidget* owner, const QString& kundennummer, const QString& caption,
                      const std::array<QString, 4>& actions = {});

    const QString& KUNDENNUMMER() const { return m_nummer; }
    // First and last name as shown, each trimmed, joined by a blank; the last name alone without
    // a first name.
    QString VORNACHNAME() const;

    void FUELLEFELDER();
    void PSHOK();
    void PSHABBRUCH();
    void PSHANSCHRIFTAENDERN();
    void reject() override;

private:
    bool changeAccepted() const;

    QString m_nummer;
    std::array<QString, 4> m_actions;
};
