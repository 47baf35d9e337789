/*
 * Lays out the quick entry form and builds the dialog with its own customer table and one
 * master-data page on that table's server.
 */
#include "customers/dtadlgkun_suche_neu_vo.h"

#include "customers/tabkundedaten1.h"
#include "util/telv.h"

using namespace platform::gui;

const FormSpec& DTADLGKUN_SUCHE_NEU_VO::spec()
{
    static const FormSpec s{"dtadlgKun_Suche_Neu_VO", "DataDialog Caption", {0, 0}, {451, 208}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {443, 182}},
        {102, "PSHHILFE", Ctl::Button, "?", {366, 190}, {18, 13}, "Hilfe", kStyleNone, {"Microsoft Sans Serif", 8, true}},
        {101, "PSHOK", Ctl::Button, "OK", {390, 190}, {57, 13}},
    }};
    return s;
}

// kunden() casts the base's table back without a check, so the table created here has to be a
// dbkunden.
DTADLGKUN_SUCHE_NEU_VO::DTADLGKUN_SUCHE_NEU_VO(QWidget* owner)
    : DataDialog(spec(), owner, std::make_unique<dbkunden>())
{
    setWindowIcon(TELV());
    addPage(QStringLiteral("TABKUNDEDATEN1"), QStringLiteral("F2 Grunddaten"), new TABKUNDEDATEN1(*this, table()->server()));
}
