// The designer's preview: the model as it stands, unsaved changes included, run on the tables of
// the data folder exactly as the report kit runs a report file, every expression compiled by the
// kit's evaluator.
#pragma once

#include "platform/report/page.h"
#include "platform/report/report_model.h"
#include "platform/runtime/result.h"

#include <QString>

namespace platform::report::designer {

// Errors (German): a source that cannot be opened, an expression that does not compile or fails.
Result<Document> layoutModel(const ReportModel& model, const QString& dataFolder);

} // namespace platform::report::designer
