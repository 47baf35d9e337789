// One record of the update-command table "TELV_UPDATE.dbf" and the reading of the table: the live
// records in the order of their running numbers (records of equal number in record order).
#pragma once

#include "platform/dbf/env.h"
#include "platform/runtime/result.h"

#include <string>
#include <vector>

struct UpdateCommand {
    double LFDNR = 0;
    std::string VERSION;  // without trailing blanks
    std::string BEFEHL;   // the other fields trimmed
    std::string P1, P2, P3;
};

struct UpdateCommandTable {
    std::vector<UpdateCommand> commands;
    std::uint32_t recordCount = 0;  // of the file, deleted records included
};

platform::Result<UpdateCommandTable> readUpdateCommands(const std::string& path, platform::dbf::Env* env = nullptr);
