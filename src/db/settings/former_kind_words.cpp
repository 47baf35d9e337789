#include "db/settings/former_kind_words.h"

#include "db/settings/dbsysdruck_vo.h"
#include "platform/dbf/file_finder.h"

#include <array>
#include <utility>

namespace db {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 2> kFormerWords{{
    {"ZUVUDIDO", "RECHNUNG"},
    {"ZEZEDAZOSINFO", "RECHNUNGSINFO"},
}};

// The current word for a former one; empty when `stored` is no former word.
QString currentWord(const QString& stored)
{
    for (const auto& [former, current] : kFormerWords)
        if (stored.trimmed().compare(QLatin1String(former), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(current);
    return {};
}

// Rewrites the current record's former words; true when none was refused.
bool renameInRecord(dbSYSDRUCK_VO& table)
{
    db::Field* fields[] = {&table.D_INDEX_1, &table.D_INDEX_2, &table.D_VOR_REP};
    bool former = false;
    for (db::Field* field : fields)
        former = former || !currentWord(field->value().toText()).isEmpty();
    if (!former)
        return true;
    if (!table.RLOCK())
        return false;
    bool written = true;
    // The lock re-read the record: another station may have renamed it meanwhile.
    for (db::Field* field : fields)
        if (const QString word = currentWord(field->value().toText()); !word.isEmpty())
            written = written && !field->assign(word).isNil();
    written = written && table.Commit();
    return table.UNlock() && written;
}

} // namespace

bool renameFormerKindWords(const QString& dataFolder)
{
    const auto found = platform::dbf::FileFinder::find(
        (dataFolder + QString::fromStdString(dbSYSDRUCK_VO::schema().fileName)).toStdString());
    if (!found)
        return true;
    dbSYSDRUCK_VO table(QString::fromStdString(*found));
    if (!table.Used())
        return false;
    // Record order: a renamed key must not move the record past the loop or back into it.
    table.SETORDER(QString());
    bool renamed = true;
    for (bool more = table.GoTop() && !table.EoF(); more && renamed; more = table.Skip(1) && !table.EoF())
        renamed = renameInRecord(table);
    table.Close();
    return renamed;
}

} // namespace db
