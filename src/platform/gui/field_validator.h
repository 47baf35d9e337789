// Refuses input a field cannot hold: longer than the field's width, not fitting its picture, a
// character the tables' code page has not, or no number of the field's size.
// In a picture a 9 takes one digit (or a blank, as numbers come right-aligned), an X any character
// and a ! any character in upper case; every other character stands in the field as it is. Typing a
// digit where the picture has a fixed character inserts that character first ("1203" in
// "99.99.9999" becomes "12.03"), and typing the fixed character early fills the digits of its group
// with leading zeros ("1.2." becomes "01.02.").
#pragma once

#include <QValidator>

namespace platform::gui {

class FieldValidator : public QValidator {
public:
    explicit FieldValidator(QObject* parent = nullptr) : QValidator(parent) {}

    void setWidth(int width) { m_width = width; }  // 0: no limit
    // The width that limits free text; 0 when there is none or a picture or number size decides.
    int textWidth() const { return m_numberLength == 0 && m_picture.isEmpty() ? m_width : 0; }
    void setPicture(const QString& picture) { m_picture = picture; }
    // Typed letters become capitals.
    void setUpperCase(bool upper) { m_upper = upper; }
    // A number of a numeric field of that length and decimals: an optional minus and digits, and
    // with decimals a comma (a typed point counts as the comma) and at most that many digits after
    // it. Length 0 switches the number mode off.
    void setNumber(int length, int decimals);
    // Only characters the tables' code page (DOS 850) can hold.
    void setTableText(bool on) { m_tableText = on; }

    State validate(QString& input, int& pos) const override;

private:
    State validatePicture(QString& input, int& pos) const;
    State validateNumber(QString& input) const;
    QChar cased(QChar c) const { return m_upper ? c.toUpper() : c; }

    int m_width = 0;
    QString m_picture;
    bool m_upper = false;
    bool m_tableText = false;
    int m_numberLength = 0;
    int m_decimals = 0;
};

// True when the tables' code page can hold every character of the text.
bool tableCanHold(const QString& text);

} // namespace platform::gui
