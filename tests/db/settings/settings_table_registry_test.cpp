// The print, header/footer, dunning and letter tables carry the structure their descriptions state.
#include "db/settings/settings_tables.h"

#include <gtest/gtest.h>

#include "../schema_expectations.h"

namespace db::test {
namespace {

const TableExpectation kSettingsTables[] = {
    {.table = "SYSDRUCK", .fileName = "SysDruck.DBF", .createName = "SysDruck.dbf",
     .indexBaseName = "SYSDRUCK", .order = 1, .typed = false, .fieldCount = 42, .recordLength = 0,
     .fields = "D_INDEX_1 C15, D_INDEX_2 C15, D_INDEX_3 C15, D_MODI C10, D_SUCHE N1,"
               "D_REP_NAME C35, D_DBF_NAME C35, D_DBFSWAP C300, D_BESCHR C50, D_JOBNAME C30,"
               "D_PRINTDAT C30, D_MESSAGE C30, D_T_BLITZ C80, D_K_BLITZ C200, D_L_BLITZ M10,"
               "D_VAR_1 C20, D_WERT_1 C20, D_VAR_2 C20, D_WERT_2 C20, D_VAR_3 C20, D_WERT_3 C20,"
               "D_VAR_4 C20, D_WERT_4 C20, D_VAR_5 C20, D_WERT_5 C20, D_DBFTABLE C300,"
               "D_LEER1 C20, D_LEER2 D8, D_LEER3 N10.2, D_MODAL L1, D_ZOOM C20, D_SYMWIN C20,"
               "D_WINGROSS C20, D_L_R N3.1, D_R_R N3.1, D_T_R N3.1, D_B_R N3.1, D_LEER20 C100,"
               "D_LEER21 N12.2, D_IST_NEU L1, D_REP_NEU C35, D_VOR_REP C35",
     .tags = "D_01=Upper(_FIELD->D_INDEX_1); D_02=Upper(_FIELD->D_INDEX_2);"
             "D_03=Upper(_FIELD->D_INDEX_3)"},
    {.table = "KOPF_FUS", .fileName = "KOpf_Fus.dbf", .createName = "Kopf_FUS.dbf",
     .indexBaseName = "KOPF_FUS", .order = 1, .typed = true, .fieldCount = 50, .recordLength = 0,
     .fields = "K_01 L1, AK_02 C5, AK_03 C5, AK_04 C10, AK_05 C10, AK_08 C20, AK_09 C20,"
               "AK_12 C30, AK_14 C40, AK_16 C100, AK_17 C200, AK_18 C100, AF_01 C5, AF_02 C5,"
               "AF_03 C10, AF_04 C10, AF_05 C20, AF_07 C30, AF_09 C40, AF_11 C50, AF_12 C100,"
               "AF_13 C200, RK_02 C5, RK_03 C5, RK_04 C10, RK_05 C10, RK_08 C20, RK_09 C20,"
               "RK_12 C30, RK_14 C40, RK_16 C100, RK_17 C200, RK_18 C100, RF_01 C5, RF_02 C5,"
               "RF_03 C10, RF_04 C10, RF_05 C20, RF_06 C20, RF_07 C30, RF_09 C40, RF_11 C50,"
               "RF_12 C100, RF_13 C200, S_01 N3, S_02 N9.2, S_03 C80, S_04 C200, BK_04 C10,"
               "LK_04 C10",
     .tags = "K01=_FIELD->K_01"},
    {.table = "MAHNUNG", .fileName = "Mahnung.dbf", .createName = "Mahnung.dbf",
     .indexBaseName = "MAHNUNG", .order = 1, .typed = false, .fieldCount = 30, .recordLength = 2007,
     .fields = "MAHN_ID C9, BEZAHLT D8, ST_ST C2, STUFE C2, T_STUFE C15, MAHNGEB N12.2,"
               "BE_STATUS C20, BE_FLAG C1, RECHNR C9, R_STUFE C11, RECHDAT D8, KUNNR C5,"
               "KUNDENNAME C50, RECHSUMME N12.2, I_ZAHLT N12.2, I_DIFF N12.2, FRIST_AB D8, TAGE N3,"
               "TAG_BEZ N2, M_DATUM D8, M_PRN D8, VORLAGE C20, TITEL C80, ANREDE C80, V_TEXT C500,"
               "N_TEXT C500, BEMERK C300, I_DATUM D8, I_BEMERK C300, REAL_VAR L1",
     .tags = "M01=Upper(_FIELD->MAHN_ID); M02=Upper(_FIELD->R_STUFE); M03=Upper(_FIELD->KUNNR);"
             "M04=Upper(_FIELD->BE_FLAG); M05=Upper(_FIELD->RECHNR)"},
    {.table = "M_FRIST", .fileName = "M_Frist.dbf", .createName = "M_Frist.dbf",
     .indexBaseName = "", .order = 0, .typed = false, .fieldCount = 16, .recordLength = 3301,
     .fields = "ART C2, TMAHN N3, TDRIST N2, MAHNGEB N12.2, N_ERSTELLT L1, VORLAGE C20,"
               "ART_TEXT C20, U_FREUNDL C80, V_FREUNDL C500, N_FREUNDL C500, U_NORMAL C80,"
               "V_NORMAL C500, N_NORMAL C500, U_ENERG C80, V_ENERG C500, N_ENERG C500",
     .tags = ""},
    {.table = "B_TYPE", .fileName = "B_TYPE.DBF", .createName = "B_TYPE.dbf",
     .indexBaseName = "B_TYPE", .order = 1, .typed = false, .fieldCount = 3, .recordLength = 0,
     .fields = "T_NR C9, T_BESCHR C25, T_WO C10", .tags = "T01=Upper(_FIELD->T_WO)"},
    {.table = "B_REPORT", .fileName = "", .createName = "B_REPORT.dbf", .indexBaseName = "",
     .order = 0, .typed = false, .fieldCount = 4, .recordLength = 0,
     .fields = "R_NAME C15, R_BESCHR C25, R_WO C10, R_GRUPPE C15",
     .tags = "R01=Upper(_FIELD->R_WO)"},
    {.table = "B_WO", .fileName = "B_WO.DBF", .createName = "B_WO.dbf", .indexBaseName = "",
     .order = 0, .typed = false, .fieldCount = 2, .recordLength = 0,
     .fields = "WO C15, FENSTER C50", .tags = ""},
    {.table = "B_VORLAG", .fileName = "B_VORLAG.dbf", .createName = "B_VORLAG.dbf",
     .indexBaseName = "B_VORLAG", .order = 1, .typed = false, .fieldCount = 18, .recordLength = 0,
     .fields = "B_NR C9, K_NR C5, B_A_R_NR C9, WO C10, T_NR C9, T_BESCHR C25, B_R_BESCH C25,"
               "B_REPORT C15, B_DATUM D8, B_BESCHR C80, B_INFO C80, B_ART C80, B_BRIEF M10,"
               "B_LEER1 C10, B_LEER2 C20, B_LEER3 C30, B_LEER4 D8, B_LEER5 N9.2",
     .tags = "V01=Upper(_FIELD->T_NR)"},
};

TEST(SettingsTables, HaveTheStatedStructure)
{
    expectTables(settingsTables(), kSettingsTables);
}

TEST(SettingsTables, AreWellFormed)
{
    expectWellFormed(settingsTables());
}

} // namespace
} // namespace db::test
