/*
 * Hands out one shared list of the schemas of this folder's tables, built on the first call. The
 * table checks recognise special tables by comparing addresses, so an entry must point to the
 * schema object itself, not to a copy.
 */
#include "db/settings/settings_table_registry.h"

#include "db/settings/b_report_schema.h"
#include "db/settings/dbb_type_vo.h"
#include "db/settings/dbb_vorlag_vo.h"
#include "db/settings/dbb_wo_vo.h"
#include "db/settings/dbkopf_fus_vo.h"
#include "db/settings/dbm_frist_vo.h"
#include "db/settings/dbmahnung_vo.h"
#include "db/settings/dbsysdruck_vo.h"

namespace db {

const std::vector<const TableSchema*>& settingsTables()
{
    static const std::vector<const TableSchema*> tables{
        &dbSYSDRUCK_VO::schema(),
        &dbKopf_Fus_VO::schema(),
        &dbmahnung_VO::schema(),
        &dbM_Frist_VO::schema(),
        &dbB_Type_VO::schema(),
        &bReportSchema(),
        &dbB_WO_VO::schema(),
        &dbB_Vorlag_VO::schema(),
    };
    return tables;
}

} // namespace db
