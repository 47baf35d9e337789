// The quick customer entry of the customer picker: asks for the new customer's number at once and
// appends the customer, then shows the master-data page on it for name and address. There is no
// cancel: once a number is given the customer stays, with what the user typed.
#pragma once

#include "customers/dtadlgkun_suche_neu_vo.h"

#include <cstdint>

class DTADLGKUN_SUCHE_NEU : public DTADLGKUN_SUCHE_NEU_VO {
    Q_OBJECT
public:
    // Asks for the number and appends the customer; when the user gives none the dialog has ended
    // before it is shown.
    explicit DTADLGKUN_SUCHE_NEU(QWidget* owner);

    // The record number of the appended customer; 0 when none was appended.
    std::uint32_t NEUESATZNUMMER() const { return m_neuesatznummer; }

    void NEUEINGABE();
    void PSHOK();
    void PSHKNR();
    void PSHANREDE();

private:
    std::uint32_t m_neuesatznummer = 0;
};
