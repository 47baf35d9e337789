// Expression texts stored in print definitions (data sources, variable defaults), evaluated in the
// expression language. The stored text is compiled on its own; the run's values reach it only as
// memory variables, never spliced into the text, and no table field is visible to it.
#pragma once

#include "platform/report/data_source.h"
#include "platform/runtime/result.h"
#include "platform/runtime/value.h"

#include <QString>
#include <utility>
#include <vector>

namespace db {

class SysDruckExpression {
public:
    using Variables = std::vector<std::pair<QString, platform::runtime::Value>>;

    // Errors: the text's syntax error (position and token), or an evaluation error.
    static platform::Result<platform::runtime::Value> evaluate(const QString& text, const Variables& variables);

    // The data sources of D_DBFSWAP with the memory variable cPfad set to the run's folder. A result
    // that is no list of entries of at least five texts is an error.
    static platform::Result<std::vector<platform::report::DataSource>> dataSources(const QString& text,
                                                                                   const QString& folder);
};

} // namespace db
