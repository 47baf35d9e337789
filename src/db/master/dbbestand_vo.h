// Stock of the articles: one record per article id (table BESTAND).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds one member to each column of the schema by name; the members are constructed after the
// base they point to.
class dbBestand_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbBestand_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                          const QString& driver = {}, Where at = Where::here());

    db::Field B_ART_ID{this, "B_ART_ID"};
    db::Field B_ART_NR{this, "B_ART_NR"};
    db::Field B_LA_ORT{this, "B_LA_ORT"};
    db::Field B_LA_NR{this, "B_LA_NR"};
    db::Field B_LA_INFO{this, "B_LA_INFO"};
    // Total received; at 0 or below, no stock is kept and nothing is booked.
    db::Field B_LA_GRUND{this, "B_LA_GRUND"};
    // Total sold, which grows with each booking of a positive quantity.
    db::Field B_LA_IST{this, "B_LA_IST"};
    // A booking that leaves less than this reports BelowMinimum.
    db::Field B_LA_MIN{this, "B_LA_MIN"};
    db::Field B_LEER1{this, "B_LEER1"};
    db::Field B_LEER2{this, "B_LEER2"};
    db::Field B_LEER3{this, "B_LEER3"};
    db::Field B_LEER4{this, "B_LEER4"};
    db::Field B_LEER5{this, "B_LEER5"};
};
