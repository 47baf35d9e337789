/*
 * Replaces the stored I_DIFF of the rows with the result of dbRURIVerw::openAmount, by reading
 * five more fields than the caller asked for and cutting them off again.
 */
#include "invoices/register_list_source.h"

#include "db/documents/dbruriverw.h"

using platform::dataserver::FieldValue;
using platform::gui::GridWindow;
using platform::gui::GridWindowRequest;

GridWindow RegisterListSource::window(const GridWindowRequest& request)
{
    // Without I_DIFF among the requested fields there is nothing to work out, so the request
    // passes through unchanged.
    const qsizetype open = request.fields.indexOf(QStringLiteral("I_DIFF"));
    if (open < 0)
        return TableGridSource::window(request);
    // The fields the open amount is worked out from, read behind those asked for.
    GridWindowRequest wider = request;
    // Also the index of the first added field: with ten fields asked for, the extras are values 10
    // to 14.
    const auto asked = static_cast<std::size_t>(request.fields.size());
    wider.fields << QStringLiteral("I_LEER7") << QStringLiteral("I_R_BUCH") << QStringLiteral("I_BRU_RURI")
                 << QStringLiteral("I_ZAHLT") << QStringLiteral("I_DIFF");
    GridWindow rows = TableGridSource::window(wider);
    for (platform::gui::GridRow& row : rows.rows) {
        // A row too short to hold the extras keeps its values as read.
        if (row.values.size() < asked + 5)
            continue;
        const auto read = [&row, asked](std::size_t i) { return row.values[asked + i]; };
        const Money amount = dbRURIVerw::openAmount(read(0).toDate(), read(1).toDate(), read(2).toNumber(),
                                                    read(3).toNumber(), read(4).toNumber());
        row.values[static_cast<std::size_t>(open)] = FieldValue(amount.value());
        row.values.resize(asked);
    }
    return rows;
}
