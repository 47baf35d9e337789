/*
 * Returns five of the structures that masterTables() also lists, in a vector built anew for each
 * call.
 */
#include "db/master/master_tables2.h"

#include "db/master/dbar_id_sn_vo.h"
#include "db/master/dbbestand_vo.h"
#include "db/master/dbdatanorm_vo.h"
#include "db/master/dbfeier_vo.h"
#include "db/master/dbmwst_vo.h"

namespace db {

std::vector<const TableSchema*> masterTables2()
{
    return {&dbMWST_VO::schema(), &dbBestand_VO::schema(), &dbAR_ID_SN_VO::schema(),
            &dbFeier_VO::schema(), &dbDatanorm_VO::schema()};
}

} // namespace db
