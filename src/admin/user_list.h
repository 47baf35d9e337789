// The user administration's list: every user of the user table read into memory, edited there and
// written back in one pass. Rows carry the record number (REC), a change mark (CHG: empty, "NEU" or
// "AENDERUNG"), the plain name (F1), the password hash (F5), the rights text (F3) and "X" in USER
// on the logged-in user's row. Rows are ordered by name; deleted rows are neither shown nor
// visited, and their records are deleted on writing.
#pragma once

#include "platform/gui/grid_array_server.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class UserList {
public:
    UserList();

    platform::gui::GridArrayServer& server() { return m_server; }

    // Fills the list from the user table; the logged-in user's row becomes the current one.
    void read(const QString& loggedIn);
    // True when a live row holds the name (blanks around either ignored).
    bool nameTaken(const QString& name) const;
    // Appends a row marked "NEU" without rights; it becomes the current one.
    void add(const QString& name, const QString& passwordHash);

    // The current row; false at the end of the list.
    bool onRow() const { return !m_server.eof(); }
    QString name() const;
    std::uint32_t rechte() const;
    bool isOwnRow() const;
    // The same for a row as the grid shows it (0-based).
    bool isOwnRowAt(int shownRow) const;
    // True when the current row is the only live row with the administration right.
    bool lastAdministrator() const;
    // Marks the current row "AENDERUNG" unless it is "NEU".
    void markChanged();
    void setRechte(std::uint32_t rechte);
    void setPasswordHash(const QString& hash);
    // Deletes the current row; its record is deleted on writing.
    void remove();

    bool hasChanges() const;

    struct Written {
        std::optional<std::uint32_t> ownRechte;  // the logged-in user's rights as written
        QStringList kept;  // names whose record kept its administration right: the table's last
    };
    // Writes new, changed and deleted users to the user table. A write that would leave the table
    // without a user holding the administration right is skipped; so is a refused lock (the table
    // class has said so).
    Written write();

private:
    struct Row {
        std::uint32_t rec = 0;
        QString chg;
        QString name;
        QString hash;
        std::uint32_t rechte = 0;
        bool own = false;
    };
    std::vector<Row> rows() const;

    mutable platform::gui::GridArrayServer m_server;  // walks read it without moving it
    std::vector<std::uint32_t> m_deletedRecords;
};
