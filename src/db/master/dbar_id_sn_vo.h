// Serial numbers of invoiced articles, tied to an invoice position by its ident (table AR_ID_SN).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds one member to each column of the schema by name. The base is constructed before the
// members, so each field receives a pointer to an object whose table part already exists.
class dbAR_ID_SN_VO : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbAR_ID_SN_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                           const QString& driver = {}, Where at = Where::here());

    db::Field A_ID{this, "A_ID"};
    // Holds the numeric article id; the article number as text goes into A_ART_BEZ.
    db::Field A_ART_NR{this, "A_ART_NR"};
    db::Field A_RECHNR{this, "A_RECHNR"};
    db::Field A_ART_BEZ{this, "A_ART_BEZ"};
    db::Field A_ART_KURZ{this, "A_ART_KURZ"};
    // Set to the current day when a new ident is drawn.
    db::Field A_ANGEL{this, "A_ANGEL"};
    // Not filled when an ident is drawn.
    db::Field A_SERIEN{this, "A_SERIEN"};
    db::Field A_HAENDLER{this, "A_HAENDLER"};
    db::Field A_KUN_NAM{this, "A_KUN_NAM"};
    db::Field A_KUN_NR{this, "A_KUN_NR"};
    db::Field A_STATUS{this, "A_STATUS"};
    db::Field A_ANZAHL{this, "A_ANZAHL"};
    db::Field A_LEER1{this, "A_LEER1"};
    db::Field A_LEER2{this, "A_LEER2"};
    db::Field A_LEER3{this, "A_LEER3"};
    db::Field A_LEER4{this, "A_LEER4"};
    db::Field A_LEER5{this, "A_LEER5"};
};
