/*
 * Runs the letter-type window on one dbB_TYPE table and adds two commands to those of the base
 * class. Both call SAVEWIN() before they touch the table and both lead to the edit page: one puts
 * the focus into its name field, the other selects the page.
 */
#include "print/dtadlgtype.h"

#include "db/settings/dbb_type.h"
#include "shell/record_writer.h"
#include "util/dlgauswahl.h"
#include "util/filldlg.h"
#include "util/kiv.h"

namespace {

constexpr int kPlaceWidth = 10;  // T_WO

} // namespace

DTADLGTYPE::DTADLGTYPE(QWidget* owner)
    : SmallTableDialog(BR_DTADLGTYPE_VO::spec(), owner, std::make_unique<dbB_TYPE>(),
                       {QStringLiteral("TABTYPEBROWSE"), TABTYPEBROWSE_VO::spec(), TABTYPEBROWSE_VO::columns(), {},
                        platform::gui::MessageIcon::Warning, QStringLiteral("Möchten Sie wirklich > ? < löschen?"),
                        false})
{
    setWindowIcon(Kiv());
    // The order comes first, so that GoTop() lands on the first record of T01.
    table()->SETORDER(QStringLiteral("T01"));
    table()->GoTop();
    addEditPage(QStringLiteral("TABTYPEEDIT1"), QStringLiteral("Bearbeitung"),
                new platform::gui::FormPage(TABTYPEEDIT1_VO::spec(), *this, &table()->server()));
    addCommands<DTADLGTYPE>({{"PSHNEU", &DTADLGTYPE::PSHNEU}, {"PSHWO", &DTADLGTYPE::PSHWO}});
}

void DTADLGTYPE::PSHNEU()
{
    SAVEWIN();
    auto& types = static_cast<dbB_TYPE&>(*table());
    // An empty result means there is no new record, so nothing is committed or unlocked.
    if (types.AppendNewType().isEmpty())
        return;
    types.Commit();
    types.UNlock();
    pages()->page(1)->control<QWidget>(QStringLiteral("T_BESCHR"))->setFocus();
}

void DTADLGTYPE::PSHWO()
{
    SAVEWIN();
    dlgauswahl pick(this);
    pick.sort(true);
    pick.Fuell(FILLDLG().B_WO());
    pick.setWindowTitle(QStringLiteral(" Im Fenster:"));
    pick.Show();
    const QString place = pick.rueck().trimmed();
    // "###" counts as no choice, and at the end of the table there is no record to write to.
    if (!place.isEmpty() && place != QLatin1String("###") && !table()->EoF())
        RecordWriter(*table()).write(QStringLiteral("T_WO"), place.left(kPlaceWidth));
    pages()->select(QStringLiteral("TABTYPEEDIT1"));
}
