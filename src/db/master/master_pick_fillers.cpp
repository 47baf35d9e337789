#include "db/master/master_pick_fillers.h"

#include "db/master/dbanrede.h"
#include "db/master/dbeinheit.h"
#include "db/master/dbmwst.h"
#include "util/rate_text.h"
#include "util/table_pick_list.h"

namespace db {

void registerMasterPickFillers(PickFillers& fillers)
{
    fillers.add(PickFillers::List::ANREDE, tablePickFiller<dbAnrede>("A_ANREDE"));
    fillers.add(PickFillers::List::EINHEIT, tablePickFiller<dbEinheit>("E_EINHEIT"));
    // A rate in German form with its percent sign; the choice hands back the same text.
    fillers.add(PickFillers::List::MWST, tablePickFiller<dbMWST>("M_MWST", [](const platform::dataserver::FieldValue& value) {
        return rateText(value.toNumber());
    }));
}

} // namespace db
