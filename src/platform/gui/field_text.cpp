/*
 * Converts between table values and the text of an edit, choosing the conversion by the field's
 * type letter in both directions. A type without a case of its own is treated as text. Reading
 * keeps blank input, which gives a value, apart from unreadable input, which gives nullopt.
 */
#include "platform/gui/field_text.h"

#include "platform/gui/field_validator.h"
#include "platform/runtime/number_format.h"

namespace platform::gui {

using dataserver::FieldSpec;
using dataserver::FieldValue;

QString FieldText::show(const FieldValue& value, const FieldSpec& spec)
{
    switch (spec.type) {
    case 'N':
    case 'F':
        return QString::fromStdString(runtime::formatGerman(value.toNumber(), spec.decimals, false));
    case 'D': {
        const runtime::Date date = value.toDate();
        return date.isEmpty() ? QString() : QString::fromStdString(date.toGerman());
    }
    case 'L':
        return value.toLogic() ? QStringLiteral("J") : QStringLiteral("N");
    default: {
        // Only blanks at the end go; leading ones belong to the text.
        QString text = value.toText();
        qsizetype end = text.size();
        while (end > 0 && text[end - 1] == QLatin1Char(' '))
            --end;
        text.truncate(end);
        return text;
    }
    }
}

std::optional<FieldValue> FieldText::read(const QString& text, const FieldSpec& spec)
{
    const QString trimmed = text.trimmed();
    switch (spec.type) {
    case 'N':
    case 'F': {
        QString number = trimmed;
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        if (number.isEmpty() || number == QLatin1String("-") || number == QLatin1String("."))
            return FieldValue(0.0);
        bool ok = false;
        const double value = number.toDouble(&ok);
        return ok ? std::optional<FieldValue>(FieldValue(value)) : std::nullopt;
    }
    case 'D': {
        QString digits = trimmed;
        digits.remove(QLatin1Char('.'));
        // An unfilled date picture, only points and blanks, counts as the empty date. Removing the
        // points can leave blanks at the ends, hence the second trim.
        if (digits.trimmed().isEmpty())
            return FieldValue(runtime::Date());
        const runtime::Date date = runtime::Date::fromGerman(trimmed.toStdString());
        return date.isEmpty() ? std::nullopt : std::optional<FieldValue>(FieldValue(date));
    }
    case 'L':
        // Whatever is not J or T reads as false, empty text included.
        return FieldValue(trimmed.compare(QLatin1String("J"), Qt::CaseInsensitive) == 0
                          || trimmed.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0);
    case 'C':
        // The untrimmed text is measured, so trailing blanks count towards the length; a length of
        // 0 sets no limit.
        if ((spec.length > 0 && text.size() > spec.length) || !tableCanHold(text))
            return std::nullopt;
        return FieldValue(text);
    default:
        return FieldValue(text);
    }
}

QString FieldText::picture(const FieldSpec& spec)
{
    return spec.type == 'D' ? QStringLiteral("99.99.9999") : QString();
}

} // namespace platform::gui
