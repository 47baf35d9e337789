/*
 * Passes the field's text through Date and back, so that the field shows the date returned.
 */
#include "invoices/date_field.h"

#include "platform/gui/field_edit.h"

using platform::runtime::Date;

Date readDateField(platform::gui::FieldEdit& edit)
{
    const Date date = Date::fromGerman(edit.text().toStdString());
    static_cast<void>(edit.setValue(date.isEmpty() ? QString() : QString::fromStdString(date.toGerman())));
    return date;
}
