/*
 * Gathers the structures of eight table classes into one list, built on the first call and handed
 * out by reference afterwards.
 */
#include "db/base/table_registry.h"

#include "db/base/dbf_browser_vo.h"
#include "db/base/dbpw_vo.h"
#include "db/base/dbsys_vo.h"
#include "db/base/dbsysdbf_vo.h"
#include "db/base/dbsysevent_vo.h"
#include "db/base/dbtelv_datenbanken_vo.h"
#include "db/base/dbtelv_update_vo.h"
#include "db/base/dbuser_vo.h"

namespace db {

const std::vector<const TableSchema*>& systemTables()
{
    // Only addresses are kept, so each schema() must return an object that lives as long as this
    // list.
    static const std::vector<const TableSchema*> tables{
        &dbSys_VO::schema(),
        &dbSysDBF_VO::schema(),
        &dbPW_VO::schema(),
        &dbSysEvent_VO::schema(),
        &dbUser_vo::schema(),
        &dbTELV_Update_VO::schema(),
        &dbTELV_Datenbanken_VO::schema(),
        &dbF_Browser_VO::schema(),
    };
    return tables;
}

} // namespace db
