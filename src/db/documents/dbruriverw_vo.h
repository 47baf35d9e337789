// Invoice register: one record per invoice (table RECHVERW).
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds the columns of the invoice register to typed members and leaves the rules about them to
// dbRURIVerw, which derives from it. That class gives some columns a second, clearer name and
// works out the open amount from five of them. A column's type or name changed here therefore
// reaches its accessors and lookups, which use name() and value() of these members.
class dbRuriVerw_VO : public db::GeneratedTable {
public:
    // Registered for the table check under two names, RECHVERW and RURIVerw, so a change to the
    // structure acts on both entries.
    static const db::TableSchema& schema();
    // An empty file name is the default here; dbRURIVerw passes the path in the data folder
    // instead.
    explicit dbRuriVerw_VO(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                           const QString& driver = {}, Where at = Where::here());

    db::TextField I_RECHNUM{this, "I_RECHNUM"};
    db::DateField I_RURI_DAT{this, "I_RURI_DAT"};
    db::TextField I_KUNNR{this, "I_KUNNR"};
    db::TextField I_KUNNAME{this, "I_KUNNAME"};
    db::TextField I_BEMERK{this, "I_BEMERK"};
    db::DateField I_R_EB_PRN{this, "I_R_EB_PRN"};
    db::DateField I_MAHN_1{this, "I_MAHN_1"};
    db::DateField I_MAHN_2{this, "I_MAHN_2"};
    db::DateField I_MAHN_3{this, "I_MAHN_3"};
    db::TextField I_KURZINFO{this, "I_KURZINFO"};
    db::DateField I_R_LB_PRN{this, "I_R_LB_PRN"};
    db::TextField I_RURI_MOD{this, "I_RURI_MOD"};
    db::LogicField I_SAMMEL{this, "I_SAMMEL"};
    db::TextField I_WAEHRUNG{this, "I_WAEHRUNG"};
    db::LogicField I_VORUMS{this, "I_VORUMS"};
    // A date column in spite of its name: billedFrom() and billedUntil() of dbRURIVerw hand out
    // this one and the next as the billed period.
    db::DateField I_EXPORT{this, "I_EXPORT"};
    db::DateField I_IMPORT{this, "I_IMPORT"};
    db::LogicField I_IN_ARB{this, "I_IN_ARB"};
    db::NumberField I_LEER1{this, "I_LEER1"};
    db::NumberField I_MWST{this, "I_MWST"};
    db::NumberField I_MWS_RURI{this, "I_MWS_RURI"};
    // Decides how the open amount is found: while this date is empty, I_BRU_RURI less I_ZAHLT
    // counts, afterwards I_DIFF alone. Setting it while I_DIFF is still 0 makes the invoice look
    // fully paid.
    db::DateField I_R_BUCH{this, "I_R_BUCH"};
    db::NumberField I_ZAHLT{this, "I_ZAHLT"};
    db::NumberField I_DIFF{this, "I_DIFF"};
    db::TextField I_ZAHLBEM{this, "I_ZAHLBEM"};
    db::TextField I_Z_ZEIT{this, "I_Z_ZEIT"};
    // A text here, while A_LEER2 of the invoice positions is a logic value.
    db::TextField I_LEER2{this, "I_LEER2"};
    db::NumberField I_ANGEZ{this, "I_ANGEZ"};
    db::DateField I_ANGE_DAT{this, "I_ANGE_DAT"};
    db::NumberField I_BRU_RURI{this, "I_BRU_RURI"};
    db::NumberField I_NET_RURI{this, "I_NET_RURI"};
    db::NumberField I_BRU_EURO{this, "I_BRU_EURO"};
    db::TextField I_IDENT{this, "I_IDENT"};
    db::TextField I_AUFTRAG{this, "I_AUFTRAG"};
    db::DateField I_LIEF_DAT{this, "I_LIEF_DAT"};
    db::DateField I_ERSTELLT{this, "I_ERSTELLT"};
    db::TextField I_LIEF_NR{this, "I_LIEF_NR"};
    db::TextField I_BEST_NR{this, "I_BEST_NR"};
    db::NumberField I_RABATT{this, "I_RABATT"};
    db::NumberField I_RAB_SUM{this, "I_RAB_SUM"};
    db::NumberField I_VERSAND{this, "I_VERSAND"};
    db::NumberField I_GUTSCHR{this, "I_GUTSCHR"};
    db::TextField I_LEER5{this, "I_LEER5"};
    db::TextField I_LEER6{this, "I_LEER6"};
    // Any date in this column cancels the invoice for dbRURIVerw and brings its open amount to
    // nothing; emptying it lets the booking and amount columns count again.
    db::DateField I_LEER7{this, "I_LEER7"};
    db::NumberField I_1_MWST{this, "I_1_MWST"};
    db::NumberField I_2_MWST{this, "I_2_MWST"};
    db::NumberField I_3_MWST{this, "I_3_MWST"};
    db::NumberField I_4_MWST{this, "I_4_MWST"};
    db::NumberField I_5_MWST{this, "I_5_MWST"};
    db::NumberField I_S1_MWST{this, "I_S1_MWST"};
    db::NumberField I_S2_MWST{this, "I_S2_MWST"};
    db::NumberField I_S3_MWST{this, "I_S3_MWST"};
    db::NumberField I_S4_MWST{this, "I_S4_MWST"};
    db::NumberField I_S5_MWST{this, "I_S5_MWST"};
    db::NumberField I_1_NETTO{this, "I_1_NETTO"};
    db::NumberField I_2_NETTO{this, "I_2_NETTO"};
    db::NumberField I_3_NETTO{this, "I_3_NETTO"};
    db::NumberField I_4_NETTO{this, "I_4_NETTO"};
    db::NumberField I_5_NETTO{this, "I_5_NETTO"};
    // This run of five has no counterpart in the order table, which holds only the single pair
    // A_RABATT and A_RAB_SUM.
    db::NumberField I_1_RABATT{this, "I_1_RABATT"};
    db::NumberField I_2_RABATT{this, "I_2_RABATT"};
    db::NumberField I_3_RABATT{this, "I_3_RABATT"};
    db::NumberField I_4_RABATT{this, "I_4_RABATT"};
    db::NumberField I_5_RABATT{this, "I_5_RABATT"};
    db::TextField I_LIEFKUN{this, "I_LIEFKUN"};
    db::TextField I_BESTKUN{this, "I_BESTKUN"};
};
