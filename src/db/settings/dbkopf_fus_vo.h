// Header and footer texts and print options of the documents, in one record (table KOPF_FUS).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Gives the columns members whose types follow the schema's letters: 'L' is a LogicField, 'C' a
// TextField and 'N' a NumberField, in line with the schema's `typed` setting. Changing a column's
// letter therefore means changing its member here as well.
class dbKopf_Fus_VO : public db::GeneratedTable {
public:
    // Static, because the constructors of this class and of dbKopf_Fus need it before the object's
    // base is built.
    static const db::TableSchema& schema();
    // Explicit, so that a lone file name does not turn into a table by implicit conversion.
    explicit dbKopf_Fus_VO(const QString& file = {}, std::optional<bool> share = {},
                           std::optional<bool> readOnly = {}, const QString& driver = {},
                           Where at = Where::here());

    // Declared in the class's own order; the file holds BK_04 before LK_04.
    db::LogicField K_01{this, "K_01"};
    db::TextField AK_02{this, "AK_02"};
    db::TextField AK_03{this, "AK_03"};
    db::TextField AK_04{this, "AK_04"};
    db::TextField AK_05{this, "AK_05"};
    db::TextField AK_08{this, "AK_08"};
    db::TextField AK_09{this, "AK_09"};
    db::TextField AK_12{this, "AK_12"};
    db::TextField AK_14{this, "AK_14"};
    db::TextField AK_16{this, "AK_16"};
    db::TextField AK_17{this, "AK_17"};
    db::TextField AK_18{this, "AK_18"};
    db::TextField AF_01{this, "AF_01"};
    db::TextField AF_02{this, "AF_02"};
    db::TextField AF_03{this, "AF_03"};
    db::TextField AF_04{this, "AF_04"};
    db::TextField AF_05{this, "AF_05"};
    db::TextField AF_07{this, "AF_07"};
    db::TextField AF_09{this, "AF_09"};
    db::TextField AF_11{this, "AF_11"};
    db::TextField AF_12{this, "AF_12"};
    db::TextField AF_13{this, "AF_13"};
    db::TextField RK_02{this, "RK_02"};
    db::TextField RK_03{this, "RK_03"};
    db::TextField RK_04{this, "RK_04"};
    // Receives the same text as the delivery notes' own options field, so the two are written
    // under one lock in SaveOptions.
    db::TextField RK_05{this, "RK_05"};
    db::TextField RK_08{this, "RK_08"};
    db::TextField RK_09{this, "RK_09"};
    db::TextField RK_12{this, "RK_12"};
    db::TextField RK_14{this, "RK_14"};
    db::TextField RK_16{this, "RK_16"};
    db::TextField RK_17{this, "RK_17"};
    db::TextField RK_18{this, "RK_18"};
    db::TextField RF_01{this, "RF_01"};
    // Written by SaveOptions for dunning letters only: "JA" for the preview, otherwise an empty
    // text. PreviewWanted trims it and looks only at its beginning.
    db::TextField RF_02{this, "RF_02"};
    db::TextField RF_03{this, "RF_03"};
    db::TextField RF_04{this, "RF_04"};
    db::TextField RF_05{this, "RF_05"};
    db::TextField RF_06{this, "RF_06"};
    db::TextField RF_07{this, "RF_07"};
    db::TextField RF_09{this, "RF_09"};
    db::TextField RF_11{this, "RF_11"};
    db::TextField RF_12{this, "RF_12"};
    db::TextField RF_13{this, "RF_13"};
    // Three digits without decimals, so at most 999.
    db::NumberField S_01{this, "S_01"};
    db::NumberField S_02{this, "S_02"};
    db::TextField S_03{this, "S_03"};
    db::TextField S_04{this, "S_04"};
    db::TextField LK_04{this, "LK_04"};
    db::TextField BK_04{this, "BK_04"};
};
