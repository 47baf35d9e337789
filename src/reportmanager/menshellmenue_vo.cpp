/*
 * Holds the main window's menu as a fixed table, which MENSHELL passes to the menu builder
 * together with the menu bar.
 */
#include "reportmanager/menshellmenue_vo.h"

namespace reportmanager {

const MenuSpec& MENSHELLMENUE_VO::spec()
{
    using K = MenuKind;
    // The second number is the depth: the rows at 1 belong to the popup at 0 above them, so their
    // order matters. The last name in a row is its command.
    static const MenuSpec s{"MENSHELLMENUE_VO", {
        {20334, 0, K::Popup, "&Dateien", "_DATEIEN"},
        {20335, 1, K::Item, "Angebot", "DRUCKANGEBOT"},
        {20336, 1, K::Item, "Rechnung", "DRUCKZEZEDAZO"},
        {20337, 1, K::Item, "Kunde", "DRUCKKUNDE"},
        {20338, 1, K::Item, "Artikel", "DRUCKARTIKEL"},
        {20339, 1, K::Item, "Mahnwesen", "DRUCKMAHNWESEN"},
        {20340, 1, K::Item, "Rechnungsinfo", "DRUCKZEZEDAZOSINFO", true},
        {20342, 1, K::Item, "&Beenden\tALT+F4", "DATAWINDOWENDE", false, QKeySequence(Qt::ALT | Qt::Key_F4)},
        {20343, 0, K::Popup, "&Info", "_INFO"},
        {20344, 1, K::Item, "&Programminfo", "INFOWINDOW"},
        {20345, 1, K::Item, "&Hilfe", "HILFE1"},
    }};
    return s;
}

} // namespace reportmanager
