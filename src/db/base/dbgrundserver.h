// DBGRUNDSERVER: the base of every table class. Record operations outlast short locks of other
// stations by retrying, then ask the user; a declined retry is written to "ERROR_DBF.LOG".
// Failures are returned (false, or NIL for fields), never thrown.
#pragma once

#include "db/base/pgbtarget.h"
#include "db/base/routinescope.h"
#include "platform/dataserver/dataserver.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class DBGRUNDSERVER {
public:
    using FieldRef = platform::dataserver::FieldRef;
    using FieldValue = platform::dataserver::FieldValue;
    using Where = db::Where;

    // Opens `file`; a missing file, or one that cannot be opened (damaged, held exclusively
    // elsewhere), is reported in a box and the object stays unopened: its record operations then
    // fail at once, without the retry question, and closing it succeeds. While another station
    // keeps the table's index locked, the open retries and asks like a record operation (a "No"
    // leaves it unopened); a damaged index opens the table read-only, and a box says so when it
    // was opened for writing. The read-only argument stands only for the printing tables; every
    // other table takes the global value READONLY_MODE instead. Share unset: shared.
    DBGRUNDSERVER(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                  const QString& driver);
    virtual ~DBGRUNDSERVER();
    DBGRUNDSERVER(const DBGRUNDSERVER&) = delete;
    DBGRUNDSERVER& operator=(const DBGRUNDSERVER&) = delete;

    // Retrying record operations: 3 tries, a pause after each failed one, then the question.
    bool Commit(Where at = Where::here());
    bool UNlock(Where at = Where::here());
    bool RLOCK(Where at = Where::here());
    bool FLOCK(Where at = Where::here());
    bool append(Where at = Where::here());
    bool GoTop(Where at = Where::here());
    bool GoBottom(Where at = Where::here());
    bool GoTo(std::uint32_t recno, Where at = Where::here());
    bool Close(Where at = Where::here());
    // NIL when the user gives up; on a read-only table NIL at once, without writing or asking.
    FieldValue FIELDPUT(const FieldRef& field, const FieldValue& value, Where at = Where::here());
    FieldValue FIELDGET(const FieldRef& field, Where at = Where::here());
    // Locks (retrying), marks, commits and unlocks; false and no change when the lock is refused.
    bool DELETE(Where at = Where::here());

    // One try, no question: a refused lock is an answer here.
    bool superRLOCK();
    bool superUNlock();
    bool superFLOCK();

    // "Nochmal versuchen?" with Yes and No; No writes the error log and returns false.
    bool NochmalVersuchen(const QString& message, Where at = Where::here());
    // Appends one entry with the current chain of calling routines to the error log.
    void FehlerProtokoll(Where at = Where::here());

    // The stack of saved positions: record, order and scopes. Saving clears the scopes.
    int SaveDBStatus();
    void RestoreDBStatus(int handle);

    // Seeks the value, then with "0", "00", ... in front, as long as it fits the field.
    bool SeekWithLeadingZeros(const QString& value, const FieldRef& field);
    // Soft seek of a value through the active order's key expression.
    bool SeekValue(const QString& value);
    // The seek key for `value` under `keyExpression`: the value itself for a plain field; Upper,
    // Lower or CToD of the key applied to the value. Any other function: a box and an empty key.
    FieldValue EvaluateString(const QString& keyExpression, const QString& value);
    static bool IsStringFunction(const QString& expression);
    bool PgbAdvance(PgbTarget& target, int step);

    // The table server's own operations, without retries.
    bool READONLY() const { return m_server.readOnly(); }
    std::uint32_t RECNO() const { return m_server.recNo(); }
    bool EoF() const { return m_server.eof(); }
    bool BoF() const { return m_server.bof(); }
    std::uint32_t RECCOUNT();
    bool Skip(std::int64_t count = 1);
    bool SEEK(const FieldValue& key, bool softSeek = false);
    bool SETORDER(const QString& tagName);
    bool SETINDEX(const QString& baseName);
    QString OrderName() const { return m_server.orderName(); }
    QString OrderKey() const { return m_server.orderKey(); }
    std::optional<FieldValue> ORDERTOPSCOPE() const;
    std::optional<FieldValue> ORDERBOTTOMSCOPE() const;
    bool ORDERSCOPE(platform::dataserver::ScopeEnd end, const std::optional<FieldValue>& value);
    int FIELDLEN(const FieldRef& field) const { return m_server.fieldLength(field); }
    void SuspendNotification() { m_server.suspendNotification(); }
    void ResetNotification() { m_server.resetNotification(); }
    bool Used() const { return m_server.isOpen(); }

    platform::dataserver::DataServer& server() { return m_server; }
    const platform::dataserver::DataServer& server() const { return m_server; }

private:
    struct SavedStatus {
        std::uint32_t recno = 0;  // 0: free slot
        QString order;
        std::optional<FieldValue> top;
        std::optional<FieldValue> bottom;
    };

    // `message()` makes the question's text, only once a question is asked.
    template <typename Try, typename Text>
    auto retrying(const char* routine, const Text& message, const Where& at, Try tryOnce) -> decltype(tryOnce());
    template <typename Try, typename Text>
    auto askingAgain(const Text& message, const Where& from, Try tryOnce) -> decltype(tryOnce());

    platform::dataserver::DataServer m_server;
    std::vector<SavedStatus> m_statusStack;
};
