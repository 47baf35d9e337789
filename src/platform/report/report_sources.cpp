#include "platform/report/report_sources.h"

#include <QDir>

namespace platform::report {
namespace {

const DataSource* named(const std::vector<DataSource>& list, const QString& alias)
{
    for (const DataSource& source : list)
        if (source.alias.trimmed().compare(alias, Qt::CaseInsensitive) == 0)
            return &source;
    return nullptr;
}

Error problem(const QString& text)
{
    return makeError(ErrorCode::InvalidArgument, text.toStdString());
}

} // namespace

Result<ReportSources> ReportSources::open(const ReportModel& model, const std::vector<DataSource>& list,
                                          const QString& dataFolder, const QString& sortTag)
{
    // The report file's sources, the driving one first; then the caller's others.
    std::vector<const SourceSpec*> specs;
    for (const SourceSpec& spec : model.sources)
        if (spec.follows.isEmpty() && !spec.single)
            specs.push_back(&spec);
    if (specs.size() > 1)
        return problem(QStringLiteral("Der Bericht hat mehr als eine führende Datenquelle (»%1«, »%2«).")
                           .arg(specs[0]->alias, specs[1]->alias));
    for (const SourceSpec& spec : model.sources)
        if (!spec.follows.isEmpty() || spec.single)
            specs.push_back(&spec);

    ReportSources sources;
    std::vector<QString> aliases;
    const auto openOne = [&](const QString& alias, const DataSource* entry, const SourceSpec* spec,
                             bool driving) -> Status {
        std::unique_ptr<SourceTable> table;
        if (entry && entry->server) {
            table = SourceTable::borrow(alias, *entry->server);
        } else {
            QString file = entry ? entry->table.trimmed() : QString();
            QString index = entry ? entry->index : QString();
            if (file.isEmpty() && spec && !spec->table.isEmpty()) {
                file = dataFolder + spec->table;
                index = spec->index.isEmpty() ? QString() : dataFolder + spec->index;
            }
            if (file.isEmpty())
                return problem(QStringLiteral("Die Datenquelle »%1« ist nicht angegeben.").arg(alias));
            auto opened = SourceTable::open(alias, QDir::fromNativeSeparators(file), index,
                                            entry ? entry->driver.trimmed() : QString());
            if (!opened)
                return opened.error();
            table = std::move(*opened);
        }
        const QString callerTag = entry ? entry->tag.trimmed() : QString();
        const QString fileTag = spec ? spec->tag : QString();
        QString tag = driving ? (!sortTag.isEmpty() ? sortTag : !callerTag.isEmpty() ? callerTag : fileTag)
                              : (!fileTag.isEmpty() ? fileTag : callerTag);
        if (!table->borrowed())
            if (Status ordered = table->setOrder(tag); !ordered)
                return ordered;
        Role role;
        role.table = std::move(table);
        if (spec) {
            role.single = spec->single;
            role.key = spec->key;
            if (!spec->follows.isEmpty()) {
                for (std::size_t i = 0; i < aliases.size(); ++i)
                    if (aliases[i].compare(spec->follows, Qt::CaseInsensitive) == 0)
                        role.follows = int(i);
                if (role.follows < 0)
                    return problem(QStringLiteral("Die Datenquelle »%1« folgt »%2«, die vor ihr nicht steht.")
                                       .arg(alias, spec->follows));
                if (!role.table->hasOrder())
                    return problem(QStringLiteral("Die Datenquelle »%1« braucht eine Sortierung, um »%2« zu folgen.")
                                       .arg(alias, spec->follows));
            }
        } else {
            role.single = !driving;
        }
        sources.m_roles.push_back(std::move(role));
        aliases.push_back(alias);
        return success();
    };

    if (specs.empty() || !specs.front()->follows.isEmpty() || specs.front()->single) {
        // No driving source in the report file: the caller's first entry drives.
        if (list.empty())
            return problem(QStringLiteral("Der Bericht nennt keine führende Datenquelle."));
        if (Status opened = openOne(list.front().alias.trimmed(), &list.front(), nullptr, true); !opened)
            return opened.error();
    }
    for (const SourceSpec* spec : specs) {
        const bool driving = sources.m_roles.empty();
        if (Status opened = openOne(spec->alias, named(list, spec->alias), spec, driving); !opened)
            return opened.error();
    }
    for (const DataSource& entry : list) {
        bool known = false;
        for (const QString& alias : aliases)
            known = known || alias.compare(entry.alias.trimmed(), Qt::CaseInsensitive) == 0;
        if (!known)
            if (Status opened = openOne(entry.alias.trimmed(), &entry, nullptr, false); !opened)
                return opened.error();
    }
    return sources;
}

std::vector<SourceTable*> ReportSources::tables() const
{
    std::vector<SourceTable*> tables;
    for (const Role& role : m_roles)
        tables.push_back(role.table.get());
    return tables;
}

} // namespace platform::report
