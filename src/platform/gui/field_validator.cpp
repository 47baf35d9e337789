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
        if (isSlot(m_picture[out.size()]) && !c.isDigit() && c != u' ') {
            // A fixed character typed early closes its group of digits: the digits typed so far
            // move to the group's end behind leading zeros ("1." in "99.99" gives "01.").
            const qsizetype literal = m_picture.indexOf(c, out.size());
            if (literal < 0)
                return Invalid;
            for (qsizetype k = out.size(); k < literal; ++k)
                if (!isSlot(m_picture[k]))
                    return Invalid;
            qsizetype groupStart = out.size();
            while (groupStart > 0 && isSlot(m_picture[groupStart - 1]))
                --groupStart;
            const qsizetype zeros = literal - out.size();
            out.insert(groupStart, QString(zeros, u'0'));
            if (i < pos)
                newPos += int(zeros);
        }
        out += c;
    }
    input = out;
    pos = newPos;
    return Acceptable;
}

} // namespace platform::gui
