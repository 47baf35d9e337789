/*
 * Cleans the seek expression of a print request into a key: " 'r12' " gives R12.
 */
#include "print/document_number.h"

#include "platform/runtime/value.h"

std::optional<QString> documentNumber(const PrintRequest& request)
{
    QString seek = request.searchText(2);
    if (seek.isEmpty())
        return std::nullopt;
    const auto& values = request.searchParameters();
    // A first value that is not text leaves the mark itself in place.
    if (seek.contains(QLatin1Char('?')) && !values.empty()
        && values.front().type() == platform::runtime::ValueType::Text)
        seek = QString::fromStdString(values.front().asText());
    seek.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    return seek.trimmed().toUpper();
}
