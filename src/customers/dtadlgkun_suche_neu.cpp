/*
 * Appends the new customer while the dialog is being constructed, then lets the user complete the
 * record and change its number or salutation.
 */
#include "customers/dtadlgkun_suche_neu.h"

#include "customers/customer_numbers.h"
#include "customers/salutation_pick.h"

DTADLGKUN_SUCHE_NEU::DTADLGKUN_SUCHE_NEU(QWidget* owner)
    : DTADLGKUN_SUCHE_NEU_VO(owner)
{
    addCommands<DTADLGKUN_SUCHE_NEU>({{"PSHOK", &DTADLGKUN_SUCHE_NEU::PSHOK},
                                      {"PSHKNR", &DTADLGKUN_SUCHE_NEU::PSHKNR},
                                      {"PSHANREDE", &DTADLGKUN_SUCHE_NEU::PSHANREDE}});
    setDefaultCommand(QStringLiteral("PSHOK"));
    setWindowTitle(QStringLiteral("Kundenschnelleingabe"));
    setHelpTopic(QStringLiteral("KundenSchnelleintrag"));
    // Comes last because it may already end the dialog through PSHOK.
    NEUEINGABE();
}

void DTADLGKUN_SUCHE_NEU::NEUEINGABE()
{
    m_neuesatznummer = CustomerNumbers::appendNew(kunden(), this);
    if (m_neuesatznummer == 0)
        PSHOK();
}

void DTADLGKUN_SUCHE_NEU::PSHOK()
{
    // Ending without a customer also accepts, so callers must test NEUESATZNUMMER() for 0 instead
    // of the dialog's result.
    accept();
}

void DTADLGKUN_SUCHE_NEU::PSHKNR()
{
    // Writes the typed input to the record before the number changes.
    SAVEWIN();
    CustomerNumbers::change(kunden(), this);
}

void DTADLGKUN_SUCHE_NEU::PSHANREDE()
{
    SAVEWIN();
    pickSalutation(kunden(), this);
    pages()->page(QStringLiteral("TABKUNDEDATEN1"))->setFocus();
}
