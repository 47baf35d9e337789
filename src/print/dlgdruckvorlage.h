// Which document kind a print definition is the template print of: offers in the offer area;
// invoices, delivery notes or confirmations elsewhere; or none. The answer VORLAGEWAHL is
// "ANGEBOT", "RECHNUNG", "LIEFERSCHEIN", "BESTAETIGUNG", "LEER" (none) or empty (cancelled).
// The report manager asks the same.
#pragma once

#include "print/dlgdruckvorlage_vo.h"

#include <QRadioButton>

class DLGDRUCKVORLAGE : public DLGDRUCKVORLAGE_VO {
    Q_OBJECT
public:
    // The definition's description and present template kind, and the area of the definitions
    // listed.
    DLGDRUCKVORLAGE(QWidget* owner, const QString& description, const QString& kind, const QString& area);

    int Show() { return runModal(); }
    const QString& VORLAGEWAHL() const { return m_choice; }

    void PSHOK();
    void PSHABBRUCH();

private:
    QRadioButton* radio(const char* name) const { return control<QRadioButton>(QString::fromLatin1(name)); }

    QString m_choice;
};
