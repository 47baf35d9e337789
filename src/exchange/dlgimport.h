// The notebook import: the orders of the exchange tables in the exchange folder become orders of
// the office under new order numbers (OrderImport); the folder may be changed for one run.
#pragma once

#include "exchange/dlgimport_vo.h"

class DLGIMPORT : public DLGIMPORT_VO {
    Q_OBJECT
public:
    explicit DLGIMPORT(QWidget* owner);

    void PSHIMPORT();
    void PSHENDE();
    void PSHHILFE();
    // The next order number from the settings record; 0 when the record could not be locked.
    // Reads the home currency into CWAEHRUNG.
    double NEUE_AUFTRAGS_NUMMER();
    const QString& CWAEHRUNG() const { return m_waehrung; }
    const QString& CPFAD() const { return m_pfad; }

private:
    QString m_pfad;
    QString m_waehrung;
};
