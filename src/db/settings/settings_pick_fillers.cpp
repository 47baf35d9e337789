/*
 * Registers the filler that supplies the letter places from WO of dbB_WO.
 */
#include "db/settings/settings_pick_fillers.h"

#include "db/settings/dbb_wo.h"
#include "util/table_pick_list.h"

namespace db {

void registerSettingsPickFillers(PickFillers& fillers)
{
    fillers.add(PickFillers::List::B_WO, tablePickFiller<dbB_WO>("WO"));
}

} // namespace db
