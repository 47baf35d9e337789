// One entry of a report's data-source list: {alias, table file, index file, tag, driver, server}.
// `server` is a table the caller has opened and scoped already; the report then reads through it.
#pragma once

#include <QString>

namespace platform::dataserver {
class DataServer;
}

namespace platform::report {

struct DataSource {
    QString alias;
    QString table;
    QString index;
    QString tag;
    QString driver;
    dataserver::DataServer* server = nullptr;
};

} // namespace platform::report
