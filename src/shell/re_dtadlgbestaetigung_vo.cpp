/*
 * Describes the confirmation dialog and its page as static form data, then joins the two in the
 * constructor. The dialog owns the table; the page works on that table's server, so both show the
 * same record.
 */
#include "shell/re_dtadlgbestaetigung_vo.h"

#include "db/documents/dbbestaeti.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& RE_DTADLGBESTAETIGUNG_VO::spec()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static const FormSpec s{"RE_dtadlgBestaetigung_VO", "", {0, 0}, {366, 270}, {"MS Shell Dlg", 8}, {
        {100, "PSHOK", Ctl::Button, "OK", {320, 248}, {36, 14}, "Fenster schließen"},
        {101, "PSHHILFE", Ctl::Button, "? ", {298, 248}, {16, 14}, "Hilfe", kStyleNone, {"Microsoft Sans Serif", 8, true}},
        {102, "TABCONTROL", Ctl::TabControl, "", {8, 4}, {349, 240}},
    }};
    return s;
}

const FormSpec& RE_DTADLGBESTAETIGUNG_VO::pageSpec()
{
    // Control positions here count from the page's own corner, not the dialog's.
    static const FormSpec s{"TABBESTAETIGUNG", "DataWindow Caption", {0, 0}, {343, 218}, {"MS Shell Dlg", 8}, {
        {100, "I_TITEL", Ctl::Edit, "", {87, 18}, {238, 12}},
        {101, "I_DATUM", Ctl::Edit, "", {86, 38}, {51, 13}},
        {102, "I_TEXT", Ctl::MultiLineEdit, "", {18, 69}, {308, 35}},
        {103, "I_TEXT2", Ctl::MultiLineEdit, "", {18, 126}, {308, 71}},
        {104, "SC_I_DATUM", Ctl::FixedText, "Bestätigungsdatum:", {18, 38}, {65, 12}},
        {105, "SC_I_TEXT", Ctl::FixedText, "Kopfteil mit Bestätigungsvortext :", {18, 56}, {192, 12}},
        {106, "SC_I_TITEL", Ctl::FixedText, "Bestätigungstitel:", {18, 17}, {65, 13}},
        {107, "SC_I_TEXT2", Ctl::FixedText, "Fußteil mit Bestätigungsnachtext:", {18, 113}, {113, 12}},
    }};
    return s;
}

RE_DTADLGBESTAETIGUNG_VO::RE_DTADLGBESTAETIGUNG_VO(QWidget* owner)
    : DataDialog(spec(), owner, std::make_unique<dbBestaeti>())
{
    setWindowIcon(Kiv());
    // The base class has taken over the new table by now, so table() can supply the server that
    // the page is bound to.
    addPage(QStringLiteral("TABBESTAETIGUNG"), QStringLiteral("Grunddaten"), new TABBESTAETIGUNG(*this, table()->server()));
}

TABBESTAETIGUNG::TABBESTAETIGUNG(CommandHost& owner, platform::dataserver::DataServer& confirmations)
    : FormPage(RE_DTADLGBESTAETIGUNG_VO::pageSpec(), owner, &confirmations)
{
}
