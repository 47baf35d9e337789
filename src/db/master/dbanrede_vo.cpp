// The salutation table: salutations with the letter salutation that belongs to each.
#include "db/master/dbanrede_vo.h"

// Static, because the constructors call it in their initialiser lists, before the base object
// exists.
const db::TableSchema& dbAnrede_VO::schema()
{
    // The values are positional, so they must stay in the order in which db::TableSchema declares
    // its members. A01 holds upper-cased keys, so a value sought in it must be upper-cased too.
    static const db::TableSchema s{
        "ANREDE", "Anrede.dbf", "Anrede.dbf",
        {
            {"A_ANREDE", 'C', 20},
            {"A_ANBRIEF", 'C', 40},
            {"A_ANSCHL", 'L', 1},
        },
        {
            {"A01", "Upper(_FIELD->A_Anrede)"},
        },
        "ANREDE", 1, false};
    return s;
}

dbAnrede_VO::dbAnrede_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                         const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbAnrede_VO", file, share, readOnly, driver, at)
{
}
