/*
 * Describes the report table, four text columns and one tag, in a structure built at the first
 * call and shared from then on.
 */
#include "db/settings/b_report_schema.h"

namespace db {

const TableSchema& bReportSchema()
{
    static const TableSchema s{
        .table = "B_REPORT",
        .createName = "B_REPORT.dbf",
        .fields = {
            {"R_NAME", 'C', 15},
            {"R_BESCHR", 'C', 25},
            {"R_WO", 'C', 10},
            {"R_GRUPPE", 'C', 15},
        },
        .tags = {
            {.name = "R01", .key = "Upper(_FIELD->R_WO)"},
        },
    };
    return s;
}

} // namespace db
