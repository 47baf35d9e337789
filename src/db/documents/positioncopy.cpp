/*
 * Holds the field maps for copying positions between tables, the loop that carries them out, and
 * the filling of period placeholders in a text. A map only names fields; copyFields reads and
 * writes them one by one on the current records and moves neither table. Whatever a map omits, the
 * caller has to write.
 */
#include "db/documents/positioncopy.h"

namespace db {

namespace {

// A text without the placeholder stays as it is.
void replaceFirst(QString& text, const QString& placeholder, const QString& value)
{
    const qsizetype at = text.indexOf(placeholder, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, placeholder.size(), value);
}

} // namespace

const std::vector<FieldCopy>& PositionCopy::orderToInvoice()
{
    // The invoice positions have no A_PREIS column, so the order's price goes to A_GRUND_PR and
    // A_LEER4 to A_END_PR.
    static const std::vector<FieldCopy> map{
        {"A_AUFTRAG", "A_AUFTRAG"}, {"A_POSITION", "A_POSITION"}, {"A_ANZAHL", "A_ANZAHL"},
        {"A_ART_NR", "A_ART_NR"},   {"A_ART_ID", "A_ART_ID"},     {"A_INFO1", "A_INFO1"},
        {"A_KURZTEXT", "A_KURZTEXT"}, {"A_EINHEIT", "A_EINHEIT"}, {"A_MWST", "A_MWST"},
        {"A_LEER2", "A_LEER2"},     {"A_BESTAND", "A_BESTAND"},   {"A_MIN_BEST", "A_MIN_BEST"},
        {"A_BILDER", "A_BILDER"},   {"A_PREIS", "A_GRUND_PR"},    {"A_LEER4", "A_END_PR"},
    };
    return map;
}

const std::vector<FieldCopy>& PositionCopy::offerToOrder()
{
    // Unlike the invoice map, this one carries A_TEXT as it stands, so period placeholders survive
    // into the order.
    static const std::vector<FieldCopy> map{
        {"A_ANZAHL", "A_ANZAHL"},   {"A_ART_ID", "A_ART_ID"},     {"A_ART_NR", "A_ART_NR"},
        {"A_KURZTEXT", "A_KURZTEXT"}, {"A_TEXT", "A_TEXT"},       {"A_EINHEIT", "A_EINHEIT"},
        {"A_AKT_BEST", "A_AKT_BEST"}, {"A_PREIS", "A_PREIS"},     {"A_POSITION", "A_POSITION"},
        {"A_MWST", "A_MWST"},       {"A_LEER2", "A_LEER2"},       {"A_INFO1", "A_INFO1"},
        {"A_BILDER", "A_BILDER"},
    };
    return map;
}

const std::vector<FieldCopy>& PositionCopy::orderPositionToArticle()
{
    static const std::vector<FieldCopy> map{
        {"A_ART_NR", "A_ART_NR"}, {"A_EINHEIT", "A_EINHEIT"}, {"A_KURZTEXT", "A_KURZTEXT"},
        {"A_AKT_BEST", "A_AKT_BEST"}, {"A_PREIS", "A_PREIS"}, {"A_TEXT", "A_TEXT"},
        {"A_LEER2", "A_LEER2"},   {"A_MWST", "A_MWST"},       {"A_BILDER", "A_BILDER"},
    };
    return map;
}

const std::vector<FieldCopy>& PositionCopy::invoicePositionToArticle()
{
    // Differs from the order map in one pair: the price comes from A_GRUND_PR, the reverse of the
    // renaming done for the invoice.
    static const std::vector<FieldCopy> map{
        {"A_ART_NR", "A_ART_NR"}, {"A_EINHEIT", "A_EINHEIT"}, {"A_KURZTEXT", "A_KURZTEXT"},
        {"A_AKT_BEST", "A_AKT_BEST"}, {"A_GRUND_PR", "A_PREIS"}, {"A_TEXT", "A_TEXT"},
        {"A_LEER2", "A_LEER2"},   {"A_MWST", "A_MWST"},       {"A_BILDER", "A_BILDER"},
    };
    return map;
}

bool PositionCopy::copyFields(DBGRUNDSERVER& from, DBGRUNDSERVER& to, const std::vector<FieldCopy>& map)
{
    for (const FieldCopy& field : map) {
        const platform::dataserver::FieldValue value = from.FIELDGET(field.from);
        // NIL stands for failure on both sides, so a field that can't be read ends the copy just
        // as a refused write does. An empty text is not NIL and is copied.
        if (value.isNil() || to.FIELDPUT(field.to, value).isNil())
            return false;
    }
    return true;
}

QString PositionCopy::insertPeriod(const QString& text, platform::runtime::Date from, platform::runtime::Date until)
{
    QString result = text;
    // Trimming comes before the replacing, so a blank uncovered by an empty date stays: "to
    // ##BIS##" without an end date becomes "to ".
    while (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    // An empty date is an empty text, not the blanks and points of an empty date field.
    const auto german = [](platform::runtime::Date date) {
        return date.isEmpty() ? QString() : QString::fromStdString(date.toGerman());
    };
    // Only the first match is replaced; a second "##VON##" stays in the text.
    replaceFirst(result, QStringLiteral("##VON##"), german(from));
    replaceFirst(result, QStringLiteral("##BIS##"), german(until));
    return result;
}

} // namespace db
