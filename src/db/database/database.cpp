#include "db/database/database.h"

#include "db/base/system_table_checks.h"
#include "db/documents/document_pick_fillers.h"
#include "db/documents/document_table_checks.h"
#include "db/master/master_pick_fillers.h"
#include "db/master/master_table_checks.h"
#include "db/settings/settings_pick_fillers.h"
#include "db/settings/settings_table_checks.h"

namespace db {

void registerTableChecks(CheckRegistry& registry)
{
    registerSystemTableChecks(registry);
    registerMasterTableChecks(registry);
    registerDocumentTableChecks(registry);
    registerSettingsTableChecks(registry);
}

void registerPickFillers(PickFillers& fillers)
{
    registerMasterPickFillers(fillers);
    registerDocumentPickFillers(fillers);
    registerSettingsPickFillers(fillers);
}

} // namespace db
