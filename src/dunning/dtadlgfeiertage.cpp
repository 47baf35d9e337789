/*
 * Opens the holiday table, creating its file if needed, and passes it to SmallTableDialog together
 * with the form, the columns and the titles. The dialog adds only the icon and the starting
 * record.
 */
#include "dunning/dtadlgfeiertage.h"

#include "db/base/datafolder.h"
#include "db/base/table_file.h"
#include "db/master/dbfeier.h"
#include "platform/dbf/file_finder.h"
#include "platform/gui/message_service.h"
#include "util/kiv.h"

namespace {

// The holiday table of the data folder, made empty first when the folder has none.
std::unique_ptr<dbFeier> openHolidays()
{
    const QString file = db::dataFile(QString::fromStdString(dbFeier_VO::schema().fileName));
    if (!platform::dbf::FileFinder::find(file.toStdString())) {
        // A failed creation is reported, but the table object is still made and returned.
        if (const platform::Status created = db::createTableFile(file.toStdString(), dbFeier_VO::schema()); !created)
            platform::gui::infoBox(QStringLiteral("ACHTUNG!"),
                                   QStringLiteral("Die Datei >") + file + QStringLiteral("< konnte nicht angelegt werden: ")
                                       + QString::fromStdString(created.error().message));
    }
    return std::make_unique<dbFeier>();
}

} // namespace

// openHolidays() runs as an argument of the base constructor, so its message box can appear before
// the dialog exists. The base takes over ownership of the table.
DTADLGFEIERTAGE::DTADLGFEIERTAGE(QWidget* owner)
    : SmallTableDialog(DTADLGFEIERTAGE_VO::spec(), owner, openHolidays(),
                       {QStringLiteral("TABFEIERTAGETABELLE"), TABFEIERTAGETABELLE_VO::spec(),
                        TABFEIERTAGETABELLE_VO::columns(), QStringLiteral("Feiertage"),
                        platform::gui::MessageIcon::Warning})
{
    setWindowIcon(Kiv());
    table()->GoTop();
}
