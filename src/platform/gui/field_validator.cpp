#include "platform/gui/field_validator.h"

#include "platform/runtime/codepage.h"

namespace platform::gui {

namespace {

bool isSlot(QChar p)
{
    return p == u'9' || p == u'X' || p == u'!';
}

bool fitsSlot(QChar slot, QChar c)
{
    return slot == u'9' ? c.isDigit() || c == u' ' : c.isPrint();
}

} // namespace

bool tableCanHold(const QString& text)
{
    return runtime::fromUtf8(text.toStdString(), runtime::CodePage::Cp850).ok();
}

void FieldValidator::setNumber(int length, int decimals)
{
    m_numberLength = length;
    m_decimals = decimals;
}

QValidator::State FieldValidator::validate(QString& input, int& pos) const
{
    if (m_tableText && !tableCanHold(input))
        return Invalid;
    if (m_numberLength > 0)
        return validateNumber(input);
    if (!m_picture.isEmpty())
        return validatePicture(input, pos);
    if (m_width > 0 && input.size() > m_width)
        return Invalid;
    for (QChar& c : input)
        c = cased(c);
    return Acceptable;
}

// Grammar: ["-"] digit* [("," | ".") digit*]; the integer part (with its sign) takes what the field
// leaves beside the comma and the decimals.
QValidator::State FieldValidator::validateNumber(QString& input) const
{
    const int integerWidth = m_decimals > 0 ? m_numberLength - m_decimals - 1 : m_numberLength;
    int integerLength = 0;
    int decimals = -1;  // -1: no comma yet
    for (qsizetype i = 0; i < input.size(); ++i) {
        QChar& c = input[i];
        if (c == u'-' && i == 0) {
            ++integerLength;
        } else if ((c == u',' || c == u'.') && decimals < 0 && m_decimals > 0) {
            c = u',';
            decimals = 0;
        } else if (c.isDigit() && decimals < 0) {
            ++integerLength;
        } else if (c.isDigit()) {
            ++decimals;
        } else {
            return Invalid;
        }
    }
    return integerLength <= integerWidth && decimals <= m_decimals ? Acceptable : Invalid;
}

QValidator::State FieldValidator::validatePicture(QString& input, int& pos) const
{
    QString out;
    int newPos = pos;
    // A German keyboard's decimal comma stands for the point of a number or date picture, where
    // no text slot takes it as it is.
    const bool commaIsPoint = m_picture.contains(u'.') && !m_picture.contains(u',');
    for (qsizetype i = 0; i < input.size(); ++i) {
        const bool textSlot = out.size() < m_picture.size() && isSlot(m_picture[out.size()]) &&
                              m_picture[out.size()] != u'9';
        const QChar c = input[i] == u',' && commaIsPoint && !textSlot ? QChar(u'.') : input[i];
        while (out.size() < m_picture.size() && !isSlot(m_picture[out.size()]) && c != m_picture[out.size()]) {
            out += m_picture[out.size()];
            if (i < pos)
                ++newPos;
        }
        if (out.size() >= m_picture.size())
            return Invalid;
        const QChar slot = m_picture[out.size()];
        if (isSlot(slot) && !fitsSlot(slot, c)) {
            // A fixed character typed early closes its group of digits: the digits typed so far
            // move to the group's end behind leading zeros ("1." in "99.99" gives "01.").
            const qsizetype literal = m_picture.indexOf(c, out.size());
            if (literal < 0)
                return Invalid;
            for (qsizetype k = out.size(); k < literal; ++k)
                if (m_picture[k] != u'9')
                    return Invalid;
            qsizetype groupStart = out.size();
            while (groupStart > 0 && m_picture[groupStart - 1] == u'9')
                --groupStart;
            const qsizetype zeros = literal - out.size();
            out.insert(groupStart, QString(zeros, u'0'));
            if (i < pos)
                newPos += int(zeros);
        }
        out += slot == u'!' ? c.toUpper() : cased(c);
    }
    input = out;
    pos = newPos;
    return Acceptable;
}

} // namespace platform::gui
