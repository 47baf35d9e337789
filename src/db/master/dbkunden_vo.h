// The customer table: one record per customer with address, contact data and special prices.
#pragma once

#include "db/base/fieldmember.h"
#include "db/base/generatedtable.h"
#include "db/base/table_schema.h"

// Binds the columns of the customer table to typed members, so that callers use a column by member
// name and type rather than by position. A member is given the table object and its column's name,
// and the name text is what ties the two together: renaming a column means changing that text and
// schema() as well. The base class is constructed before the members, so the table part already
// exists when they receive `this`.
class dbkunden_vo : public db::GeneratedTable {
public:
    // Static, so that the table check and the table registry can take the structure's address
    // without opening a customer table.
    static const db::TableSchema& schema();
    // Since every parameter has a default, a lone file name would be enough to build a table;
    // `explicit` keeps a QString from turning into one unnoticed.
    explicit dbkunden_vo(const QString& file = {}, std::optional<bool> share = {}, std::optional<bool> readOnly = {},
                         const QString& driver = {}, Where at = Where::here());

    // Text, not a number: dbkunden stores five digits with leading zeros, which makes text order
    // equal number order. "00042" sorts before "00100", whereas "42" would sort after "100".
    db::TextField K_NUMMER{this, "K_NUMMER"};
    db::TextField K_ANREDE{this, "K_ANREDE"};
    db::TextField K_NACHNAME{this, "K_NACHNAME"};
    db::TextField K_NACHERW{this, "K_NACHERW"};
    db::TextField K_VORNAME{this, "K_VORNAME"};
    db::TextField K_ANSPRECH{this, "K_ANSPRECH"};
    db::TextField K_STRASSE{this, "K_STRASSE"};
    db::TextField K_PLZ{this, "K_PLZ"};
    db::TextField K_LAND{this, "K_LAND"};
    db::TextField K_ORT{this, "K_ORT"};
    db::TextField K_TELPRIV{this, "K_TELPRIV"};
    db::TextField K_TELFIRMA{this, "K_TELFIRMA"};
    db::TextField K_TELMOB{this, "K_TELMOB"};
    db::TextField K_TELIMF{this, "K_TELIMF"};
    db::TextField K_FAX{this, "K_FAX"};
    db::LogicField K_MWST{this, "K_MWST"};
    db::TextField K_NR_MWST{this, "K_NR_MWST"};
    db::TextField K_FASTAND{this, "K_FASTAND"};
    db::DateField K_GEBDAT{this, "K_GEBDAT"};
    db::TextField K_BRANCHE{this, "K_BRANCHE"};
    db::TextField K_INFO{this, "K_INFO"};
    // Five price slots follow, with article number, short text and price in each. The names differ
    // only in the slot digit, 1 to 5, which is the range dbkunden::setSpecialPrice takes.
    db::TextField K_1_ART_NR{this, "K_1_ART_NR"};
    db::TextField K_1_ART_KU{this, "K_1_ART_KU"};
    db::NumberField K_1_ART_PR{this, "K_1_ART_PR"};
    db::TextField K_2_ART_NR{this, "K_2_ART_NR"};
    db::TextField K_2_ART_KU{this, "K_2_ART_KU"};
    db::NumberField K_2_ART_PR{this, "K_2_ART_PR"};
    db::TextField K_3_ART_NR{this, "K_3_ART_NR"};
    db::TextField K_3_ART_KU{this, "K_3_ART_KU"};
    db::NumberField K_3_ART_PR{this, "K_3_ART_PR"};
    db::TextField K_4_ART_NR{this, "K_4_ART_NR"};
    db::TextField K_4_ART_KU{this, "K_4_ART_KU"};
    db::NumberField K_4_ART_PR{this, "K_4_ART_PR"};
    db::TextField K_5_ART_NR{this, "K_5_ART_NR"};
    db::TextField K_5_ART_KU{this, "K_5_ART_KU"};
    db::NumberField K_5_ART_PR{this, "K_5_ART_PR"};
    db::LogicField K_SAMMEL{this, "K_SAMMEL"};
    db::TextField K_RECHTEXT{this, "K_RECHTEXT"};
    db::TextField K_AUFTRAG{this, "K_AUFTRAG"};
    db::DateField K_EXPORT{this, "K_EXPORT"};
    db::DateField K_IMPORT{this, "K_IMPORT"};
    db::DateField K_ERSTE{this, "K_ERSTE"};
    db::DateField K_LETZTE{this, "K_LETZTE"};
    db::NumberField K_UMS_JAHR{this, "K_UMS_JAHR"};
    db::NumberField K_UMS_GES{this, "K_UMS_GES"};
    db::TextField K_BANKNAME{this, "K_BANKNAME"};
    db::TextField K_B_KONTO{this, "K_B_KONTO"};
    db::TextField K_B_LEITZ{this, "K_B_LEITZ"};
    db::TextField K_B_KO_NN{this, "K_B_KO_NN"};
    db::TextField K_B_KO_VN{this, "K_B_KO_VN"};
    db::TextField K_B_LEER1{this, "K_B_LEER1"};
    db::TextField K_B_LEER2{this, "K_B_LEER2"};
    db::DateField K_B_LEER3{this, "K_B_LEER3"};
    db::LogicField K_B_LEER4{this, "K_B_LEER4"};
    db::NumberField K_B_LEER5{this, "K_B_LEER5"};
    // A second set of name and address columns. A dBASE column name has at most ten characters and
    // K_NACHNAME already uses ten, hence shortened forms such as K_NACHN2.
    db::TextField K_ANREDE2{this, "K_ANREDE2"};
    db::TextField K_NACHN2{this, "K_NACHN2"};
    db::TextField K_VORN2{this, "K_VORN2"};
    db::TextField K_ANSP2{this, "K_ANSP2"};
    db::TextField K_STR2{this, "K_STR2"};
    db::TextField K_PLZ2{this, "K_PLZ2"};
    db::TextField K_LAND2{this, "K_LAND2"};
    db::TextField K_ORT2{this, "K_ORT2"};
    db::TextField K_LEER1{this, "K_LEER1"};
    db::TextField K_LEER2{this, "K_LEER2"};
    db::TextField K_LEER3{this, "K_LEER3"};
    db::NumberField K_LEER4{this, "K_LEER4"};
    db::TextField K_BEMERK{this, "K_BEMERK"};
};
