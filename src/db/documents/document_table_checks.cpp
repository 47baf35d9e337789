#include "db/documents/document_table_checks.h"

#include "db/base/datafolder.h"
#include "db/base/dbfpruef.h"
#include "db/documents/dbauft_art_vo.h"
#include "db/documents/dbbestaeti_vo.h"
#include "db/documents/dbblitzpau_vo.h"
#include "db/documents/dbmiet_auf_vo.h"
#include "db/documents/dbrech_art_vo.h"
#include "db/documents/dbruriverw_vo.h"
#include "db/documents/dbzahlbem_vo.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"

namespace db {
namespace {

constexpr int kQuickSlots = 10;

// The quick positions are reached by record number: the file is made with its ten blank slots and
// never packed or indexed, so no slot ever changes its number.
void checkQuickPositions(DBFPRUEF& check, bool, bool)
{
    const TableSchema& schema = dbBlitzPau_VO::schema();
    const QString folder = dataFolder();
    if (!check.CreateMissing(folder, schema))
        return;
    const auto path = platform::dbf::FileFinder::find((folder + QString::fromStdString(schema.createName)).toStdString());
    if (!path)
        return;  // the driver could not create it; the next start tries again
    auto table = platform::dbf::Table::open(*path);
    if (!table)
        return;
    for (int slot = 1; slot <= kQuickSlots; ++slot) {
        if (!(*table)->append() || !(*table)->commit() || !(*table)->unlockAll())
            return;
    }
}

} // namespace

void registerDocumentTableChecks(CheckRegistry& registry)
{
    registry.addTable(QStringLiteral("AUFT_ART"), dbAuft_Art_VO::schema());
    registry.addTable(QStringLiteral("MIET_AUF"), dbMiet_Auf_VO::schema());
    registry.addTable(QStringLiteral("RURI_ART"), dbrech_art_vo::schema());
    // The database list names the invoice register by its class, the file is RECHVERW's.
    registry.addTable(QStringLiteral("RECHVERW"), dbRuriVerw_VO::schema());
    registry.addTable(QStringLiteral("RURIVerw"), dbRuriVerw_VO::schema());
    registry.add(QStringLiteral("BLITZPAU"), checkQuickPositions, &dbBlitzPau_VO::schema());
    registry.addTable(QStringLiteral("BESTAETI"), dbBestaeti_VO::schema());
    registry.addTable(QStringLiteral("ZAHLBEM"), dbzahlbem_vo::schema());
}

} // namespace db
