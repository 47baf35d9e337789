// Order confirmations, found by invoice number; the template carries the number "000000000" (table BESTAETI).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// The structure leaves typed at false, so the members are plain db::Field: value() yields a
// FieldValue that callers test for nil or convert themselves.
class dbBestaeti_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbBestaeti_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                           const QString& driver = {}, Where at = Where::here());

    // Key of tag A01; its nine characters are filled exactly by the template's number.
    db::Field I_RECHNUM{this, "I_RECHNUM"};
    db::Field I_DATUM{this, "I_DATUM"};
    db::Field I_TITEL{this, "I_TITEL"};
    db::Field I_TEXT{this, "I_TEXT"};
    db::Field I_TEXT2{this, "I_TEXT2"};
    db::Field I_LEER1{this, "I_LEER1"};
};
