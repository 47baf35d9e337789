// dbftool: look into and change a data folder's tables from the command line.
//   info FILE | list FILE [--tag NAME] [--fields A,B] [--deleted] | create FILE SCHEMA
//   append FILE CSV | pack FILE | zap FILE
//   seek, eval, check, reindex (dbftool_index.h)
// Output is UTF-8. Exit status: 0 success, 1 failed check, 2 usage or file error (message on stderr).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tools {

class DbfTool {
public:
    static constexpr int kOk = 0;
    static constexpr int kCheckFailed = 1;
    static constexpr int kUsageOrFileError = 2;

    DbfTool(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}
    int run(const std::vector<std::string>& args);

private:
    int info(const std::string& file);
    int list(const std::vector<std::string>& args);
    int create(const std::string& file, const std::string& schema);
    int append(const std::string& file, const std::string& csv);
    int packOrZap(const std::string& file, bool zap);
    int usage();
    int fail(int status, const std::string& message);

    std::ostream& m_out;
    std::ostream& m_err;
};

} // namespace tools
