/*
 * Describes the DATANORM picker and its list page as control tables and builds the dialog from
 * them. The constructor gives DataDialog the form and a new dbDatanorm, then makes the list page
 * over that same table object and adds it. Forms and columns are function-local statics, built on
 * the first call and shared by later ones. Controls are looked up by their name strings, so a
 * rename has to be made in the form and in its lookups together.
 */
#include "articles/dtadlgdatanormsuch_vo.h"

#include "shell/tabdatabrowser.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& TABDATANORMBROW_VO::spec()
{
    static const FormSpec s{"TABDATANORMBROW", "DataWindow Caption", {0, 0}, {486, 157}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {486, 157}, {}, kStyleNone, {}, makeControl<TABDATABROWSER>},
    }};
    return s;
}

const std::vector<TableColumn>& TABDATANORMBROW_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"FIRMA", QStringLiteral("Firma:"), 18},    {"POSITION", QStringLiteral("Position:"), 15},
        {"MATCH", QStringLiteral("Match:"), 20},    {"EINHEIT", QStringLiteral("Einheit:"), 9},
        {"D_TEXT", QStringLiteral("D Text:"), 40},  {"NETTO", QStringLiteral("Netto:"), 15},
    };
    return c;
}

const FormSpec& DTADLGDATANORMSUCH_VO::spec()
{
    // The group box spans x 50 to 128 (50 + 78) and frames the four move buttons, the last of
    // which ends at 124 (108 + 16).
    static const FormSpec s{"dtadlgDATANORMSUCH_VO", "DataDialog Caption", {0, 0}, {498, 225}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {2, 2}, {492, 175}},
        {111, "FIXEDSUCH", Ctl::FixedText, "Suchbegriff:", {4, 180}, {45, 12}},
        {101, "SLESUCHE", Ctl::Edit, "", {52, 179}, {75, 12}, {}, kUpperCase},
        {110, "FIXEDINDEX", Ctl::FixedText, "Index: ", {140, 180}, {26, 12}},
        {102, "CMBINDEX", Ctl::ComboBox, "", {172, 179}, {106, 14}},
        {107, "PSHUEBERGABE", Ctl::Button, "Daten übergeben", {388, 180}, {106, 13},
         "Daten übergeben und Fenster schlißen  "},
        {109, "GROUPBOX1", Ctl::GroupBox, "", {50, 198}, {78, 24}},
        {103, "PSHTOP", Ctl::Button, "|<", {55, 206}, {17, 12}},
        {104, "PSHRUECK", Ctl::Button, "<", {75, 206}, {13, 12}},
        {105, "PSHNEXT", Ctl::Button, ">", {91, 206}, {13, 12}},
        {106, "PSHEND", Ctl::Button, ">|", {108, 206}, {16, 12}},
        {108, "PSHENDE", Ctl::Button, "Abbruch ", {386, 205}, {108, 12}, "Fenster schließen"},
    }};
    return s;
}

// table() is usable in the initializer because the DataDialog base, which receives the table, is
// built before m_list.
DTADLGDATANORMSUCH_VO::DTADLGDATANORMSUCH_VO(QWidget* owner)
    : DataDialog(spec(), owner, std::make_unique<dbDatanorm>())
    , m_list(new TablePage(TABDATANORMBROW_VO::spec(), *this, *table(), QStringLiteral("GRDBROWSER"),
                           TABDATANORMBROW_VO::columns()))
{
    setWindowIcon(Kiv());
    addPage(QStringLiteral("TABDATANORMBROW"), QStringLiteral("Tabelle"), m_list);
}
