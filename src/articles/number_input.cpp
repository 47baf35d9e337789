/*
 * Describes a numeric field of the given length and decimals and has FieldText read the text by
 * its rules.
 */
#include "articles/number_input.h"

#include "platform/gui/field_text.h"

double numberInput(const QString& text, int length, int decimals)
{
    platform::dataserver::FieldSpec spec;
    spec.type = 'N';
    spec.length = length;
    spec.decimals = decimals;
    const auto value = platform::gui::FieldText::read(text, spec);
    return value ? value->toNumber() : 0.0;
}
