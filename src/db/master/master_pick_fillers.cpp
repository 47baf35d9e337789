#include "db/master/master_pick_fillers.h"

#include "db/master/dbanrede.h"
#include "db/master/dbeinheit.h"
#include "db/master/dbmwst.h"
#include "platform/runtime/number_format.h"
#include "util/table_pick_list.h"

namespace db {

void registerMasterPickFillers(PickFillers& fillers)
{
    fillers.add(PickFillers::List::ANREDE, tablePickFiller<dbAnrede>("A_ANREDE"));
    fillers.add(PickFillers::List::EINHEIT, tablePickFiller<dbEinheit>("E_EINHEIT"));
    // A rate as Str() shows it without a width: right-aligned in the width of the table's field,
    // with its decimals.
    fillers.add(PickFillers::List::MWST, [] {
        dbMWST table;
        const auto rate = table.server().fieldSpec(QStringLiteral("M_MWST"));
        return tablePickList(table, rate.label.name, [&rate](const platform::dataserver::FieldValue& value) {
            return QString::fromStdString(platform::runtime::str(value.toNumber(), rate.length, rate.decimals));
        });
    });
}

} // namespace db
