// The master-data tables of this folder carry the structure their descriptions state.
#include "db/master/master_tables2.h"

#include <gtest/gtest.h>

#include "../schema_expectations.h"

namespace db::test {
namespace {

// Fields are separated by commas and tags by semicolons, also where a text continues on the next
// line, because the compiler joins the pieces into one string. fieldCount is stated separately so
// that an entry missing from the text is noticed. A recordLength of 0 turns the length check off;
// DATANORM states one, where 337 bytes of fields and the deletion flag make 338. An order of 1
// selects the first tag, and 0, as for FEIER, selects none.
const TableExpectation kMasterTables[] = {
    {.table = "MWST", .fileName = "MWST.dbf", .createName = "MWST.dbf", .indexBaseName = "MWST",
     .order = 1, .typed = false, .fieldCount = 5, .recordLength = 0,
     .fields = "M_NR N2, M_MWST N7.3, M_BESCHR C30, M_VORGABE L1, M_LEER C10",
     .tags = "M01=_FIELD->M_VORgabe"},
    {.table = "BESTAND", .fileName = "Bestand.dbf", .createName = "BESTAND.dbf",
     .indexBaseName = "BESTAND", .order = 1, .typed = false, .fieldCount = 13, .recordLength = 0,
     .fields = "B_ART_ID C17, B_ART_NR N9, B_LA_ORT C50, B_LA_NR C25, B_LA_INFO C50,"
               "B_LA_GRUND N12.2, B_LA_IST N12.2, B_LA_MIN N12.2, B_LEER1 C40, B_LEER2 C20,"
               "B_LEER3 D8, B_LEER4 N12.2, B_LEER5 L1",
     .tags = "B01=Upper(_FIELD->B_ART_ID); B02=_FIELD->B_ART_NR; B03=Upper(_FIELD->B_LA_ORT)"},
    {.table = "AR_ID_SN", .fileName = "AR_ID_SN.dbf", .createName = "AR_ID_SN.dbf",
     .indexBaseName = "AR_ID_SN", .order = 1, .typed = false, .fieldCount = 17, .recordLength = 0,
     .fields = "A_ID C17, A_ART_NR N9, A_RECHNR C9, A_ART_BEZ C10, A_ART_KURZ C15, A_ANGEL D8,"
               "A_SERIEN C30, A_HAENDLER C30, A_KUN_NAM C50, A_KUN_NR C5, A_STATUS C10,"
               "A_ANZAHL N8.2, A_LEER1 C40, A_LEER2 C20, A_LEER3 D8, A_LEER4 N12.2, A_LEER5 L1",
     .tags = "A01=Upper(_FIELD->A_ID); A02=_FIELD->A_ART_NR; A03=Upper(_FIELD->A_SERIEN);"
             "A04=Upper(_FIELD->A_KUN_NR)"},
    {.table = "FEIER", .fileName = "Feier.DBF", .createName = "", .indexBaseName = "", .order = 0,
     .typed = false, .fieldCount = 3, .recordLength = 0,
     .fields = "TAG C2, MONAT C2, BESCHR C20", .tags = ""},
    {.table = "DATANORM", .fileName = "Datanorm.dbf", .createName = "", .indexBaseName = "DATANORM",
     .order = 1, .typed = false, .fieldCount = 28, .recordLength = 338,
     .fields = "FIRMA C20, ID_POS C16, POSITION C15, D_TEXT C100, D_TEXT2 C11, P_ART C6,"
               "NETTO N12.2, BRUTTO N12.2, EINHEIT C4, G_RABATT C4, G_RABATT2 C5, G_HAUPT C3,"
               "G_HAUPT2 C4, MATCH C15, MATCH2 C16, KATALOG C8, KOSTENART N5, M_DATE D8,"
               "D_DATE D8, D_STATUS C3, DEL C2, L_PREIS L1, L_TEXT L1, L_EINHEIT L1, ARTID N9,"
               "FEHLER C30, LEER1 C10, LEER2 D8",
     .tags = "A02=UPPER( POSITION ); A07=UPPER( MATCH ); A09=LEFT(UPPER( D_TEXT ),10)"},
};

TEST(MasterTables2, HaveTheStatedStructure)
{
    // Rows are matched to schemas by table name, so their sequence here is free, but the number of
    // tables must agree.
    expectTables(masterTables2(), kMasterTables);
}

TEST(MasterTables2, AreWellFormed)
{
    // This needs no expectation and covers what the rows cannot state, such as names listed twice
    // or widths that do not fit the field type.
    expectWellFormed(masterTables2());
}

} // namespace
} // namespace db::test
