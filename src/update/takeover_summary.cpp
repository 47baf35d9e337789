/*
 * Collects one line of German text per table or file as the takeover goes along and joins the
 * lists into a single message at the end. A refusal is stored twice, as a line with its reason and
 * as a bare name, and the bare name later filters the list of unread files.
 */
#include "update/takeover_summary.h"

#include <QFileInfo>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString shown(const std::string& name)
{
    return QString::fromStdString(name);
}

} // namespace

void TakeoverSummary::takenOver(const std::string& table, std::uint32_t records, bool unfinishedAppend)
{
    // A table "kunden.dbf" with 120 records gives the line "kunden.dbf: 120".
    QString line = QStringLiteral("%1: %2").arg(shown(table)).arg(records);
    if (unfinishedAppend)
        line += QStringLiteral(" (ein unvollständig angefügter Datensatz am Dateiende blieb zurück)");
    m_taken << line;
}

void TakeoverSummary::missing(const std::string& table)
{
    m_missing << shown(table);
}

void TakeoverSummary::refused(const std::string& table, const QString& reason)
{
    m_refused << shown(table) + QStringLiteral(": ") + reason;
    // The name is kept without its extension, so that "kunden.dbf" also covers "KUNDEN.FPT" and
    // "kunden.cdx" in ofRefusedTable().
    m_refusedNames << QFileInfo(shown(table)).completeBaseName();
}

bool TakeoverSummary::ofRefusedTable(const QString& file) const
{
    const QFileInfo info(file);
    const QString extension = info.suffix();
    return m_refusedNames.contains(info.completeBaseName(), Qt::CaseInsensitive)
           && QStringList({"dbf", "fpt", "cdx"}).contains(extension, Qt::CaseInsensitive);
}

// Call this after the last refused(): the filter knows only the refusals made so far.
void TakeoverSummary::notRead(const std::vector<std::string>& files)
{
    for (const std::string& file : files)
        if (!ofRefusedTable(shown(file)))
            m_notRead << shown(file);
}

QString TakeoverSummary::text(const QString& headline, const QString& closing) const
{
    // The empty strings become blank lines between the sections; a section without entries is left
    // out, except the tables taken over, which then say "keine".
    QStringList lines{headline, QString()};
    lines << (m_taken.isEmpty() ? QStringLiteral("Übernommene Tabellen: keine")
                                : QStringLiteral("Übernommene Tabellen (Datensätze):"));
    lines << m_taken;
    if (!m_refused.isEmpty())
        lines << QString() << QStringLiteral("Nicht übernommen, die Tabelle der neuen Version bleibt, wie sie war:")
              << m_refused;
    if (!m_missing.isEmpty())
        lines << QString() << QStringLiteral("Nicht im alten Datenordner, die Tabelle der neuen Version bleibt:")
              << m_missing.join(QStringLiteral(", "));
    if (!m_notRead.isEmpty())
        lines << QString()
              << QStringLiteral("Nicht gelesen, weil keine gewöhnliche Datei (Verknüpfung, Gerät oder Pipe):")
              << m_notRead.join(QStringLiteral(", "));
    if (!closing.isEmpty())
        lines << QString() << closing;
    return lines.join(kLineBreak);
}
