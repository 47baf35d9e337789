/*
 * Keeps the users as rows in memory, lets them be edited there and brings the edits back to the
 * user table in one run. read() deciphers names and rights into the rows and notes the record
 * number of each; the editing methods work on the current row, while rows() serves the questions
 * about the whole list. The mark in CHG steers write(): new rows are appended, changed ones go
 * into the record named by REC, unmarked ones are left alone. Deletions wait in m_deletedRecords
 * until the rows are written.
 */
#include "admin/user_list.h"

#include "admin/user_records.h"
#include "db/base/dbuser.h"
#include "util/bit_sets.h"

using platform::dataserver::FieldValue;

namespace {

const QString kNeu = QStringLiteral("NEU");
const QString kAenderung = QStringLiteral("AENDERUNG");
// rows() unpacks the values by their position in this list, so a change of order here must be made
// there too.
const QStringList kFields{QStringLiteral("REC"), QStringLiteral("CHG"), QStringLiteral("F1"),
                          QStringLiteral("F5"),  QStringLiteral("F3"),  QStringLiteral("USER")};

bool administrator(std::uint32_t rechte)
{
    return FT_ISBIT(rechte, 0);
}

// The rights stored in the current record of `users`.
std::uint32_t storedRechte(dbUSER& users)
{
    return rechteWert(scrambleUserText(users.F3.value().toText()));
}

// True when a live user record other than `recno` holds the administration right.
bool otherAdministrator(std::uint32_t recno)
{
    // A table object of its own, so that the walk does not move the record write() is standing on.
    dbUSER users;
    bool found = false;
    for (bool more = users.Used() && users.GoTop() && !users.EoF(); more && !found; more = users.Skip() && !users.EoF())
        found = users.RECNO() != recno && administrator(storedRechte(users));
    users.Close();
    return found;
}

} // namespace

UserList::UserList()
    : m_server({{QStringLiteral("REC"), 'N', 6},
                {QStringLiteral("CHG"), 'C', 10},
                {QStringLiteral("F1"), 'C', 10},
                {QStringLiteral("F5"), 'C', 300},
                {QStringLiteral("F3"), 'C', 10},
                {QStringLiteral("USER"), 'C', 1}})
{
}

void UserList::read(const QString& loggedIn)
{
    // The order is dropped while the list is filled and set again at the end, when all names are
    // in.
    m_server.clearOrders();
    m_server.zap();
    m_deletedRecords.clear();
    std::optional<std::uint32_t> own;
    dbUSER users;
    for (bool more = users.Used() && users.GoTop() && !users.EoF(); more; more = users.Skip() && !users.EoF()) {
        m_server.append();
        const QString name = scrambleUserText(users.F1.value().toText());
        m_server.fieldPut(QStringLiteral("REC"), FieldValue(double(users.RECNO())));
        m_server.fieldPut(QStringLiteral("F1"), name);
        m_server.fieldPut(QStringLiteral("F5"), users.F5.value().toText().trimmed());
        m_server.fieldPut(QStringLiteral("F3"), rechteText(storedRechte(users)));
        if (name.trimmed() == loggedIn.trimmed()) {
            m_server.fieldPut(QStringLiteral("USER"), QStringLiteral("X"));
            // Kept as a record number, since the ordering below changes the place of the row. If
            // several records hold the name, all are marked and the last becomes the current one.
            own = m_server.recNo();
        }
    }
    users.Close();
    m_server.setOrderExpression(QStringLiteral("Server:F1"));
    if (!own || !m_server.goTo(*own))
        m_server.goTop();
}

std::vector<UserList::Row> UserList::rows() const
{
    std::vector<Row> result;
    for (const platform::gui::GridRow& row : m_server.rows(kFields))
        result.push_back({static_cast<std::uint32_t>(row.values[0].toNumber()), row.values[1].toText().trimmed(),
                          row.values[2].toText(), row.values[3].toText(), rechteWert(row.values[4].toText()),
                          !row.values[5].toText().trimmed().isEmpty()});
    return result;
}

bool UserList::nameTaken(const QString& name) const
{
    // Upper and lower case count as different: "Anna" does not take the name "anna".
    for (const Row& row : rows())
        if (row.name.trimmed() == name.trimmed())
            return true;
    return false;
}

// Does not look for a row of the same name; nameTaken() answers that beforehand.
void UserList::add(const QString& name, const QString& passwordHash)
{
    m_server.append();
    m_server.fieldPut(QStringLiteral("REC"), FieldValue(0.0));
    m_server.fieldPut(QStringLiteral("CHG"), kNeu);
    m_server.fieldPut(QStringLiteral("F5"), passwordHash);
    m_server.fieldPut(QStringLiteral("F3"), rechteText(0));
    m_server.fieldPut(QStringLiteral("F1"), tenCharacters(name));  // last: it moves the row into place
}

