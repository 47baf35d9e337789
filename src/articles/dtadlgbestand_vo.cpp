/*
 * Describes the stock dialog as two forms, a frame that holds just a tab control and a page with
 * the fields and buttons, and joins them. The dialog opens the stock table and hands its server to
 * the page, so both work on the same record. SLEAKTUELL is the exception among the fields: its
 * value is computed and set by DTADLGBESTAND.
 */
#include "articles/dtadlgbestand_vo.h"

#include "articles/picked_field.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& TABBESTAND_VO::spec()
{
    // Base stock, total sold and current stock are read-only, since code sets them; storage place,
    // number, remark and minimum stock are typed in directly.
    static const FormSpec s{"TABBESTAND", "DataWindow Caption", {0, 0}, {320, 182}, {"MS Shell Dlg", 8}, {
        {116, "GROUPBOX1", Ctl::GroupBox, " Lager: ", {4, 3}, {312, 62}},
        {109, "SC_B_LA_ORT", Ctl::FixedText, "Lager-Ort:", {10, 16}, {50, 12}},
        {100, "B_LA_ORT", Ctl::Edit, "", {64, 15}, {246, 12}},
        {110, "SC_B_LA_NR", Ctl::FixedText, "Lager-Nr:", {10, 31}, {50, 12}},
        {101, "B_LA_NR", Ctl::Edit, "", {64, 30}, {120, 12}},
        {111, "SC_B_LA_INFO", Ctl::FixedText, "Bemerkung:", {10, 46}, {50, 12}},
        {102, "B_LA_INFO", Ctl::Edit, "", {64, 45}, {246, 12}},
        {117, "GROUPBOX2", Ctl::GroupBox, " Bestand - Mengen: ", {4, 70}, {312, 88}},
        {112, "SC_B_LA_GRUND", Ctl::FixedText, "Gesamtbestand aller Wareneingänge:", {10, 83}, {142, 12}},
        {115, "B_LA_GRUND", Ctl::Edit, "", {156, 82}, {64, 12}, {}, kReadOnly},
        {103, "PSHGRUNDBESTAND", Ctl::Button, "+ ?", {226, 82}, {24, 12}, "Gesamtbestand vergrössern"},
        {104, "PSHGRUNDRUECK", Ctl::Button, "- ?", {254, 82}, {24, 12}, "Gesamtbestand verkleinern"},
        {113, "SC_B_LA_IST", Ctl::FixedText, "Gesamt Verkauft:", {10, 99}, {136, 12}},
        {107, "B_LA_IST", Ctl::Edit, "", {156, 98}, {64, 12}, "Gesamte verkaufte Menge", kReadOnly},
        {118, "SC_B_LA_IST1", Ctl::FixedText, "Aktueller-Bestand:", {10, 115}, {136, 12}},
        {106, "SLEAKTUELL", Ctl::Edit, "", {156, 114}, {64, 12}, "Lagerbestand ", kReadOnly},
        {114, "SC_B_LA_MIN", Ctl::FixedText, "Min.-Bestand:", {10, 137}, {136, 12}},
        {105, "B_LA_MIN", Ctl::Edit, "", {156, 136}, {64, 12}, "Min.- Bestand wird als Liste gedruckt."},
        {108, "PSHABBRUCH", Ctl::Button, "Schließen", {256, 164}, {60, 13}, "Fenster schließen"},
    }};
    return s;
}

// The owner is the dialog as command host, which is how the page's buttons reach the commands that
// DTADLGBESTAND registers.
TABBESTAND::TABBESTAND(CommandHost& owner, platform::dataserver::DataServer& stock)
    : FormPage(TABBESTAND_VO::spec(), owner, &stock)
{
    // The quantities the dialog computes share a background; the current stock is blue.
    markPickedField(control<QWidget>(QStringLiteral("B_LA_GRUND")));
    markPickedField(control<QWidget>(QStringLiteral("B_LA_IST")), Qt::black);
    markPickedField(control<QWidget>(QStringLiteral("SLEAKTUELL")), QColor(0, 0, 160));
}

const FormSpec& DTADLGBESTAND_VO::spec()
{
    // The caption here is a placeholder; DTADLGBESTAND replaces it with the article's number,
    // short text, unit and supplier.
    static const FormSpec s{"dtadlgBestand_VO", "DataDialog Caption", {0, 0}, {336, 211}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {328, 203}},
    }};
    return s;
}

// The base class receives the table first, so table() is usable when the page is created. It must
// be a dbBESTAND, because bestand() casts to that type without a check.
DTADLGBESTAND_VO::DTADLGBESTAND_VO(QWidget* owner)
    : DataDialog(spec(), owner, std::make_unique<dbBESTAND>())
    , m_page(new TABBESTAND(*this, table()->server()))
{
    setWindowIcon(Kiv());
    addPage(QStringLiteral("TABBESTAND"), QStringLiteral("Lager und Bestand"), m_page);
}
