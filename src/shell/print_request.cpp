/*
 * Reads a print request out of a list of variants addressed by position. The text and list helpers
 * turn a missing element into an empty value, so the readers built on them need no length check of
 * their own. Search modes and elements count from 1 outside and from 0 in the list.
 */
#include "shell/print_request.h"

#include "db/settings/sysdruckrun.h"
#include "platform/gui/message_service.h"

#include <array>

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
    // "1_KUNDE" gives "KUNDE"; a key of two characters or fewer gives an empty value.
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
    switch (db::SysDruckRun::searchCheck(mode, search)) {
    case db::SysDruckRun::SearchCheck::TooShort:
        platform::gui::infoBox(QStringLiteral("INFO!!"), QStringLiteral("SUCHARRAY ZU KLEIN!!"));
        return std::nullopt;
    case db::SysDruckRun::SearchCheck::Empty:
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("SUCHBEGRIFF %1 IST LEER").arg(mode, 2));
        return std::nullopt;
    case db::SysDruckRun::SearchCheck::Ok:
        break;
    }
    // The check has passed, so the list reaches this index: mode 5 reads index 4.
    return search.at(mode - 1);
}

std::optional<QList<std::pair<QString, QString>>>
PrintRequest::variables(const QList<std::pair<QString, QString>>& own) const
{
    QList<std::pair<QString, QString>> result;
    // An empty list, not nullopt: a request without variables is valid, and callers must keep the
    // two results apart.
    if (m_elements.size() < 4)
        return result;
    std::array<std::pair<QString, QString>, 5> pairs;
    // The array holds five pairs: a sixth own pair is dropped, and places not filled stay empty.
    for (qsizetype i = 0; i < own.size() && i < 5; ++i)
        pairs[static_cast<std::size_t>(i)] = own.at(i);
    const auto variables = db::SysDruckRun::variables(pairs, list(3));
    if (!variables)
        return std::nullopt;
    for (const db::SysDruckRun::Variable& variable : *variables)
        result.append({variable.name, variable.value});
    return result;
}

QString PrintRequest::dataFolder(const QString& fallback) const
{
    // Only a missing element takes the fallback; a folder given as empty text is returned empty,
    // unlike the caption.
    return m_elements.size() >= 5 ? text(4) : fallback;
}

QString PrintRequest::searchText(int element) const
{
    const QStringList search = list(2);
    return element >= 1 && element <= search.size() ? search.at(element - 1) : QString();
}

void PrintRequest::setSearchText(int element, const QString& text)
{
    if (element < 1)
        return;
    // Index 2 must exist before the search list is stored there; scope key and caption are filled
    // with empty texts if needed.
    while (m_elements.size() < 3)
        m_elements.append(QString());
    QStringList search = list(2);
    while (search.size() < element)
        search.append(QString());
    search[element - 1] = text;
    m_elements[2] = search;
}

QString PrintRequest::variable(const char* name, const QString& value)
{
    return QString::fromLatin1(name) + QStringLiteral("; \"") + value + QStringLiteral("\" ");
}
