/*
 * Supplies SmallTableDialog with the form, a new salutation table whose ownership passes to the
 * dialog, and the list page's description.
 */
#include "customers/dlgdtaanrede.h"

#include "db/master/dbanrede.h"
#include "util/kiv.h"

DLGDTAANREDE::DLGDTAANREDE(QWidget* owner)
    : SmallTableDialog(DTAANREDE_VO::spec(), owner, std::make_unique<dbAnrede>(),
                       {QStringLiteral("TABANREDEBROW"), TABANREDEBROW_VO::spec(), TABANREDEBROW_VO::columns(),
                        QStringLiteral("Anrede bearbeiten"), platform::gui::MessageIcon::Warning})
{
    setWindowIcon(Kiv());
}
