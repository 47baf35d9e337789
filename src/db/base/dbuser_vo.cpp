// The user table: enciphered name, password and rights of each user who may log in.
#include "db/base/dbuser_vo.h"

const db::TableSchema& dbUser_vo::schema()
{
    static const db::TableSchema s{
        "USER", "USER.dbf", "USER.dbf",
        {
            {"F1", 'C', 10},
            {"F2", 'C', 10},
            {"F3", 'C', 10},
            {"F4", 'L', 1},
            {"F5", 'C', 300},  // reserved for the password hash: nothing else may use it
            {"F6", 'C', 20},
            {"F7", 'C', 30},
        },
        {},
        "", 0, false};
    return s;
}

dbUser_vo::dbUser_vo(const QString& file, std::optional<bool> share, std::optional<bool> readOnly, const QString& driver,
                     Where at)
    : db::GeneratedTable(schema(), "dbUser_vo", file, share, readOnly, driver, at)
{
}
