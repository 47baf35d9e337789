#include "platform/gui/field_edit.h"

#include "platform/gui/field_text.h"

namespace platform::gui {

FieldEdit::FieldEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_validator(new FieldValidator(this))
{
    setValidator(m_validator);
}

void FieldEdit::setFieldWidth(int width)
{
    m_validator->setWidth(width);
}

void FieldEdit::setPicture(const QString& picture)
{
    m_validator->setPicture(picture);
}

void FieldEdit::setUpperCase(bool upper)
{
    m_validator->setUpperCase(upper);
}

void FieldEdit::setNumber(int length, int decimals)
{
    m_validator->setNumber(length, decimals);
    setAlignment(length > 0 ? Qt::AlignRight : Qt::AlignLeft);
}

void FieldEdit::setTableText(bool on)
{
    m_validator->setTableText(on);
}

void FieldEdit::setField(const dataserver::FieldSpec& spec)
{
    if (spec.type == 'N' || spec.type == 'F') {
        setNumber(spec.length, spec.decimals);
    } else if (spec.type == 'D') {
        setPicture(FieldText::picture(spec));
    } else {
        setFieldWidth(spec.length);
        setTableText(true);
    }
}

Status FieldEdit::setValue(const QString& value)
{
    QString fitted = value;
    int pos = int(fitted.size());
    if (m_validator->validate(fitted, pos) == QValidator::Invalid)
        return makeError(ErrorCode::Overflow, "value does not fit the field", objectName().toStdString());
    setText(fitted);
    return success();
}

} // namespace platform::gui
