// Suppliers' article data in DATANORM layout, searched only (table DATANORM).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds one member to each column of the schema by name. The members are constructed after the
// base, so each receives a pointer to an object whose table part already exists.
class dbDatanorm_VO : public db::GeneratedTable {
public:
    // Static, so that the constructors can call it before the object exists.
    static const db::TableSchema& schema();
    explicit dbDatanorm_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                           const QString& driver = {}, Where at = Where::here());

    db::Field FIRMA{this, "FIRMA"};
    db::Field ID_POS{this, "ID_POS"};
    // Article number; order A02 holds it upper-cased, so a search text must be upper-cased as
    // well.
    db::Field POSITION{this, "POSITION"};
    // Order A09 covers only the first ten characters, upper-cased, so texts that differ later
    // share one key.
    db::Field D_TEXT{this, "D_TEXT"};
    db::Field D_TEXT2{this, "D_TEXT2"};
    db::Field P_ART{this, "P_ART"};
    db::Field NETTO{this, "NETTO"};
    db::Field BRUTTO{this, "BRUTTO"};
    db::Field EINHEIT{this, "EINHEIT"};
    db::Field G_RABATT{this, "G_RABATT"};
    db::Field G_RABATT2{this, "G_RABATT2"};
    db::Field G_HAUPT{this, "G_HAUPT"};
    db::Field G_HAUPT2{this, "G_HAUPT2"};
    // Match code, upper-cased in order A07.
    db::Field MATCH{this, "MATCH"};
    db::Field MATCH2{this, "MATCH2"};
    db::Field KATALOG{this, "KATALOG"};
    db::Field KOSTENART{this, "KOSTENART"};
    db::Field M_DATE{this, "M_DATE"};
    db::Field D_DATE{this, "D_DATE"};
    db::Field D_STATUS{this, "D_STATUS"};
    db::Field DEL{this, "DEL"};
    db::Field L_PREIS{this, "L_PREIS"};
    db::Field L_TEXT{this, "L_TEXT"};
    db::Field L_EINHEIT{this, "L_EINHEIT"};
    db::Field ARTID{this, "ARTID"};
    db::Field FEHLER{this, "FEHLER"};
    db::Field LEER1{this, "LEER1"};
    db::Field LEER2{this, "LEER2"};
};
