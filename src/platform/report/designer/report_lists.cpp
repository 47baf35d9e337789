/*
 * Describes the columns of the source, variable, sum and font lists as pairs of functions: one
 * turns a member of an entry into cell text, the other writes cell text back. Three helpers build
 * such a pair from a member pointer, for plain text, yes/no and positive numbers. editRows() uses
 * the readers to fill the dialog and, once the user confirms, the writers on fresh entries; a
 * writer that returns false ends the edit.
 */
#include "platform/report/designer/report_lists.h"

#include "platform/report/report_xml_p.h"

namespace platform::report::designer {
namespace {

template <class T>
RowField<T> text(const QString& header, QString T::*member)
{
    return {{header, false}, [member](const T& item) { return item.*member; },
            [member](T& item, const QString& value) {
                // Takes the text as typed, untrimmed and even when empty, so a text column never
                // refuses an edit.
                item.*member = value;
                return true;
            }};
}

template <class T>
RowField<T> yesNo(const QString& header, bool T::*member)
{
    return {{header, true}, [member](const T& item) { return item.*member ? QStringLiteral("true") : QString(); },
            [member](T& item, const QString& value) {
                // Whatever is not empty counts as set, not just "true".
                item.*member = !value.isEmpty();
                return true;
            }};
}

// A positive number, read with a decimal comma or point.
template <class T>
RowField<T> positive(const QString& header, double T::*member)
{
    return {{header, false},
            [member](const T& item) { return xml::number(item.*member).replace(QLatin1Char('.'), QLatin1Char(',')); },
            [member](T& item, const QString& value) {
                bool ok = false;
                const double number = QString(value).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
                // Empty, zero and negative input is refused before the member is touched.
                if (!ok || number <= 0)
                    return false;
                item.*member = number;
                return true;
            }};
}

} // namespace

const std::vector<RowField<SourceSpec>>& sourceFields()
{
    // Built on the first call and kept, so the returned reference stays valid. The order here is
    // the column order.
    static const std::vector<RowField<SourceSpec>> fields{
        text(QStringLiteral("Alias"), &SourceSpec::alias),
        text(QStringLiteral("Folgt"), &SourceSpec::follows),
        text(QStringLiteral("Schlüssel"), &SourceSpec::key),
        yesNo(QStringLiteral("Ein Satz"), &SourceSpec::single),
        text(QStringLiteral("Tabelle"), &SourceSpec::table),
        text(QStringLiteral("Index"), &SourceSpec::index),
        text(QStringLiteral("Tag"), &SourceSpec::tag)};
    return fields;
}

const std::vector<RowField<VariableSpec>>& variableFields()
{
    static const std::vector<RowField<VariableSpec>> fields{
        text(QStringLiteral("Name"), &VariableSpec::name),
        text(QStringLiteral("Startwert"), &VariableSpec::init),
        text(QStringLiteral("Ausdruck je Satz"), &VariableSpec::expression)};
    return fields;
}

const std::vector<RowField<SumSpec>>& sumFields()
{
    static const std::vector<RowField<SumSpec>> fields{
        text(QStringLiteral("Name"), &SumSpec::name),
        text(QStringLiteral("Ausdruck"), &SumSpec::expression),
        text(QStringLiteral("Neu bei Gruppe"), &SumSpec::reset),
        yesNo(QStringLiteral("Zählen"), &SumSpec::count)};
    return fields;
}

const std::vector<RowField<FontSpec>>& fontFields()
{
    static const std::vector<RowField<FontSpec>> fields{
        text(QStringLiteral("Name"), &FontSpec::name),
        text(QStringLiteral("Schriftart"), &FontSpec::family),
        positive(QStringLiteral("Größe (Punkt)"), &FontSpec::size),
        yesNo(QStringLiteral("Fett"), &FontSpec::bold),
        yesNo(QStringLiteral("Kursiv"), &FontSpec::italic)};
    return fields;
}

} // namespace platform::report::designer
