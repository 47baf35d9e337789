/*
 * Builds the VAT-rates dialog by handing SmallTableDialog the form, a new dbMWST table and the
 * description of its single list page.
 */
#include "articles/dtadlgmwst.h"

#include "db/master/dbmwst.h"
#include "util/kiv.h"

DTADLGMWST::DTADLGMWST(QWidget* owner)
    : SmallTableDialog(DTADLGMWST_VO::spec(), owner, std::make_unique<dbMWST>(),
                       {QStringLiteral("TABMWSTBROW"), TABMWSTBROW_VO::spec(), TABMWSTBROW_VO::columns(),
                        QStringLiteral("MwSt bearbeiten"), platform::gui::MessageIcon::Stop})
{
    setWindowIcon(Kiv());
}
