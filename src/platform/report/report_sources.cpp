/*
 * Turns the report's source descriptions and the caller's list into opened tables with their
 * roles. The open method settles the order, driving source first, and hands each source to add,
 * which picks the file, sets the sort order and links a follower to the source it follows. The
 * position in the role list serves as the source's number, so the order of the add calls decides
 * both who drives and whom a follower may name.
 */
#include "platform/report/report_sources.h"

#include <QDir>

namespace platform::report {
namespace {

const DataSource* named(const std::vector<DataSource>& list, const QString& alias)
{
    // With duplicate aliases the first entry wins.
    for (const DataSource& source : list)
        if (source.alias.trimmed().compare(alias, Qt::CaseInsensitive) == 0)
            return &source;
    return nullptr;
}

Error problem(const QString& text)
{
    return makeError(ErrorCode::InvalidArgument, text.toStdString());
}

// A table or index the report file names lies inside the data folder: a relative path without ".."
// (a backslash counts as a separator: report files are written on Windows too).
bool insideDataFolder(const QString& name)
{
    // "sub\kunden.dbf" passes, while "../kunden.dbf" and "C:kunden.dbf" are refused.
    const QString path = name.trimmed().replace(QLatin1Char('\\'), QLatin1Char('/'));
    return !path.isEmpty() && QDir::isRelativePath(path) && !path.contains(QLatin1Char(':'))
           && !path.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

} // namespace

Result<ReportSources> ReportSources::open(const ReportModel& model, const std::vector<DataSource>& list,
                                          const QString& dataFolder, const QString& sortTag)
{
    // The report file's sources, the driving one first.
    std::vector<const SourceSpec*> specs;
    for (const SourceSpec& spec : model.sources)
        if (spec.follows.isEmpty() && !spec.single)
            specs.push_back(&spec);
    // Checked before the other sources join the list, so the size counts driving sources only.
    if (specs.size() > 1)
        return problem(QStringLiteral("Der Bericht hat mehr als eine führende Datenquelle (»%1«, »%2«).")
                           .arg(specs[0]->alias, specs[1]->alias));
    for (const SourceSpec& spec : model.sources)
        if (!spec.follows.isEmpty() || spec.single)
            specs.push_back(&spec);

    ReportSources sources;
    const Place place{dataFolder, sortTag};
    // Driving sources were put in first, so a follower or single source at the front means there
    // is none.
    if (specs.empty() || !specs.front()->follows.isEmpty() || specs.front()->single) {
        // No driving source in the report file: the caller's first entry drives.
        if (list.empty())
            return problem(QStringLiteral("Der Bericht nennt keine führende Datenquelle."));
        if (Status added = sources.add(list.front().alias.trimmed(), &list.front(), nullptr, place); !added)
            return added.error();
    }
    // File order is kept, so a follower finds the sources listed before it already added.
    for (const SourceSpec* spec : specs)
        if (Status added = sources.add(spec->alias, named(list, spec->alias), spec, place); !added)
            return added.error();
    // The caller's other tables stand on their first record for the expressions that read them.
    for (const DataSource& entry : list)
        if (sources.indexOf(entry.alias.trimmed()) < 0)
            if (Status added = sources.add(entry.alias.trimmed(), &entry, nullptr, place); !added)
                return added.error();
    return sources;
}

int ReportSources::indexOf(const QString& alias) const
{
    for (std::size_t i = 0; i < m_roles.size(); ++i)
        if (m_roles[i].table->alias().compare(alias, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

Status ReportSources::add(const QString& alias, const DataSource* entry, const SourceSpec* spec, const Place& place)
{
    // The first source added drives, whatever its description says.
    const bool driving = m_roles.empty();
    std::unique_ptr<SourceTable> table;
    // A table the caller already holds open takes precedence over file names from either side.
    if (entry && entry->server) {
        table = SourceTable::borrow(alias, *entry->server);
    } else {
        QString file = entry ? entry->table.trimmed() : QString();
        QString index = entry ? entry->index : QString();
        // The report file's table is used only when the caller names none, and its index then
        // replaces the caller's too, so that table and index come from the same side.
        if (file.isEmpty() && spec && !spec->table.isEmpty()) {
            for (const QString& name : {spec->table, spec->index})
                if (!name.isEmpty() && !insideDataFolder(name))
                    return problem(QStringLiteral("Die Datei »%1« der Datenquelle »%2« liegt nicht im Datenordner.")
                                       .arg(name, alias));
            // The folder is joined as it stands, so it must bring its own trailing separator.
            file = place.dataFolder + spec->table;
            index = spec->index.isEmpty() ? QString() : place.dataFolder + spec->index;
        }
        if (file.isEmpty())
            return problem(QStringLiteral("Die Datenquelle »%1« ist nicht angegeben.").arg(alias));
        auto opened = SourceTable::open(alias, QDir::fromNativeSeparators(file), index,
                                        entry ? entry->driver.trimmed() : QString());
        if (!opened)
            return opened.error();
        table = std::move(*opened);
    }
    // A borrowed table keeps the order and scope its owner gave it.
    if (!table->borrowed()) {
        const QString callerTag = entry ? entry->tag.trimmed() : QString();
        const QString fileTag = spec ? spec->tag : QString();
        // With caller tag NAME, file tag NR and no sort tag, the driving source is sorted by NAME
        // and a follower by NR, because a follower's key expression is written to suit the file's
        // tag.
        const QString tag = !driving                   ? (!fileTag.isEmpty() ? fileTag : callerTag)
                            : !place.sortTag.isEmpty() ? place.sortTag
                            : !callerTag.isEmpty()     ? callerTag
                                                       : fileTag;
        if (Status ordered = table->setOrder(tag); !ordered)
            return ordered;
    }
    Role role;
    role.table = std::move(table);
    // A source the report file does not describe stays on one record unless it drives.
    role.single = spec ? spec->single : !driving;
    if (spec && !spec->follows.isEmpty()) {
        role.key = spec->key;
        // The new role is not in the list yet, so a source can follow neither itself nor a later
        // one.
        role.follows = indexOf(spec->follows);
        if (role.follows < 0)
            return problem(
                QStringLiteral("Die Datenquelle »%1« folgt »%2«, die vor ihr nicht steht.").arg(alias, spec->follows));
        // Applies to borrowed tables as well: positioning seeks the key in an order.
        if (!role.table->hasOrder())
            return problem(QStringLiteral("Die Datenquelle »%1« braucht eine Sortierung, um »%2« zu folgen.")
                               .arg(alias, spec->follows));
    }
    // Added only after every check, so a failed call leaves the list as it was.
    m_roles.push_back(std::move(role));
    return success();
}

std::vector<SourceTable*> ReportSources::tables() const
{
    // The pointers stay owned by the roles and keep their order; they are valid as long as the
    // roles live.
    std::vector<SourceTable*> tables;
    for (const Role& role : m_roles)
        tables.push_back(role.table.get());
    return tables;
}

} // namespace platform::report
