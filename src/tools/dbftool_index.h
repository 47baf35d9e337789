// The index side of dbftool: seek, eval, check and reindex, and the structural CDX for the other
// commands (tags of "info", "list --tag", TAG lines of "create").
//   seek FILE --tag NAME [--soft] [--last] KEY | --keys KEYFILE
//   eval FILE EXPR [--tag NAME]
//   check FILE        exit 1 naming the first fault
//   reindex FILE
#pragma once

#include "platform/dbf/table.h"
#include "platform/runtime/result.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tools {

class DbfToolIndex {
public:
    DbfToolIndex(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

    // The exit status of an index command, or nullopt when args name none.
    std::optional<int> run(const std::vector<std::string>& args);

    // Opens a table with its structural index attached.
    static platform::Result<std::unique_ptr<platform::dbf::Table>> openTable(const std::string& file,
                                                                           const platform::dbf::OpenOptions& options);

private:
    int seek(const std::vector<std::string>& args);
    int eval(const std::vector<std::string>& args);
    int check(const std::string& file);
    int reindex(const std::string& file);
    int fail(int status, const std::string& message);

    std::ostream& m_out;
    std::ostream& m_err;
};

} // namespace tools
