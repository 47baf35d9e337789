#include "db/settings/settings_table_checks.h"

#include "db/base/datafolder.h"
#include "db/base/dbfpruef.h"
#include "db/settings/dbm_frist_vo.h"
#include "db/settings/dbsysdruck_vo.h"
#include "db/settings/former_kind_words.h"
#include "db/settings/settings_table_registry.h"

namespace db {
namespace {

// The dunning levels are only created: their records come with the data folder, and the table has
// no index to rebuild.
void checkDunningLevels(DBFPRUEF& check, bool, bool)
{
    check.CreateMissing(dataFolder(), dbM_Frist_VO::schema());
}

} // namespace

void registerSettingsTableChecks(CheckRegistry& registry)
{
    for (const TableSchema* schema : settingsTables()) {
        if (schema == &dbM_Frist_VO::schema()) {
            registry.add(QString::fromStdString(schema->table), checkDunningLevels, schema);
            continue;
        }
        // Without tags the usual check creates and packs, and has no index to build. The print
        // definitions of an older folder get the current kind words.
        if (schema == &dbSYSDRUCK_VO::schema()) {
            registry.add(
                QString::fromStdString(schema->table),
                [schema](DBFPRUEF& check, bool reindex, bool pack) {
                    check.CheckTable(*schema, reindex, pack);
                    renameFormerKindWords(dataFolder());
                },
                schema);
            continue;
        }
        registry.addTable(QString::fromStdString(schema->table), *schema);
    }
}

} // namespace db
