// The turnover overview of a period of invoice dates: on opening the current year, computed at
// once; "Umsatz anzeigen" computes the typed period again. Five buttons show the lists of the
// period (all invoices, unpaid ones, the turnover chart, running dunnings, dunning fees) in a
// preview. Incomplete or invalid dates compute and print nothing, without a message.
#pragma once

#include "invoices/dlgrech_info_vo.h"

class DLGRECH_INFO : public DLGRECH_INFO_VO {
    Q_OBJECT
public:
    explicit DLGRECH_INFO(QWidget* owner);

    void PSHUMSATZ() { RECHNE(); }
    void RECHNE();
    void WAEHRUNG();
    void PSHDRUCK() { printList(QStringLiteral("Ruri_li.RPT")); }
    void PSHDRUCK2() { printList(QStringLiteral("Ruri_li2.RPT")); }
    void PSHDIA() { printList(QStringLiteral("Ruri_DIA.RPT")); }
    void PSHLAUFMAHN() { printList(QStringLiteral("R_Mahn01.RPT")); }
    void PSHMAHNGEB() { printList(QStringLiteral("R_mahn02.RPT")); }
    void PRN_RURI(const QString& reportFile);
    void PSHABBRUCH() { reject(); }

private:
    void printList(const QString& reportFile);
    void showText(const char* field, const QString& text);

    platform::runtime::Date m_von;
    platform::runtime::Date m_bis;
};
