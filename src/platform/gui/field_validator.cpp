#include "platform/gui/field_validator.h"

namespace platform::gui {

namespace {

bool isSlot(QChar p)
{
    return p == u'9';
}

} // namespace

QValidator::State FieldValidator::validate(QString& input, int& pos) const
{
    if (m_picture.isEmpty())
        return m_width > 0 && input.size() > m_width ? Invalid : Acceptable;

    QString out;
    int newPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        while (out.size() < m_picture.size() && !isSlot(m_picture[out.size()]) && c != m_picture[out.size()]) {
            out += m_picture[out.size()];
            if (i < pos)
                ++newPos;
        }
        if (out.size() >= m_picture.size())
            return Invalid;
        if (isSlot(m_picture[out.size()]) && !c.isDigit() && c != u' ')
            return Invalid;
        out += c;
    }
    input = out;
    pos = newPos;
    return Acceptable;
}

} // namespace platform::gui
