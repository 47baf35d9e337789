// The settings table: the one settings record that all workstations share.
#include "db/base/dbsysdbf_vo.h"

// Describes the record layout once for the table check and the constructor. In the dBase format an
// N width counts the decimal point and a minus sign: S_N2 with 7 and 2 reaches 9999.99 but only
// -999.99 below zero, and S_N6 with 13 and 6 reaches 999999.999999. The 10 of the M field S_M is
// the width of the memo reference kept in the record, not a limit on its text. A renamed column
// needs the same new name in the class member that refers to it.
const db::TableSchema& dbSysDBF_VO::schema()
{
    // The table check builds S01, but the class lists no index file: the record is read in file order.
    static const db::TableSchema s{
        "SYSDBF", "SYSdbf.DBF", "SYSDBF.dbf",
        {
            {"S_STR1", 'C', 9},
            {"S_STR5", 'C', 40},
            {"S_STR6", 'C', 5},
            {"S_STR7", 'C', 5},
            {"S_STR8", 'C', 3},
            {"S_STR9", 'C', 3},
            {"S_STR0", 'C', 3},
            {"S_N1", 'N', 3},
            {"S_N2", 'N', 7, 2},
            {"S_N3", 'N', 9, 3},
            {"S_N4", 'N', 9, 2},
            {"S_N5", 'N', 12, 2},
            {"S_N6", 'N', 13, 6},
            {"S_N7", 'N', 13, 6},
            {"S_N8", 'N', 13, 6},
            {"S_N9", 'N', 13, 6},
            {"S_N0", 'N', 13, 6},
            {"S_N10", 'N', 3},
            {"S_N11", 'N', 2},
            {"S_N12", 'N', 3},
            {"S_N13", 'N', 2},
            {"S_N14", 'N', 3},
            {"S_N15", 'N', 2},
            {"S_L1", 'L', 1},
            {"S_L2", 'L', 1},
            {"S_L3", 'L', 1},
            {"S_D1", 'D', 8},
            {"S_D2", 'D', 8},
            {"S_D3", 'D', 8},
            {"S_D4", 'D', 8},
            {"S_D5", 'D', 8},
            {"S_SLANG1", 'C', 100},
            {"S_SLANG2", 'C', 150},
            {"S_SLANG3", 'C', 200},
            {"S_M", 'M', 10},
            {"S_ART_ID", 'N', 9},
            {"S_LIEFER", 'C', 9},
            {"S_BEST", 'C', 9},
            {"S_LEER10", 'C', 9},
            {"S_P_RAB", 'N', 7, 3},
            {"S_ANREDE", 'C', 40},
            {"S_NAME", 'C', 40},
            {"S_VORNAME", 'C', 40},
            {"S_NAME2", 'C', 40},
            {"S_STRASSE", 'C', 40},
            {"S_ORT", 'C', 40},
            {"S_PLZ", 'C', 10},
            {"S_EMAIL", 'C', 50},
            {"S_TELE", 'C', 40},
            {"S_FAX", 'C', 40},
            {"S_MOBIL", 'C', 40},
            {"S_LAND", 'C', 3},
            {"S_PDFAPFAD", 'C', 200},
            {"S_PDFANAM", 'C', 200},
            {"S_PDFARUF", 'L', 1},
            {"S_PDFRPFAD", 'C', 200},
            {"S_PDFRNAM", 'C', 200},
            {"S_PDFRRUF", 'L', 1},
            {"S_PDFBPFAD", 'C', 200},
            {"S_PDFBNAM", 'C', 200},
            {"S_PDFBRUF", 'L', 1},
            {"S_PDFLPFAD", 'C', 200},
            {"S_PDFLNAM", 'C', 200},
            {"S_PDFLRUF", 'L', 1},
            {"S_ANSCHR", 'C', 500},
        },
        {
            {"S01", "_FIELD->S_L3"},
        },
        "", 0, true};
    // The static is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return s;
}

// Passes the caller's place on in `at`; left out, the base would fall back on whatever it takes by
// default. The quoted class name is plain text and does not follow a renaming of the class.
dbSysDBF_VO::dbSysDBF_VO(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                         const QString& driver, Where at)
    : db::GeneratedTable(schema(), "dbSysDBF_VO", file, share, readOnly, driver, at)
{
}
