// The user table: enciphered name, password and rights of each user who may log in.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

class dbUser_vo : public db::GeneratedTable {
public:
    static const db::TableSchema& schema();
    explicit dbUser_vo(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                       const QString& driver = {}, Where at = Where::here());

    db::Field F1{this, "F1"};
    db::Field F2{this, "F2"};
    db::Field F3{this, "F3"};
    db::Field F4{this, "F4"};
    db::Field F5{this, "F5"};
    db::Field F6{this, "F6"};
    db::Field F7{this, "F7"};
};
