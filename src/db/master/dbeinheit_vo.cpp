// The unit table: the unit codes that articles and positions are counted in.
#include "db/master/dbeinheit_vo.h"

// Static, because the constructors call it in their initialiser lists, before the base object
// exists.
const db::TableSchema& dbEinheit_VO::schema()
{
    // The values are positional and must stay in the order in which db::TableSchema declares its
    // members. E01 holds upper-cased codes, so codes differing only in case share one key.
    static const db::TableSchema s{
        "EINHEIT", "Einheit.dbf", "EINHEIT.dbf",
        {
            {"E_EINHEIT", 'C', 5},
            {"E_BESCHR", 'C', 15},
            {"E_VORGABE", 'L', 1},
            {"E_LAENGE", 'N', 3},
            {"E_DEZ", 'N', 1},
            {"E_LEER", 'C', 10},
        },
        {
            {"E01", "Upper(_FIELD->E_EINHEIT)"},
        },
        "EINHEIT", 1, false};
    return s;
}

dbEinheit_VO::dbEinheit_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                           const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbEinheit_VO", file, share, readOnly, driver, at)
{
}
