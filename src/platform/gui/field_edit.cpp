#include "platform/gui/field_edit.h"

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
