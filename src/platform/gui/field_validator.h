// Refuses input a field cannot hold: longer than the field's width, or not fitting its picture.
// In a picture a 9 takes one digit (or a blank, as numbers come right-aligned) and every other character stands in the field as it is;
// typing a digit where the picture has a fixed character inserts that character first
// ("1203" in "99.99.9999" becomes "12.03"), and typing the fixed character early fills the
// digits of its group with leading zeros ("1.2." becomes "01.02.").
#pragma once

#include <QValidator>

namespace platform::gui {

class FieldValidator : public QValidator {
public:
    explicit FieldValidator(QObject* parent = nullptr) : QValidator(parent) {}

    void setWidth(int width) { m_width = width; }  // 0: no limit
    void setPicture(const QString& picture) { m_picture = picture; }

    State validate(QString& input, int& pos) const override;

private:
    int m_width = 0;
    QString m_picture;
};

} // namespace platform::gui
