// The notebook export: the master data chosen by the check boxes (or all of it after "Alle
// markieren:") copied from the data folder into the exchange folder for the notebook (MasterExport).
// The dialog closes after every run.
#pragma once

#include "exchange/dlgexport_vo.h"
#include "exchange/master_export.h"

class DLGEXPORT : public DLGEXPORT_VO {
    Q_OBJECT
public:
    explicit DLGEXPORT(QWidget* owner);

    void PSHENDE();
    void PSHKOPIERE();
    void PSHALLE();
    void PSHHILFE();
    // Whether the export may run; says why not. `mode` is not looked at.
    bool EXIM_CHECKOPEN(const QString& mode);

    const QString& dataFolder() const { return m_dataFolder; }
    const QString& exchangeFolder() const { return m_exchangeFolder; }
    bool allChosen() const { return m_alle; }

private:
    // Takes the folders from the form and runs the export check.
    MasterExport::Check check();
    // The groups to copy, in the order of the copy run.
    std::vector<bool> chosen() const;

    QString m_dataFolder;
    QString m_exchangeFolder;
    bool m_alle = false;
};
