#include "shell/print_request.h"

#include "platform/gui/message_service.h"
#include "platform/xbase/expression.h"

QString PrintRequest::text(qsizetype index) const
{
    return index < m_elements.size() ? m_elements.at(index).toString() : QString();
}

QStringList PrintRequest::list(qsizetype index) const
{
    return index < m_elements.size() ? m_elements.at(index).toStringList() : QStringList();
}

QChar PrintRequest::orderDigit() const
{
    const QString key = text(0);
    return key.isEmpty() ? QChar() : key.at(0);
}

QString PrintRequest::scopeValue() const
{
    return text(0).mid(2);
}

QString PrintRequest::caption(const QString& fallback) const
{
    const QString caption = text(1).trimmed();
    return caption.isEmpty() ? fallback : caption;
}

std::optional<QString> PrintRequest::searchExpression(int mode) const
{
    const QStringList search = list(2);
    if (mode < 1 || search.size() < mode) {
        platform::gui::infoBox(QStringLiteral("INFO!!"), QStringLiteral("SUCHARRAY ZU KLEIN!!"));
        return std::nullopt;
    }
    const QString expression = search.at(mode - 1);
    if (expression.isEmpty()) {
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("SUCHBEGRIFF %1 IST LEER").arg(mode, 2));
        return std::nullopt;
    }
    return expression;
}

std::optional<QList<std::pair<QString, QString>>>
PrintRequest::variables(const QList<std::pair<QString, QString>>& own) const
{
    QList<std::pair<QString, QString>> result;
    if (m_elements.size() < 4)
        return result;
    const QStringList entries = list(3);
    for (qsizetype i = 0; i < own.size() && i < 5; ++i) {
        std::pair<QString, QString> pair = own.at(i);
        if (i < entries.size()) {
            const QString& entry = entries.at(i);
            const qsizetype semicolon = entry.indexOf(QLatin1Char(';'));
            if (semicolon < 0)
                return std::nullopt;
            const QString name = entry.left(semicolon);
            if (name.trimmed().compare(pair.first.trimmed(), Qt::CaseInsensitive) == 0)
                pair = {name, entry.mid(semicolon + 1)};
        }
        if (!pair.first.trimmed().isEmpty())
            result.append(pair);
    }
    return result;
}

QString PrintRequest::dataFolder(const QString& fallback) const
{
    return m_elements.size() >= 5 ? text(4) : fallback;
}

QString PrintRequest::variable(const QString& name, const QString& value)
{
    return name + QStringLiteral("; ") + QString::fromStdString(platform::xbase::quoteLiteral(value.toStdString()))
           + QLatin1Char(' ');
}
