// The columns in which the designer shows the report's lists: data sources, variables, sums and
// fonts, each edited in a RowTableDialog.
#pragma once

#include "platform/report/designer/row_table_dialog.h"
#include "platform/report/report_model.h"

namespace platform::report::designer {

const std::vector<RowField<SourceSpec>>& sourceFields();
const std::vector<RowField<VariableSpec>>& variableFields();
const std::vector<RowField<SumSpec>>& sumFields();
const std::vector<RowField<FontSpec>>& fontFields();

} // namespace platform::report::designer
