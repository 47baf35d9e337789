/*
 * Collects the structures of the nine master tables in one list, so that code working on all of
 * them need not know the table classes.
 */
#include "db/master/master_table_registry.h"

#include "db/master/dbanrede_vo.h"
#include "db/master/dbar_id_sn_vo.h"
#include "db/master/dbbestand_vo.h"
#include "db/master/dbdatanorm_vo.h"
#include "db/master/dbeinheit_vo.h"
#include "db/master/dbfeier_vo.h"
#include "db/master/dbkunden_vo.h"
#include "db/master/dbmiet_art_vo.h"
#include "db/master/dbmwst_vo.h"

namespace db {

const std::vector<const TableSchema*>& masterTables()
{
    // Built once, at the first call; callers share this vector by reference and must not expect a
    // copy of their own.
    static const std::vector<const TableSchema*> tables{
        &dbkunden_vo::schema(),
        &dbMiet_Art_VO::schema(),
        &dbAnrede_VO::schema(),
        &dbEinheit_VO::schema(),
        &dbMWST_VO::schema(),
        &dbBestand_VO::schema(),
        &dbAR_ID_SN_VO::schema(),
        &dbFeier_VO::schema(),
        &dbDatanorm_VO::schema(),
    };
    return tables;
}

} // namespace db
