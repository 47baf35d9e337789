// The tables of one report run, in the roles the report file gives them: the driving source first,
// then the followers and single-record sources in file order. The caller's data-source list names
// the files; a source the list does not name is opened from the data folder as the report file says.
#pragma once

#include "platform/report/report_model.h"
#include "platform/report/source_table.h"

#include <QString>
#include <memory>
#include <vector>

namespace platform::report {

// One entry of a caller's data-source list: {alias, table file, index file, tag, driver, server}.
// `server` is a table the caller has opened and scoped already; the report then reads through it.
struct DataSource {
    QString alias;
    QString table;
    QString index;
    QString tag;
    QString driver;
    dataserver::DataServer* server = nullptr;
};

class ReportSources {
public:
    struct Role {
        std::unique_ptr<SourceTable> table;
        int follows = -1;  // the source whose row positions it, or -1
        bool single = false;
        QString key;       // the expression that positions a follower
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
    std::vector<Role> m_roles;
};

} // namespace platform::report
