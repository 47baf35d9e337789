// The check of a table's files ("dbftool check" and the crash tests): opening heals what a writer
// that stopped left behind; what is still wrong is a fault.
#pragma once

#include "platform/dbf/env.h"
#include "platform/runtime/result.h"

#include <string>

namespace platform::dbf {

class Table;

class TableCheck {
public:
    // The first fault as an error: Corruption for a table file left empty by a creation that
    // stopped, a header that does not fit the file (field list, record length, record count), a
    // memo that cannot be read, or a structural index that is damaged or does not match the
    // records (cdx_checker.h); NotFound for a structural index file that is missing. Errors of
    // the file system as they come.
    static Status run(const std::string& path, Env* env = nullptr);
    // Reads every record and its memos: the first that cannot be read as an error (one of a memo
    // names the memo file first, then the record and field).
    static Status checkMemos(Table& table);
};

} // namespace platform::dbf
