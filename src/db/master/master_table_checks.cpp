/*
 * Registers seven master tables for checking by pairing a check name with the structure from the
 * table's own class. A new column or tag therefore reaches the check through schema(), without a
 * change here.
 */
#include "db/master/master_table_checks.h"

#include "db/base/dbfpruef.h"
#include "db/master/dbanrede_vo.h"
#include "db/master/dbar_id_sn_vo.h"
#include "db/master/dbbestand_vo.h"
#include "db/master/dbeinheit_vo.h"
#include "db/master/dbkunden_vo.h"
#include "db/master/dbmiet_art_vo.h"
#include "db/master/dbmwst_vo.h"

namespace db {

void registerMasterTableChecks(CheckRegistry& registry)
{
    // Holds addresses only; the array itself ends with this call, while the structures stay.
    const std::pair<const char*, const TableSchema*> tables[] = {
        {"KUNDEN", &dbkunden_vo::schema()},      {"MIET_ART", &dbMiet_Art_VO::schema()},
        {"ANREDE", &dbAnrede_VO::schema()},      {"EINHEIT", &dbEinheit_VO::schema()},
        {"MWST", &dbMWST_VO::schema()},          {"BESTAND", &dbBestand_VO::schema()},
        {"AR_ID_SN", &dbAR_ID_SN_VO::schema()},
    };
    for (const auto& table : tables)
        registry.addTable(QString::fromLatin1(table.first), *table.second);
}

} // namespace db
