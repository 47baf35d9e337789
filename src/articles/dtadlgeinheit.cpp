/*
 * Builds the units dialog by handing SmallTableDialog the form, a new dbEinheit table and the
 * description of its single list page.
 */
#include "articles/dtadlgeinheit.h"

#include "db/master/dbeinheit.h"
#include "util/kiv.h"

DTADLGEINHEIT::DTADLGEINHEIT(QWidget* owner)
    : SmallTableDialog(DTADLGEINHEIT_VO::spec(), owner, std::make_unique<dbEinheit>(),
                       {QStringLiteral("TABEINHEITBROW"), TABEINHEITBROW_VO::spec(), TABEINHEITBROW_VO::columns(),
                        QStringLiteral("Einheit_bearbeiten"), platform::gui::MessageIcon::Warning})
{
    setWindowIcon(Kiv());
}
