// The tables of one report run, in the roles the report file gives them: the driving source first,
// then the followers and single-record sources in file order. The caller's data-source list names
// the files; a source the list does not name is opened from the data folder as the report file says.
#pragma once

#include "platform/report/data_source.h"
#include "platform/report/report_model.h"
#include "platform/report/source_table.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::report {

class ReportSources {
public:
    struct Role {
        std::unique_ptr<SourceTable> table;
        int follows = -1;  // the source whose row positions it, or -1
        bool single = false;
        QString key;  // the expression that positions a follower
    };

    // Opens every source with its order: the driving source in `sortTag` when given, else in the
    // caller's tag, else in the report file's; a follower in the report file's tag, else the
    // caller's. Caller entries the report file does not name are opened as single sources.
    // Errors (German): a source that no one names, a table or index that cannot be opened, a tag
    // that does not exist, a follower of an unknown or later source, no driving source.
    static Result<ReportSources> open(const ReportModel& model, const std::vector<DataSource>& list,
                                      const QString& dataFolder, const QString& sortTag);

    std::vector<Role>& roles() { return m_roles; }
    const std::vector<Role>& roles() const { return m_roles; }
    std::vector<SourceTable*> tables() const;

private:
    struct Place {
        QString dataFolder;
        QString sortTag;
    };
    // Opens the next source: the first drives the report.
    Status add(const QString& alias, const DataSource* entry, const SourceSpec* spec, const Place& place);
    int indexOf(const QString& alias) const;

    std::vector<Role> m_roles;
};

} // namespace platform::report
