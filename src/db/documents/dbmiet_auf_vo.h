// Rental orders and offers: one order head per record (table MIET_AUF).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds columns of the order table to typed members, so callers read and write a column through an
// object, not a name and a cast. Each member is built with a pointer to this table and the
// column's name. C++ builds the base class first and the members afterwards in the order listed,
// so the table part exists before the first column is bound. The structure behind the names comes
// from schema(), which needs no open table.
class dbMiet_Auf_VO : public db::GeneratedTable {
public:
    // Static, because the table checks and documentTables() ask for the structure without opening
    // the file.
    static const db::TableSchema& schema();
    // An unset share or readOnly is not the same as false: the optional carries "not stated" on to
    // the base. The constructor is explicit, so a plain file name does not turn into a table by
    // itself.
    explicit dbMiet_Auf_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                           const QString& driver = {}, Where at = Where::here());

    // The quoted name is what ties a member to its column. Renaming the member alone changes
    // nothing in the table; the string has to stay equal to the name in the structure.
    db::TextField A_STATUS{this, "A_STATUS"};
    db::LogicField A_SAMMEL{this, "A_SAMMEL"};
    db::TextField A_AUFTRAG{this, "A_AUFTRAG"};
    db::TextField A_KUN_NR{this, "A_KUN_NR"};
    db::TextField A_KUN_MODI{this, "A_KUN_MODI"};
    db::TextField A_KUNNAME{this, "A_KUNNAME"};
    db::TextField A_VORNAME{this, "A_VORNAME"};
    db::TextField A_KUNINFO{this, "A_KUNINFO"};
    db::TextField A_ART_NR{this, "A_ART_NR"};
    db::TextField A_KURZTEXT{this, "A_KURZTEXT"};
    db::NumberField A_PREIS{this, "A_PREIS"};
    db::NumberField A_MWST{this, "A_MWST"};
    db::TextField A_BESTELLT{this, "A_BESTELLT"};
    db::TextField A_ANSPRECH{this, "A_ANSPRECH"};
    db::TextField A_TELEFON{this, "A_TELEFON"};
    db::TextField A_FAXE{this, "A_FAXE"};
    db::TextField A_INTERNET{this, "A_INTERNET"};
    db::TextField A_RECHMODI{this, "A_RECHMODI"};
    db::NumberField A_ART_ANZ{this, "A_ART_ANZ"};
    db::DateField A_STILLEG{this, "A_STILLEG"};
    db::DateField A_LASTBUCH{this, "A_LASTBUCH"};
    db::DateField A_BEGINN{this, "A_BEGINN"};
    db::NumberField A_ANGEZ{this, "A_ANGEZ"};
    db::DateField A_ANGE_DAT{this, "A_ANGE_DAT"};
    db::DateField A_RURI_VON{this, "A_RURI_VON"};
    db::DateField A_RURI_BIS{this, "A_RURI_BIS"};
    db::NumberField A_WOCH_VON{this, "A_WOCH_VON"};
    db::NumberField A_WOCH_BIS{this, "A_WOCH_BIS"};
    db::DateField A_STIL_VON{this, "A_STIL_VON"};
    db::DateField A_STIL_BIS{this, "A_STIL_BIS"};
    db::NumberField A_W_ST_VON{this, "A_W_ST_VON"};
    db::NumberField A_W_ST_BIS{this, "A_W_ST_BIS"};
    // These three are texts, although they share the prefix A_S5_ with the number A_S5_MWST
    // further down.
    db::TextField A_S5_STR{this, "A_S5_STR"};
    db::TextField A_S5_ECKE{this, "A_S5_ECKE"};
    db::TextField A_S5_ORT{this, "A_S5_ORT"};
    // The type of an A_LEER column can't be told from its name: 1 is a text, 2 a logic value, 3 a
    // date, 4 a number. The numbering also jumps from 8 to 10.
    db::TextField A_LEER1{this, "A_LEER1"};
    db::LogicField A_LEER2{this, "A_LEER2"};
    db::DateField A_LEER3{this, "A_LEER3"};
    db::NumberField A_LEER4{this, "A_LEER4"};
    db::TextField A_LEER5{this, "A_LEER5"};
    db::TextField A_LEER6{this, "A_LEER6"};
    db::TextField A_LEER7{this, "A_LEER7"};
    db::TextField A_LEER8{this, "A_LEER8"};
    db::NumberField A_BRU_ANGE{this, "A_BRU_ANGE"};
    db::NumberField A_NET_ANGE{this, "A_NET_ANGE"};
    db::NumberField A_BRU_EURO{this, "A_BRU_EURO"};
    // Start of three runs of five numbers that use the digits 1 to 5: A_1_MWST, A_S1_MWST and
    // A_1_NETTO open them. The invoice register has the same runs with the prefix I_, so a sixth
    // slot would concern both tables.
    db::NumberField A_1_MWST{this, "A_1_MWST"};
    db::NumberField A_2_MWST{this, "A_2_MWST"};
    db::NumberField A_3_MWST{this, "A_3_MWST"};
    db::NumberField A_4_MWST{this, "A_4_MWST"};
    db::NumberField A_5_MWST{this, "A_5_MWST"};
    db::NumberField A_S1_MWST{this, "A_S1_MWST"};
    db::NumberField A_S2_MWST{this, "A_S2_MWST"};
    db::NumberField A_S3_MWST{this, "A_S3_MWST"};
    db::NumberField A_S4_MWST{this, "A_S4_MWST"};
    db::NumberField A_S5_MWST{this, "A_S5_MWST"};
    db::NumberField A_1_NETTO{this, "A_1_NETTO"};
    db::NumberField A_2_NETTO{this, "A_2_NETTO"};
    db::NumberField A_3_NETTO{this, "A_3_NETTO"};
    db::NumberField A_4_NETTO{this, "A_4_NETTO"};
    db::NumberField A_5_NETTO{this, "A_5_NETTO"};
    db::TextField A_LIEF_NR{this, "A_LIEF_NR"};
    db::TextField A_BEST_NR{this, "A_BEST_NR"};
    db::NumberField A_RABATT{this, "A_RABATT"};
    db::NumberField A_RAB_SUM{this, "A_RAB_SUM"};
    db::NumberField A_VERSAND{this, "A_VERSAND"};
    db::NumberField A_GUTSCHR{this, "A_GUTSCHR"};
    db::TextField A_LEER10{this, "A_LEER10"};
    db::TextField A_LEER11{this, "A_LEER11"};
    db::DateField A_LEER12{this, "A_LEER12"};
};
