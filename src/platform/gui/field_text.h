// How a form's edit shows the value of a table field and reads it back: text without its trailing
// blanks, numbers with the field's decimals and a German comma, dates as "dd.mm.yyyy" (empty when
// the date is), logic values as "J" or "N".
#pragma once

#include "platform/dataserver/fieldspec.h"
#include "platform/dataserver/fieldvalue.h"

#include <QString>
#include <optional>

namespace platform::gui {

class FieldText {
public:
    static QString show(const dataserver::FieldValue& value, const dataserver::FieldSpec& spec);
    // The value of the field that the text stands for; nullopt when it is none (a date that does
    // not exist, a number with letters, a text longer than the field or with a character the
    // tables' code page lacks). An empty text is the field's blank value.
    static std::optional<dataserver::FieldValue> read(const QString& text, const dataserver::FieldSpec& spec);
    // The picture a single-line edit of the field takes ("99.99.9999" for dates, else none).
    static QString picture(const dataserver::FieldSpec& spec);
};

} // namespace platform::gui
