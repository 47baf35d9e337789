// The documented structures of the print, header/footer, dunning and letter tables.
#pragma once

#include "table_expectations.h"

namespace dbtest {

const std::vector<ExpectedTable>& expectedSettingsTables();

} // namespace dbtest
