// The document tables carry the structure their descriptions state: files, fields, record lengths,
// tags and the order after opening.
#include "db/documents/document_tables.h"

#include <gtest/gtest.h>

#include "../schema_expectations.h"

namespace db::test {
namespace {

const TableExpectation kDocumentTables[] = {
    {.table = "MIET_AUF", .fileName = "Miet_Auf.dbf", .createName = "Miet_AUF.dbf",
     .indexBaseName = "MIET_AUF", .order = 1, .typed = true, .fieldCount = 70, .recordLength = 1111,
     .fields = "A_STATUS C10, A_SAMMEL L1, A_AUFTRAG C9, A_KUN_NR C5, A_KUN_MODI C25, A_KUNNAME C50,"
               "A_VORNAME C40, A_KUNINFO C100, A_ART_NR C10, A_KURZTEXT C15, A_PREIS N7.2,"
               "A_MWST N7.3, A_BESTELLT C40, A_ANSPRECH C40, A_TELEFON C20, A_FAXE C20,"
               "A_INTERNET C50, A_RECHMODI C20, A_ART_ANZ N2, A_STILLEG D8, A_LASTBUCH D8,"
               "A_BEGINN D8, A_ANGEZ N7.2, A_ANGE_DAT D8, A_RURI_VON D8, A_RURI_BIS D8,"
               "A_WOCH_VON N2, A_WOCH_BIS N2, A_STIL_VON D8, A_STIL_BIS D8, A_W_ST_VON N2,"
               "A_W_ST_BIS N2, A_S5_STR C30, A_S5_ECKE C30, A_S5_ORT C30, A_LEER1 C30, A_LEER2 L1,"
               "A_LEER3 D8, A_LEER4 N12.2, A_LEER5 C30, A_LEER6 C30, A_LEER7 C20, A_LEER8 C50,"
               "A_BRU_ANGE N12.2, A_NET_ANGE N12.2, A_BRU_EURO N12.2,"
               "A_1_MWST N7.3, A_2_MWST N7.3, A_3_MWST N7.3, A_4_MWST N7.3, A_5_MWST N7.3,"
               "A_S1_MWST N12.2, A_S2_MWST N12.2, A_S3_MWST N12.2, A_S4_MWST N12.2, A_S5_MWST N12.2,"
               "A_1_NETTO N12.2, A_2_NETTO N12.2, A_3_NETTO N12.2, A_4_NETTO N12.2, A_5_NETTO N12.2,"
               "A_LIEF_NR C9, A_BEST_NR C9, A_RABATT N7.3, A_RAB_SUM N12.2, A_VERSAND N12.2,"
               "A_GUTSCHR N12.2, A_LEER10 C9, A_LEER11 C20, A_LEER12 D8",
     .tags = "MA01=Upper(_FIELD->A_Kun_MODI); MA02=Upper(_FIELD->A_Kun_NR);"
             "MA02-DC=Upper(_FIELD->A_Kun_NR); MA03=Upper(_FIELD->A_Auftrag);"
             "MA03-DC=Upper(_FIELD->A_Auftrag); MA04=Upper(_FIELD->A_KunName);"
             "MA04-DC=Upper(_FIELD->A_KunName); MA07=DToS(_FIELD->A_RURI_BIS);"
             "MA07-DC=DToS(_FIELD->A_RURI_BIS); MA09=_FIELD->A_LEER2;"
             "MA10-DC=Upper(_FIELD->A_STATUS); MA10=Upper(_FIELD->A_STATUS)"},
    {.table = "AUFT_ART", .fileName = "Auft_Art.dbf", .createName = "AUFt_Art.dbf",
     .indexBaseName = "AUFT_ART", .order = 1, .typed = true, .fieldCount = 29, .recordLength = 665,
     .fields = "A_AUFTRAG C9, A_POSITION N3, A_SONDER L1, A_ANZAHL N8.2, A_ERLEDIGT D8, A_ART_NR C10,"
               "A_KURZTEXT C15, A_TEXT C300, A_EINHEIT C5, A_PREIS N12.2, A_MWST N7.3, A_INFO1 C30,"
               "A_INFO2 C50, A_BESTAND N7.2, A_MIN_BEST N7.2, A_AKT_BEST N12.2, A_LASTDATE D8,"
               "A_LANGTEXT M10, A_LEER1 C30, A_LEER2 L1, A_LEER3 D8, A_LEER4 N12.2, A_ART_ID N9,"
               "A_RABATT N7.3, A_RAB_SUM N12.2, A_EURO N12.2, A_SON_POS L1, A_SON_IN C20,"
               "A_BILDER C50",
     .tags = "AA01=Upper(_FIELD->A_AUFTRAG);"
             "AA01A=Upper(_FIELD->A_AUFTRAG)+StrZero(_FIELD->A_POSITION,3,0);"
             "AA02=Upper(_FIELD->A_ART_NR); AA03=Upper(_FIELD->A_Kurztext);"
             "AA04=DToS(_FIELD->A_ERLEDIGT); AA09=_FIELD->A_ART_ID"},
    {.table = "RECHVERW", .fileName = "RECHVERW.DBF", .createName = "RECHVERW.dbf",
     .indexBaseName = "RECHVERW", .order = 1, .typed = true, .fieldCount = 67, .recordLength = 1262,
     .fields = "I_RECHNUM C9, I_RURI_DAT D8, I_KUNNR C5, I_KUNNAME C50, I_BEMERK C200,"
               "I_R_EB_PRN D8, I_MAHN_1 D8, I_MAHN_2 D8, I_MAHN_3 D8, I_KURZINFO C200,"
               "I_R_LB_PRN D8, I_RURI_MOD C20, I_SAMMEL L1, I_WAEHRUNG C3, I_VORUMS L1,"
               "I_EXPORT D8, I_IMPORT D8, I_IN_ARB L1, I_LEER1 N7.2, I_MWST N5.3, I_MWS_RURI N12.2,"
               "I_R_BUCH D8, I_ZAHLT N12.2, I_DIFF N12.2, I_ZAHLBEM C200, I_Z_ZEIT C15,"
               "I_LEER2 C20, I_ANGEZ N7.2, I_ANGE_DAT D8, I_BRU_RURI N12.2, I_NET_RURI N12.2,"
               "I_BRU_EURO N12.2, I_IDENT C17, I_AUFTRAG C9, I_LIEF_DAT D8, I_ERSTELLT D8,"
               "I_LIEF_NR C9, I_BEST_NR C9, I_RABATT N7.3, I_RAB_SUM N12.2, I_VERSAND N12.2,"
               "I_GUTSCHR N12.2, I_LEER5 C9, I_LEER6 C20, I_LEER7 D8,"
               "I_1_MWST N7.3, I_2_MWST N7.3, I_3_MWST N7.3, I_4_MWST N7.3, I_5_MWST N7.3,"
               "I_S1_MWST N12.2, I_S2_MWST N12.2, I_S3_MWST N12.2, I_S4_MWST N12.2, I_S5_MWST N12.2,"
               "I_1_NETTO N12.2, I_2_NETTO N12.2, I_3_NETTO N12.2, I_4_NETTO N12.2, I_5_NETTO N12.2,"
               "I_1_RABATT N12.2, I_2_RABATT N12.2, I_3_RABATT N12.2, I_4_RABATT N12.2,"
               "I_5_RABATT N12.2, I_LIEFKUN C5, I_BESTKUN C5",
     .tags = "I01=Upper(_FIELD->I_KUNNR); I02=Upper(_FIELD->I_KUNNAME);"
             "I03=Upper(_FIELD->I_RECHNUM); I04=DToS(_FIELD->I_R_BUCH);"
             "I05=Str(_FIELD->I_DIFF)|unique; I06=DToS(_FIELD->I_RURI_DAT);"
             "I07=DToS(_FIELD->I_RURI_DAT); I08=Upper(_FIELD->I_AUFTRAG)"},
    {.table = "RURI_ART", .fileName = "Ruri_Art.dbf", .createName = "Ruri_ART.dbf",
     .indexBaseName = "RURI_ART", .order = 1, .typed = true, .fieldCount = 36, .recordLength = 753,
     .fields = "A_IDENT C17, A_RECHNR C9, A_RURI_DAT D8, A_AUF_BUCH C17, A_BUCH_AUF C17,"
               "A_R_ANGEL D8, A_AUFTRAG C9, A_POSITION N3, A_SONDER L1, A_ANZAHL N8.2,"
               "A_ERLEDIGT D8, A_ART_NR C10, A_KURZTEXT C15, A_TEXT C300, A_EINHEIT C5,"
               "A_MWST N7.3, A_INFO1 C30, A_INFO2 C50, A_BESTAND N7.2, A_MIN_BEST N7.2,"
               "A_LASTDATE D8, A_LANGTEXT M10, A_LEER1 C30, A_LEER2 L1, A_LEER3 D8,"
               "A_LEER4 N12.2, A_AKT_BEST N12.2, A_GRUND_PR N12.2, A_END_PR N12.2, A_ART_ID N9,"
               "A_RABATT N7.3, A_RAB_SUM N12.2, A_EURO N12.2, A_SON_POS L1, A_SON_IN C20,"
               "A_BILDER C50",
     .tags = "RA01=Upper(_FIELD->A_RECHNR);"
             "RA01A=Upper(_FIELD->A_RECHNR)+StrZero(_FIELD->A_POSITION,3,0);"
             "RA02=Upper(_FIELD->A_AUF_BUCH); RA03=Upper(_FIELD->A_IDENT);"
             "RA04=Upper(_FIELD->A_AUFTRAG); RA05=Upper(_FIELD->A_ART_NR);"
             "RA06=Upper(_FIELD->A_Kurztext); RA07=DToS(_FIELD->A_ERLEDIGT);"
             "RA09=_FIELD->A_ART_ID"},
    {.table = "BLITZPAU", .fileName = "BLITZPAU.dbf", .createName = "BLITZPAU.dbf",
     .indexBaseName = "", .order = 0, .typed = false, .fieldCount = 2, .recordLength = 0,
     .fields = "B_POS C10, B_KURZTEXT C15", .tags = ""},
    {.table = "BESTAETI", .fileName = "Bestaeti.dbf", .createName = "BESTAETI.dbf",
     .indexBaseName = "BESTAETI", .order = 1, .typed = false, .fieldCount = 6, .recordLength = 0,
     .fields = "I_RECHNUM C9, I_DATUM D8, I_TITEL C50, I_TEXT C150, I_TEXT2 C350, I_LEER1 C50",
     .tags = "A01=Upper(_FIELD->I_RECHNUM)"},
    {.table = "ZAHLBEM", .fileName = "ZahlBem.dbf", .createName = "ZahlBem.dbf",
     .indexBaseName = "", .order = 0, .typed = true, .fieldCount = 1, .recordLength = 0,
     .fields = "BEMERKUNG C200", .tags = ""},
};

TEST(DocumentTables, HaveTheStatedStructure)
{
    expectTables(documentTables(), kDocumentTables);
}

TEST(DocumentTables, AreWellFormed)
{
    expectWellFormed(documentTables());
}

} // namespace
} // namespace db::test
