// The settings table: the one settings record that all workstations share.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Gives typed access to the columns of the settings record. The member type follows the column
// type in schema(): TextField for C and M, NumberField for N, LogicField for L and DateField for
// D. A column whose type changes there needs another member type here, and the compiler cannot
// notice a mismatch because the link is only the name string.
class dbSysDBF_VO : public db::GeneratedTable {
public:
    // Static because the derived class reads the file name from it while building the argument for
    // this constructor, before any object exists.
    static const db::TableSchema& schema();
    // Explicit, since every parameter has a default and a lone QString would otherwise convert
    // silently into an opened table.
    explicit dbSysDBF_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                         const QString& driver = {}, Where at = Where::here());

    // The members are built in the order written, after the base part they receive through `this`.
    db::TextField S_STR1{this, "S_STR1"};
    db::TextField S_STR5{this, "S_STR5"};
    db::TextField S_STR6{this, "S_STR6"};
    db::TextField S_STR7{this, "S_STR7"};
    db::TextField S_STR8{this, "S_STR8"};
    db::TextField S_STR9{this, "S_STR9"};
    db::TextField S_STR0{this, "S_STR0"};
    db::NumberField S_N1{this, "S_N1"};
    // Two decimals in a width of 7: 1234.56 fills the column exactly, 12345.67 would need 8
    // places.
    db::NumberField S_N2{this, "S_N2"};
    db::NumberField S_N3{this, "S_N3"};
    db::NumberField S_N4{this, "S_N4"};
    db::NumberField S_N5{this, "S_N5"};
    db::NumberField S_N6{this, "S_N6"};
    db::NumberField S_N7{this, "S_N7"};
    db::NumberField S_N8{this, "S_N8"};
    db::NumberField S_N9{this, "S_N9"};
    db::NumberField S_N0{this, "S_N0"};
    db::NumberField S_N10{this, "S_N10"};
    db::NumberField S_N11{this, "S_N11"};
    db::NumberField S_N12{this, "S_N12"};
    db::NumberField S_N13{this, "S_N13"};
    db::NumberField S_N14{this, "S_N14"};
    db::NumberField S_N15{this, "S_N15"};
    db::LogicField S_L1{this, "S_L1"};
    db::LogicField S_L2{this, "S_L2"};
    // This column is also the key of the order S01 in the schema, so renaming it means changing
    // the key expression too.
    db::LogicField S_L3{this, "S_L3"};
    db::DateField S_D1{this, "S_D1"};
    db::DateField S_D2{this, "S_D2"};
    db::DateField S_D3{this, "S_D3"};
    db::DateField S_D4{this, "S_D4"};
    db::DateField S_D5{this, "S_D5"};
    db::TextField S_SLANG1{this, "S_SLANG1"};
    db::TextField S_SLANG2{this, "S_SLANG2"};
    db::TextField S_SLANG3{this, "S_SLANG3"};
    // A memo column reached as text like the C columns.
    db::TextField S_M{this, "S_M"};
    db::NumberField S_ART_ID{this, "S_ART_ID"};
    db::TextField S_LIEFER{this, "S_LIEFER"};
    db::TextField S_BEST{this, "S_BEST"};
    db::TextField S_LEER10{this, "S_LEER10"};
    db::NumberField S_P_RAB{this, "S_P_RAB"};
    db::TextField S_ANREDE{this, "S_ANREDE"};
    db::TextField S_NAME{this, "S_NAME"};
    db::TextField S_VORNAME{this, "S_VORNAME"};
    db::TextField S_NAME2{this, "S_NAME2"};
    db::TextField S_STRASSE{this, "S_STRASSE"};
    db::TextField S_ORT{this, "S_ORT"};
    db::TextField S_PLZ{this, "S_PLZ"};
    db::TextField S_EMAIL{this, "S_EMAIL"};
    db::TextField S_TELE{this, "S_TELE"};
    db::TextField S_FAX{this, "S_FAX"};
    db::TextField S_MOBIL{this, "S_MOBIL"};
    db::TextField S_LAND{this, "S_LAND"};
    db::TextField S_PDFAPFAD{this, "S_PDFAPFAD"};
    db::TextField S_PDFANAM{this, "S_PDFANAM"};
    db::LogicField S_PDFARUF{this, "S_PDFARUF"};
    db::TextField S_PDFRPFAD{this, "S_PDFRPFAD"};
    db::TextField S_PDFRNAM{this, "S_PDFRNAM"};
    db::LogicField S_PDFRRUF{this, "S_PDFRRUF"};
    db::TextField S_PDFBPFAD{this, "S_PDFBPFAD"};
    db::TextField S_PDFBNAM{this, "S_PDFBNAM"};
    db::LogicField S_PDFBRUF{this, "S_PDFBRUF"};
    db::TextField S_PDFLPFAD{this, "S_PDFLPFAD"};
    db::TextField S_PDFLNAM{this, "S_PDFLNAM"};
    db::LogicField S_PDFLRUF{this, "S_PDFLRUF"};
    db::TextField S_ANSCHR{this, "S_ANSCHR"};
};