QString UserList::name() const
{
    return m_server.fieldGet(QStringLiteral("F1")).toText();
}

std::uint32_t UserList::rechte() const
{
    return rechteWert(m_server.fieldGet(QStringLiteral("F3")).toText());
}

bool UserList::isOwnRow() const
{
    return !m_server.fieldGet(QStringLiteral("USER")).toText().trimmed().isEmpty();
}

bool UserList::isOwnRowAt(int shownRow) const
{
    const std::vector<Row> all = rows();
    // A row outside the list, such as -1 for no row, is not the own one.
    return shownRow >= 0 && std::size_t(shownRow) < all.size() && all[std::size_t(shownRow)].own;
}

bool UserList::lastAdministrator() const
{
    if (!onRow() || !administrator(rechte()))
        return false;
    // Counts the rows as edited, not the table. The current row is known to hold the right, so a
    // count of 1 can only mean this row.
    int administrators = 0;
    for (const Row& row : rows())
        administrators += administrator(row.rechte) ? 1 : 0;
    return administrators == 1;
}

void UserList::markChanged()
{
    // A new row has to stay "NEU": its REC is 0, so write() must append it and has no record to go
    // to.
    if (m_server.fieldGet(QStringLiteral("CHG")).toText().trimmed() != kNeu)
        m_server.fieldPut(QStringLiteral("CHG"), kAenderung);
}

// Does not mark the row. Without markChanged() the new rights of an existing user stay in memory,
// because write() passes over unmarked rows.
void UserList::setRechte(std::uint32_t rechte)
{
    m_server.fieldPut(QStringLiteral("F3"), rechteText(rechte));
}

void UserList::setPasswordHash(const QString& hash)
{
    m_server.fieldPut(QStringLiteral("F5"), hash);
    markChanged();
}

void UserList::remove()
{
    if (!onRow())
        return;
    const auto rec = static_cast<std::uint32_t>(m_server.fieldGet(QStringLiteral("REC")).toNumber());
    // REC 0 is a row added since reading; it has no record, so nothing is left to delete in the
    // table.
    if (rec != 0)
        m_deletedRecords.push_back(rec);
    m_server.deleteRecord();
}

bool UserList::hasChanges() const
{
    if (!m_deletedRecords.empty())
        return true;
    // A row that was added and removed again leaves neither a mark nor a deletion, so it does not
    // count as a change.
    for (const Row& row : rows())
        if (!row.chg.isEmpty())
            return true;
    return false;
}

// Leaves the marks and the deletion list as they are; read() has to follow before the next call,
// or the new users would be appended again.
UserList::Written UserList::write()
{
    Written written;
    dbUSER users;
    if (!users.Used())
        return written;
    users.SuspendNotification();
    const auto put = [&users](const Row& row) {
        users.FIELDPUT("F1", scrambleUserText(row.name));
        users.FIELDPUT("F2", QString());
        users.FIELDPUT("F3", scrambleUserText(rechteText(row.rechte)));
        users.FIELDPUT("F5", row.hash);
        users.Commit();
        users.UNlock();
    };
    for (const Row& row : rows()) {
        if (row.own)
            written.ownRechte = row.rechte;
        if (row.chg == kNeu) {
            if (users.append())
                put(row);
        } else if (row.chg == kAenderung && users.GoTo(row.rec) && users.RLOCK()) {
            // Judged by the table as it stands at this moment, after the rows before it. If A and
            // B are the only administrators and both lose the right, A is written because B still
            // holds it; at B no other is left, so B's record stays unchanged and the name is
            // reported.
            if (administrator(storedRechte(users)) && !administrator(row.rechte) && !otherAdministrator(row.rec)) {
                written.kept << row.name.trimmed();
                // put() does the unlocking on the normal way; this way skips it and has to give
                // the lock back itself.
                users.UNlock();
                continue;
            }
            put(row);
        }
    }
    // Runs after the rows are written, so that a right just given counts: the former sole
    // administrator can be deleted in the same run that makes another user one.
    for (std::uint32_t rec : m_deletedRecords) {
        if (!users.GoTo(rec))
            continue;
        if (administrator(storedRechte(users)) && !otherAdministrator(rec))
            written.kept << scrambleUserText(users.F1.value().toText()).trimmed();
        else
            users.DELETE();
    }
    users.ResetNotification();
    users.Close();
    return written;
}
