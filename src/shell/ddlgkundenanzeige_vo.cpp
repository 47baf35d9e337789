/*
 * Lays out the form of the customer display: a group box with one label and one read-only edit per
 * address line, and the buttons below it. The constructor hands the finished layout to DataDialog,
 * and the derived dialog finds the controls again by the names given here.
 */
#include "shell/ddlgkundenanzeige_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

namespace {

// One line of the address: label and read-only edit.
void addLine(std::vector<ControlSpec>& controls, int line, int labelId, const char* label, const char* caption,
             int editId, const char* edit)
{
    const int y = 16 + line * 16;
    // Two units lower than the edit but two less high, so both end at y + 12.
    controls.push_back({labelId, label, Ctl::FixedText, QString::fromUtf8(caption), {10, y + 2}, {44, 10}});
    controls.push_back({editId, edit, Ctl::Edit, "", {56, y}, {148, 12}, {}, kReadOnly});
}

// The edit names must match those the dialog fills from the customer record.
std::vector<ControlSpec> addressControls()
{
    std::vector<ControlSpec> c{{121, "GROUPBOX1", Ctl::GroupBox, "Anschrift", {4, 4}, {206, 162}}};
    addLine(c, 0, 111, "SC_K_NUMMER", "Kundennr.:", 112, "SLE01");
    addLine(c, 1, 107, "SC_K_ANREDE", "Anrede:", 113, "SLE2");
    addLine(c, 2, 110, "SC_K_VORNAME", "Vorname:", 114, "SLE3");
    addLine(c, 3, 106, "SC_K_NACHNAME", "Nachname:", 115, "SLE4");
    addLine(c, 4, 105, "SC_K_NACHNAME1", "Nachn. 2:", 116, "SLE5");
    addLine(c, 5, 109, "SC_K_STRASSE", "Straße:", 117, "SLE6");
    addLine(c, 6, 108, "SC_K_LAND", "Land:", 118, "SLE7");
    addLine(c, 7, 104, "SC_K_PLZ", "Plz:", 119, "SLE8");
    addLine(c, 8, 103, "SC_K_ORT", "Ort:", 120, "SLE9");
    c.push_back({102, "PSHANSCHRIFTAENDERN", Ctl::Button, "andere Anschrift wählen", {4, 174}, {206, 13},
                 "Eine andere Anschrift auswählen"});
    c.push_back({101, "PSHABBRUCH", Ctl::Button, "Abbruch", {4, 195}, {60, 13}, "Dialog abbrechen "});
    c.push_back({100, "PSHOK", Ctl::Button, "OK", {150, 195}, {60, 13}, "Speichern und Fenster schließen"});
    return c;
}

} // namespace

const FormSpec& DDLGKUNDENANZEIGE_VO::spec()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const FormSpec s{"ddlgKundenAnzeige_VO", "DataDialog Caption", {0, 0}, {214, 213}, {"MS Shell Dlg", 8},
                            addressControls()};
    return s;
}

DDLGKUNDENANZEIGE_VO::DDLGKUNDENANZEIGE_VO(QWidget* owner)
    : DataDialog(spec(), owner, nullptr)
{
    setWindowIcon(Kiv());
}
