#include "db/base/system_table_checks.h"

#include "db/base/datafolder.h"
#include "db/base/dbf_browser_vo.h"
#include "db/base/dbfpruef.h"
#include "db/base/dbsysdbf_vo.h"
#include "db/base/dbsysevent_vo.h"
#include "db/base/dbtelv_datenbanken_vo.h"
#include "db/base/dbtelv_update_vo.h"
#include "db/base/dbuser_vo.h"
#include "platform/dbf/file_finder.h"
#include "platform/gui/message_service.h"

namespace db {
namespace {

bool exists(const QString& path)
{
    return platform::dbf::FileFinder::find(path.toStdString()).has_value();
}

QString baseName(const TableSchema& schema)
{
    const QString name = QString::fromStdString(schema.createName.empty() ? schema.fileName : schema.createName);
    return name.left(name.lastIndexOf(QLatin1Char('.')));
}

// The user table is only created: deleted users stay in the file and it has no index.
void checkUser(DBFPRUEF& check, bool, bool)
{
    check.CreateMissing(dataFolder(), dbUser_vo::schema());
}

// A new update table asks for no index; an existing one without its index file gets it rebuilt.
void checkUpdate(DBFPRUEF& check, bool reindex, bool pack)
{
    const TableSchema& schema = dbTELV_Update_VO::schema();
    const QString folder = dataFolder();
    const QString base = baseName(schema);
    if (check.CreateMissing(folder, schema))
        reindex = false;
    else if (!exists(folder + base + QStringLiteral(".CDX")))
        reindex = true;
    reindex = check.DBFPack(folder, base, pack, reindex);
    check.DBFIndex(folder, base, reindex, schema.tags);
}

// The list comes with the installation: a missing one is reported, never created.
void checkDatabaseList(DBFPRUEF& check, bool reindex, bool pack)
{
    const QString folder = dataFolder();
    const QString base = baseName(dbTELV_Datenbanken_VO::schema());
    if (!exists(folder + base + QStringLiteral(".DBF")))
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("TELV_Datenbanken ist Leer"));
    (void)check.DBFPack(folder, base, pack, reindex);
}

} // namespace

void registerSystemTableChecks(CheckRegistry& registry)
{
    registry.addTable(QStringLiteral("SYSDBF"), dbSysDBF_VO::schema());
    registry.addTable(QStringLiteral("SysEvent"), dbSysEvent_VO::schema());
    registry.add(QStringLiteral("USER"), checkUser, &dbUser_vo::schema());
    registry.add(QStringLiteral("TELV_UPDATE"), checkUpdate, &dbTELV_Update_VO::schema());
    registry.add(QStringLiteral("TELV_Datenbanken"), checkDatabaseList, &dbTELV_Datenbanken_VO::schema());
    registry.addTable(QStringLiteral("F_Browser"), dbF_Browser_VO::schema());
}

} // namespace db
