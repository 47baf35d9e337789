// Order positions: the position lines of rental orders and offers (table AUFT_ART).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Gives each column of schema() a member of the same name. The member's type follows the column's
// type letter: C and M are text, N number, L logic, D date. A column that is renamed or changes
// its type has to be changed in both places, because the name is passed as plain text.
class dbAuft_Art_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbAuft_Art_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                           const QString& driver = {}, Where at = Where::here());

    db::TextField A_AUFTRAG{this, "A_AUFTRAG"};
    db::NumberField A_POSITION{this, "A_POSITION"};
    db::LogicField A_SONDER{this, "A_SONDER"};
    // Eight places with two decimals include the point, so 99999.99 is the largest value that
    // fits.
    db::NumberField A_ANZAHL{this, "A_ANZAHL"};
    db::DateField A_ERLEDIGT{this, "A_ERLEDIGT"};
    db::TextField A_ART_NR{this, "A_ART_NR"};
    db::TextField A_KURZTEXT{this, "A_KURZTEXT"};
    db::TextField A_TEXT{this, "A_TEXT"};
    db::TextField A_EINHEIT{this, "A_EINHEIT"};
    db::NumberField A_PREIS{this, "A_PREIS"};
    db::NumberField A_MWST{this, "A_MWST"};
    db::TextField A_INFO1{this, "A_INFO1"};
    db::TextField A_INFO2{this, "A_INFO2"};
    db::NumberField A_BESTAND{this, "A_BESTAND"};
    db::NumberField A_MIN_BEST{this, "A_MIN_BEST"};
    // Wider than A_BESTAND and A_MIN_BEST, which end at 9999.99, so a value from here may not fit
    // there.
    db::NumberField A_AKT_BEST{this, "A_AKT_BEST"};
    db::DateField A_LASTDATE{this, "A_LASTDATE"};
    db::TextField A_LANGTEXT{this, "A_LANGTEXT"};
    db::TextField A_LEER1{this, "A_LEER1"};
    db::LogicField A_LEER2{this, "A_LEER2"};
    db::DateField A_LEER3{this, "A_LEER3"};
    db::NumberField A_LEER4{this, "A_LEER4"};
    db::NumberField A_ART_ID{this, "A_ART_ID"};
    db::NumberField A_RABATT{this, "A_RABATT"};
    db::NumberField A_RAB_SUM{this, "A_RAB_SUM"};
    db::NumberField A_EURO{this, "A_EURO"};
    db::LogicField A_SON_POS{this, "A_SON_POS"};
    db::TextField A_SON_IN{this, "A_SON_IN"};
    db::TextField A_BILDER{this, "A_BILDER"};
};
