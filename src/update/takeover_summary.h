// What a takeover of an older installation's tables did, said at its end in German: the tables
// taken over with the records they hold now, the tables that stay the new version's and why, and
// the files of the old data folder that were not read because they are no regular files.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

class TakeoverSummary {
public:
    void takenOver(const std::string& table, std::uint32_t records, bool unfinishedAppend);
    // The old data folder has no such table.
    void missing(const std::string& table);
    void refused(const std::string& table, const QString& reason);
    // Files of the old data folder left unread; the names of refused tables and their memo and
    // index files are left out, their reason says it already.
    void notRead(const std::vector<std::string>& files);

    // True when no table was refused.
    bool complete() const { return m_refused.isEmpty(); }
    // The headline, the lists, and the closing line when there is one.
    QString text(const QString& headline, const QString& closing = {}) const;

private:
    bool ofRefusedTable(const QString& file) const;

    QStringList m_taken;
    QStringList m_missing;
    QStringList m_refused;
    QStringList m_refusedNames;
    QStringList m_notRead;
};
