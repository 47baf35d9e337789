/*
 * Gives the shared small-table dialog its form, table, grid page and column; only the icon and
 * variable row heights are set here.
 */
#include "invoices/dlgdtarechbem.h"

#include "db/documents/dbzahlbem.h"
#include "util/kiv.h"

DLGDTARECHBEM::DLGDTARECHBEM(QWidget* owner)
    : SmallTableDialog(DTADLGRECHBEM_VO::spec(), owner, std::make_unique<dbZahlBem>(),
                       {QStringLiteral("GRDZAHLBEMERKUNG"), DTADLGRECHBEM_VO::pageSpec(), DTADLGRECHBEM_VO::columns(),
                        QStringLiteral("Zahlungsbemerkung"), platform::gui::MessageIcon::Warning})
{
    setWindowIcon(Kiv());
    grid()->setVariableRowHeights(true);
}
