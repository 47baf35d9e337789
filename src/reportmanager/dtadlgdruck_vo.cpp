/*
 * Describes the print dialog as two forms, an outer one with the tab control and buttons, and a
 * list page placed in that tab control. The page is given the same table object that the dialog
 * holds, which is also the one the derived dialog prints from.
 */
#include "reportmanager/dtadlgdruck_vo.h"

#include "shell/tabdatabrowser.h"
#include "util/kiv.h"

using namespace platform::gui;

namespace reportmanager {

const FormSpec& TABSYSDRUCK_VO::spec()
{
    // The grid is a custom control, so its row carries the function that creates it. Its name must
    // match the one given to the TablePage below.
    static const FormSpec s{"TABSYSDRUCK", "Druckauswahl", {0, 0}, {300, 150}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {300, 150}, {}, kStyleNone, {}, makeControl<TABDATABROWSER>},
    }};
    return s;
}

const std::vector<TableColumn>& TABSYSDRUCK_VO::columns()
{
    static const std::vector<TableColumn> c{
        {"D_MODI", QStringLiteral("Modi:"), 8},
        {"D_BESCHR", QStringLiteral("Beschreibung:"), 61},
    };
    return c;
}

const FormSpec& DTADLGDRUCK_VO::spec()
{
    static const FormSpec s{"dtadlgDruckReportManager_VO", "DataDialog Caption", {0, 0}, {312, 196}, {"MS Shell Dlg", 8}, {
        {105, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {304, 164}},
        {100, "PSHDRUCKEN", Ctl::Button, "&Drucken ", {4, 176}, {60, 14}},
        {101, "CHKVORSCHAU", Ctl::CheckBox, "Vorschau", {72, 177}, {50, 12}},
        {102, "CHKSETUP", Ctl::CheckBox, "Setup", {126, 177}, {40, 12}},
        {104, "PSHENDE", Ctl::Button, "Verlassen", {248, 176}, {60, 14}},
    }};
    return s;
}

// The page needs the finished dialog and its table, so it can only be made after the base class
// has taken the table over.
DTADLGDRUCK_VO::DTADLGDRUCK_VO(::WINSHELL* owner)
    : ChildDataDialog(spec(), owner, std::make_unique<dbSysDruck>())
    , m_list(new TablePage(TABSYSDRUCK_VO::spec(), *this, *table(), QStringLiteral("GRDBROWSER"),
                           TABSYSDRUCK_VO::columns()))
{
    setWindowIcon(Kiv());
    addPage(QStringLiteral("TABSYSDRUCK"), QStringLiteral("Druckauswahl"), m_list);
}

} // namespace reportmanager
