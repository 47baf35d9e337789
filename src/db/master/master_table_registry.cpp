#include "db/master/master_table_registry.h"

#include "db/master/dbanrede_vo.h"
#include "db/master/dbeinheit_vo.h"
#include "db/master/dbkunden_vo.h"
#include "db/master/dbmiet_art_vo.h"

namespace db {

const std::vector<const TableSchema*>& masterTables()
{
    static const std::vector<const TableSchema*> tables{
        &dbkunden_vo::schema(),
        &dbMiet_Art_VO::schema(),
        &dbAnrede_VO::schema(),
        &dbEinheit_VO::schema(),
    };
    return tables;
}

} // namespace db
