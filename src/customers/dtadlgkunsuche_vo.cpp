/*
 * Supplies the fixed parts of the customer picker: the dialog frame, the list page with its grid,
 * and the grid's columns. The constructor creates the customer table, hands it to the base dialog,
 * and then builds the list page on that same object through table(), so dialog and list share one
 * table.
 */
#include "customers/dtadlgkunsuche_vo.h"

#include "shell/tabdatabrowser.h"
#include "util/kiv.h"

using namespace platform::gui;

// The grid has the page's full size of 400 by 160, so changing one means changing the other.
const FormSpec& TABKUNSUCHE_VO::spec()
{
    static const FormSpec s{"TabKunSuche", "Kunden Suche", {0, 0}, {400, 160}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {400, 160}, {}, kStyleNone, {}, makeControl<TABDATABROWSER>},
    }};
    return s;
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<TableColumn>& TABKUNSUCHE_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"K_NUMMER", QStringLiteral("K-Nr.:"), 8},        {"K_ANREDE", QStringLiteral("Anred.:"), 8},
        {"K_VORNAME", QStringLiteral("Vorname:"), 13},    {"K_NACHNAME", QStringLiteral("Nachname:"), 20},
        {"K_NACHERW", QStringLiteral("N.-Erweit.:"), 12}, {"K_PLZ", QStringLiteral("Plz:"), 9},
        {"K_ORT", QStringLiteral("Ort:"), 9},             {"K_STRASSE", QStringLiteral("K Strasse:"), 14},
    };
    return c;
}

const FormSpec& DTADLGKUNSUCHE_VO::spec()
{
    // The buttons of the bottom row stand 4 units apart: PSHENDE ends at 4 + 50 = 54 and
    // PSHKUNDENEU starts at 58; the last one ends at 296 + 112 = 408, which leaves 4 units of the
    // 412 as margin.
    static const FormSpec s{"dtadlgKunSUCHE_VO", "DataDialog Caption", {0, 0}, {412, 214}, {"MS Shell Dlg", 8}, {
        {109, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {404, 172}},
        {110, "FIXEDINDEX", Ctl::FixedText, "Index: ", {4, 182}, {26, 10}},
        {101, "CMBINDEX", Ctl::ComboBox, "", {32, 180}, {72, 14}},
        {111, "FIXEDSUCH", Ctl::FixedText, "Suchbegriff:", {110, 182}, {46, 10}},
        {100, "SLESUCHE", Ctl::Edit, "", {158, 180}, {128, 12}, {}, kUpperCase},
        {102, "PSHANFANG", Ctl::Button, "<|", {292, 180}, {18, 12}},
        {103, "PSHGEHENDE", Ctl::Button, "|>", {312, 180}, {18, 12}},
        {108, "PSHHILFE", Ctl::Button, "?", {390, 180}, {18, 12}, "Hilfe", kStyleNone, {"Microsoft Sans Serif", 8, true}},
        {104, "PSHENDE", Ctl::Button, "&Abbruch", {4, 197}, {50, 13}, "Ohne Auswahl schließen."},
        {106, "PSHKUNDENEU", Ctl::Button, "Neuen Kunden anlegen", {58, 197}, {90, 13},
         "Neuer Kunde sofort in die Kundendatei schreiben."},
        {107, "PSHUEBERGABELEER", Ctl::Button, "Person nicht in Kundendatei + Ende", {152, 197}, {140, 13},
         "Kein Kunde übernehmen. Leerdaten sind Vogabe."},
        {105, "PSHUEBERGABE", Ctl::Button, "Kundenwahl + Ende", {296, 197}, {112, 13}, "Kundendaten kopieren"},
    }};
    return s;
}

// The base is constructed before m_list, so table() already returns the new dbkunden when the page
// asks for it.
DTADLGKUNSUCHE_VO::DTADLGKUNSUCHE_VO(QWidget* owner)
    : DataDialog(spec(), owner, std::make_unique<dbkunden>())
    , m_list(new TablePage(TABKUNSUCHE_VO::spec(), *this, *table(), QStringLiteral("GRDBROWSER"),
                           TABKUNSUCHE_VO::columns()))
{
    setWindowIcon(Kiv());
    addPage(QStringLiteral("TABKUNSUCHE"), QStringLiteral("Tabelle"), m_list);
}
