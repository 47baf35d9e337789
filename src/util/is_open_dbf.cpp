/*
 * Asks the table layer whether a table is open and answers TRUE for failures too, so a caller that
 * goes ahead only on FALSE leaves missing or undeterminable tables alone.
 */
#include "util/is_open_dbf.h"

#include "platform/dbf/table.h"
#include "platform/gui/message_service.h"

#include <filesystem>

bool IsOpenDBF(const std::string& name)
{
    const std::string table = name + ".DBF";
    const auto open = platform::dbf::Table::isOpenAnywhere(table);
    if (!open && open.error().code == platform::ErrorCode::NotFound) {
        platform::gui::infoBox("INFO!", QString::fromStdString("Datenbank " + table + " nicht vorhanden"));
        return true;
    }
    if (!open) {
        platform::gui::infoBox("INFO", "Fehler Funktion IsOpen() ");
        return true;
    }
    return *open;
}
