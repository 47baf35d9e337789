/*
 * Runs table operations on a data server and repeats those that fail, with a pause after each try
 * and a question to the user after each round. Locking, positioning, writing and field access go
 * through retrying, which registers the routine for the error log and leaves the loop to
 * askingAgain; a refused question is logged by FehlerProtokoll. The constructor uses the same
 * loop, but only while the index is locked elsewhere. Seeks, skips, order calls and the super
 * variants ask the server once. SaveDBStatus and RestoreDBStatus keep order, scopes and record
 * number under a numbered handle.
 */
#include "db/base/dbgrundserver.h"

#include "db/base/datafolder.h"
#include "db/base/error_app.h"
#include "db/base/retrypause.h"
#include "db/base/routinescope.h"
#include "db/base/table_damage.h"
#include "platform/dbf/file_finder.h"
#include "platform/dbf/table.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/codepage.h"
#include "util/global_store.h"
#include "util/value_helpers.h"

#include <QDateTime>
#include <array>

using platform::dataserver::FieldValue;
using platform::dataserver::ScopeEnd;
using platform::gui::MessageAnswer;

namespace {

// Tables whose caller's read-only wish stands: the printing tables, and the DATANORM articles that
// another program writes.
constexpr std::array<const char*, 6> kReadOnlyExempt{"sysdbf2", "prn_id", "prn_init", "prn_kit", "prn_ruri", "datanorm"};

// The two overloads give askingAgain one test for both kinds of result: a bool counts as it
// stands, a field value counts as success unless it is nil.
bool succeeded(bool result)
{
    return result;
}

bool succeeded(const FieldValue& result)
{
    return !result.isNil();
}

// Turns an error into the nil value that succeeded() takes for a failed try; the error's details
// are dropped here.
FieldValue valueOf(platform::Result<FieldValue> result)
{
    return result ? *result : FieldValue();
}

// The caller's wish counts only when the path contains an exempt fragment. Any other table follows
// the global READONLY_MODE, so a wish of true is ignored for it while that mode is off, and a mode
// that is not a logic value means writable.
bool readOnlyFor(const QString& path, std::optional<bool> wish)
{
    // The fragments are in lower case, so the path has to be as well. The folder part is searched
    // along with the file name.
    const QString lower = path.toLower();
    for (const char* fragment : kReadOnlyExempt) {
        if (lower.contains(QLatin1String(fragment)))
            return wish.value_or(false);
    }
    const platform::runtime::Value mode = GETGLOBAL("READONLY_MODE");
    return mode.type() == platform::runtime::ValueType::Logic && mode.asLogic();
}

// The retry question of a field read or write, naming the field as messages show values.
QString notReadText(const platform::dataserver::FieldRef& field)
{
    using platform::runtime::Value;
    const Value argument = field.named() ? Value::text(field.name().toStdString()) : Value::number(field.position());
    const QString shown = QString::fromStdString(ZeigeInhalt(argument));
    return QStringLiteral("Wert/Feld ->") + shown + QStringLiteral("<- konnte nicht gelesen werden.");
}

} // namespace

DBGRUNDSERVER::DBGRUNDSERVER(const QString& file, std::optional<bool> share, std::optional<bool> readOnly,
                             const QString& driver)
{
    db::RoutineScope routine("DBGRUNDSERVER:INIT");
    const QString title = QStringLiteral("Init(...) CLASS dbGrundServer");
    const auto found = platform::dbf::FileFinder::find(file.toStdString());
    // Only the box depends on this: the open below is still tried, so the server holds a status
    // for the missing file too.
    if (!found) {
        platform::gui::infoBox(title, QStringLiteral("Die Datei >") + file + QStringLiteral("< wurde nicht gefunden!\r\n")
                                          + QStringLiteral("Überprüfen Sie die INI-Datei."));
    }
    platform::dataserver::OpenMode mode;
    mode.shared = share.value_or(true);
    mode.readOnly = readOnlyFor(file, readOnly);
    mode.indexLockTimeoutMs = int(db::RetryPause::indexLockWait().count());
    // The table never opens without its index: while another station works on the index for long
    // (its check, a repair), the open waits as record operations do, then asks.
    platform::Status opened = platform::success();
    // True only for an open that failed on the index lock. The loop below gets the negation, so a
    // success and any other error both end it at once. After a refused question it is still true,
    // and the constructor then leaves without a second box.
    const auto indexBusy = [&] { return !opened && platform::dbf::Table::indexLockedElsewhere(opened.error()); };
    const auto busyText = [&file] {
        return QStringLiteral("Die Datei >") + file
               + QStringLiteral("< konnte nicht geöffnet werden: Eine andere Station arbeitet gerade an ihrem Index.");
    };
    askingAgain(busyText, Where::here(), [&] {
                    opened = m_server.open(file, mode, driver);
                    return !indexBusy();
                });
    if (opened) {
        // A damaged index leaves a table opened for writing read-only: the user is told why his
        // changes do not stick.
        if (const platform::Error* damaged = m_server.indexError(); damaged && !mode.readOnly)
            platform::gui::infoBox(title, QStringLiteral("Die Datei >") + file + QStringLiteral("< kann nur gelesen werden:\r\n")
                                              + db::TableDamageText::of(*found, *damaged).reason
                                              + QStringLiteral("\r\nBitte alle Indexdateien erneuern."));
        return;
    }
    // A failed open stays in the server's status; a file that is there but cannot be opened is named.
    if (!found || indexBusy())
        return;
    // A missing file and a busy index have returned above, so found holds a path here and Locked
    // concerns the table itself.
    const QString reason = opened.error().code == platform::ErrorCode::Locked
                               ? QStringLiteral("Eine andere Station benutzt sie gerade allein.")
                               : db::TableDamageText::of(*found, opened.error()).reason;
    platform::gui::infoBox(title, QStringLiteral("Die Datei >") + file + QStringLiteral("< kann nicht geöffnet werden:\r\n") + reason);
}

DBGRUNDSERVER::~DBGRUNDSERVER() = default;

// The retry scheme. `routine` is the operation's name in the error log.
template <typename Try, typename Text>
auto DBGRUNDSERVER::retrying(const char* routine, const Text& message, const Where& at, Try tryOnce)
    -> decltype(tryOnce())
{
    db::RoutineScope scope(routine, at, Where::here());
    // A table that did not open cannot succeed however often it is tried: no question then.
    if (!m_server.isOpen())
        return decltype(tryOnce())();
    // Runs while the scope above is alive, so a log entry written from inside the loop still names
    // this operation.
    return askingAgain(message, Where::here(), tryOnce);
}

// Tries, pauses after each failed try, and after every third asks whether to go on. `from`: the
// place in the registered routine that runs the scheme.
template <typename Try, typename Text>
auto DBGRUNDSERVER::askingAgain(const Text& message, const Where& from, Try tryOnce) -> decltype(tryOnce())
{
    // Has no upper limit: only a success or a refused question ends it. With three tries a round,
    // a lasting failure runs try, pause, try, pause, try, pause, question; a Yes starts again at
    // the first try.
    for (;;) {
        for (int k = 1; k <= db::RetryPause::kTries; ++k) {
            auto result = tryOnce();
            if (succeeded(result))
                return result;
            db::RetryPause::wait();
        }
        // The message is a callable so that its text is built only when the question is due. A
        // refusal returns the default of the try's type, false or nil, which callers see as
        // failure.
        if (!NochmalVersuchen(message(), from))
            return decltype(tryOnce())();
    }
}

namespace {

QString notPositioned()
{
    return QStringLiteral("Datensatzzeiger konnte nicht positioniert werden.");
}

} // namespace

// Like the wrappers after it, reduces the server's status to a bool: the loop learns that a try
// failed, not why.
bool DBGRUNDSERVER::Commit(Where at)
{
    return retrying("DBGRUNDSERVER:COMMIT", [] { return QStringLiteral("Datensatz konnte nicht geschrieben werden."); }, at,
                    [this] { return bool(m_server.commit()); });
}

bool DBGRUNDSERVER::UNlock(Where at)
{
    return retrying("DBGRUNDSERVER:UNLOCK", [] { return QStringLiteral("Datensatz konnte nicht entsperrt werden."); }, at,
                    [this] { return bool(m_server.unlock()); });
}

bool DBGRUNDSERVER::RLOCK(Where at)
{
    return retrying("DBGRUNDSERVER:RLOCK", [] { return QStringLiteral("Datensatz konnte nicht gesperrt werden."); }, at,
                    [this] { return bool(m_server.rlock()); });
}

bool DBGRUNDSERVER::FLOCK(Where at)
{
    return retrying("DBGRUNDSERVER:FLOCK", [] { return QStringLiteral("Datei konnte nicht gesperrt werden."); }, at,
                    [this] { return bool(m_server.flock()); });
}

bool DBGRUNDSERVER::append(Where at)
{
    return retrying("DBGRUNDSERVER:APPEND", [] { return QStringLiteral("Datensatz konnte nicht angelegt werden."); }, at,
                    [this] { return bool(m_server.append()); });
}

bool DBGRUNDSERVER::GoTop(Where at)
{
    return retrying("DBGRUNDSERVER:GOTOP", notPositioned, at, [this] { return bool(m_server.goTop()); });
}

bool DBGRUNDSERVER::GoBottom(Where at)
{
    return retrying("DBGRUNDSERVER:GOBOTTOM", notPositioned, at, [this] { return bool(m_server.goBottom()); });
}

bool DBGRUNDSERVER::GoTo(std::uint32_t recno, Where at)
{
    return retrying("DBGRUNDSERVER:GOTO", notPositioned, at, [this, recno] { return bool(m_server.goTo(recno)); });
}

bool DBGRUNDSERVER::Close(Where at)
{
    // Has to come before retrying, which returns false for a table that is not open; closing twice
    // is a success instead.
    if (!m_server.isOpen())
        return true;  // nothing to close
    return retrying("DBGRUNDSERVER:CLOSE", [] { return QStringLiteral("Datenbank konnte nicht geschlossen werden."); }, at,
                    [this] { return bool(m_server.close()); });
}

FieldValue DBGRUNDSERVER::FIELDPUT(const FieldRef& field, const FieldValue& value, Where at)
{
    // A read-only table would fail at every try, so the caller gets nil at once, without a
    // question. A refused retry gives the same nil.
    if (m_server.readOnly())
        return {};
    return retrying("DBGRUNDSERVER:FIELDPUT", [&field] { return notReadText(field); }, at,
                    [&] { return valueOf(m_server.fieldPut(field, value)); });
}

FieldValue DBGRUNDSERVER::FIELDGET(const FieldRef& field, Where at)
{
    return retrying("DBGRUNDSERVER:FIELDGET", [&field] { return notReadText(field); }, at, [&] { return valueOf(m_server.fieldGet(field)); });
}

bool DBGRUNDSERVER::DELETE(Where at)
{
    db::RoutineScope scope("DBGRUNDSERVER:DELETE", at, Where::here());
    // Has its own retries and question; after a refusal nothing has been changed and no lock needs
    // releasing.
    if (!RLOCK())
        return false;
    const bool deleted = bool(m_server.deleteRecord());
    // Written before the unlock, so that another station gets the record only after the commit.
    // Both calls also run after a failed deletion, which keeps the lock from staying behind.
    Commit();
    UNlock();
    // Tells of the deletion alone; the outcomes of Commit and UNlock are not part of it.
    return deleted;
}

// This and the next two make a single attempt without pause, question or log entry, for callers
// that handle a refused lock themselves.
bool DBGRUNDSERVER::superRLOCK()
{
    return bool(m_server.rlock());
}

bool DBGRUNDSERVER::superUNlock()
{
    return bool(m_server.unlock());
}

bool DBGRUNDSERVER::superFLOCK()
{
    return bool(m_server.flock());
}

bool DBGRUNDSERVER::NochmalVersuchen(const QString& message, Where at)
{
    db::RoutineScope scope("DBGRUNDSERVER:NOCHMALVERSUCHEN", at, Where::here());
    platform::gui::MessageBoxRequest box;
    box.title = QStringLiteral("Achtung!");
    box.text = message + QStringLiteral("\r\nNochmal versuchen?");
    box.buttons = platform::gui::MessageButtons::YesNo;
    box.icon = platform::gui::MessageIcon::Warning;
    // Any answer other than Yes counts as a refusal and is logged.
    if (platform::gui::MessageService::current().showBox(box) == MessageAnswer::Yes)
        return true;
    FehlerProtokoll();
    return false;
}

void DBGRUNDSERVER::FehlerProtokoll(Where at)
{
    db::RoutineScope scope("DBGRUNDSERVER:FEHLERPROTOKOLL", at, Where::here());
    // The scope just registered is the first level, so the list has an element to erase.
    std::vector<db::RoutineLevel> levels = db::RoutineScope::chain();
    levels.erase(levels.begin());  // from the routine that called this one outward
    if (db::ERROR_APP(db::errorLogEntry(QDateTime::currentDateTime(), levels)))
        return;
    // Reached when ERROR_APP returns false: the box then shows the calling routine and its line in
    // place of the log entry.
    const db::RoutineLevel first = levels.empty() ? db::RoutineLevel{} : levels.front();
    platform::gui::infoBox(QStringLiteral("Hinweis"), QStringLiteral("Fehler in ") + QString::fromStdString(first.name)
                                                          + QLatin1Char(':') + QString::number(first.line));
}

// Saves the position, then clears both scopes so that the caller can work on the whole order. The
// order itself stays selected. The result is the handle for RestoreDBStatus.
int DBGRUNDSERVER::SaveDBStatus()
{
    SavedStatus saved;
    // Read before the scopes are cleared, as they could not be recovered afterwards.
    saved.top = m_server.orderScope(ScopeEnd::Top);
    saved.bottom = m_server.orderScope(ScopeEnd::Bottom);
    saved.order = m_server.orderName();
    saved.recno = m_server.recNo();
    (void)m_server.setOrderScope(ScopeEnd::Top, std::nullopt);
    (void)m_server.setOrderScope(ScopeEnd::Bottom, std::nullopt);
    // Record number 0 marks a free slot, and handles are the slot index plus 1. With saved numbers
    // 12, 0, 7 the second slot is reused and 2 returned; with 12, 7 a third is added and 3
    // returned.
    for (std::size_t i = 0; i < m_statusStack.size(); ++i) {
        if (m_statusStack[i].recno == 0) {
            m_statusStack[i] = saved;
            return static_cast<int>(i) + 1;
        }
    }
    m_statusStack.push_back(saved);
    return static_cast<int>(m_statusStack.size());
}

void DBGRUNDSERVER::RestoreDBStatus(int handle)
{
    // Handles start at 1; one outside the list changes nothing in the table.
    if (handle < 1 || handle > static_cast<int>(m_statusStack.size())) {
        platform::gui::infoBox(QStringLiteral("Info"),
                               QStringLiteral("InTerner DB-Fehler in METHOD RestoreDBStatus(i) CLASS dbGrundServer!"));
        return;
    }
    SavedStatus& saved = m_statusStack[static_cast<std::size_t>(handle - 1)];
    (void)m_server.setOrderScope(ScopeEnd::Top, std::nullopt);
    (void)m_server.setOrderScope(ScopeEnd::Bottom, std::nullopt);
    (void)m_server.setOrder(saved.order);
    // The scope values are keys of the saved order, so they are set only once it is active. An end
    // that had no scope stays cleared.
    if (saved.top)
        (void)m_server.setOrderScope(ScopeEnd::Top, saved.top);
    if (saved.bottom)
        (void)m_server.setOrderScope(ScopeEnd::Bottom, saved.bottom);
    // Comes last, so that the saved record ends up current whatever the order and scope changes
    // did to the position. Unlike them, it is retried.
    GoTo(saved.recno);
    // Frees the slot. The next SaveDBStatus may give out the same number, so a handle serves for
    // one restore.
    saved.recno = 0;
}

bool DBGRUNDSERVER::SeekWithLeadingZeros(const QString& value, const FieldRef& field)
{
    QString key = value;
    // One try for each possible count of zeros: a field of length 5 and the value "42" give 4
    // tries, "42", "042", "0042" and "00042". A value longer than the field gives none, and the
    // result is false.
    const int tries = m_server.fieldLength(field) - static_cast<int>(value.size()) + 1;
    bool found = false;
    for (int i = 0; i < tries; ++i) {
        found = SEEK(key);
        if (found)
            break;
        key.prepend(QLatin1Char('0'));
    }
    return found;
}

// Brings the value into the form of the active order's key first: under UPPER(_FIELD->NAME),
// "Meier" is sought as "MEIER". The seek is a soft one.
bool DBGRUNDSERVER::SeekValue(const QString& value)
{
    return SEEK(EvaluateString(m_server.orderKey(), value), true);
}

FieldValue DBGRUNDSERVER::EvaluateString(const QString& keyExpression, const QString& value)
{
    QString expression = keyExpression;
    expression.remove(QStringLiteral("_FIELD->"));
    // Only the text before the first parenthesis picks the function; a key without one takes the
    // value unchanged. UPPER(NAME) gives "upper", while NAME+UPPER(ORT) gives "name+upper" and
    // ends in the message below.
    const qsizetype open = expression.indexOf(QLatin1Char('('));
    if (open < 0)
        return value;
    const QString function = expression.left(open).trimmed().toLower();
    if (function == QLatin1String("upper") || function == QLatin1String("lower")) {
        // The key's own case mapping (umlauts included), applied to the value as the table stores it.
        using platform::runtime::CodePage;
        // When the conversion to the table's code page fails, the result is an empty text, not the
        // unmapped value.
        auto bytes = platform::runtime::fromUtf8(value.toStdString(), CodePage::Cp850);
        if (!bytes)
            return QString();
        const std::string mapped = function == QLatin1String("upper") ? platform::runtime::upper(*bytes, CodePage::Cp850)
                                                                       : platform::runtime::lower(*bytes, CodePage::Cp850);
        return QString::fromStdString(platform::runtime::toUtf8(mapped, CodePage::Cp850));
    }
    // Returns a date, not text, because CTOD makes the key a date.
    if (function == QLatin1String("ctod"))
        return platform::runtime::Date::fromGerman(value.toStdString());
    // After the message the caller still gets an empty text, and SeekValue goes on to seek with
    // it.
    platform::gui::MessageBoxRequest box;
    box.title = QStringLiteral("Achtung!");
    box.text = expression + QStringLiteral(": Es soll eine unbekannte Funktion verwendet wurden!\r\n")
               + QStringLiteral("Bitte wenden Sie sich mit dieser Fehlermeldung an den Hersteller!");
    box.icon = platform::gui::MessageIcon::Warning;
    platform::gui::MessageService::current().showBox(box);
    return QString();
}

// Finds the functions anywhere in the expression, so NAME+UPPER(ORT) counts too. The parenthesis
// must follow the name directly.
bool DBGRUNDSERVER::IsStringFunction(const QString& expression)
{
    const QString lower = expression.toLower();
    return lower.contains(QLatin1String("lower(")) || lower.contains(QLatin1String("upper("))
           || lower.contains(QLatin1String("ctod("));
}

// The result is true whatever the target does with the step.
bool DBGRUNDSERVER::PgbAdvance(PgbTarget& target, int step)
{
    target.PgbAdvance(step);
    return true;
}

// Returns 0 for an empty table and also when the count fails.
std::uint32_t DBGRUNDSERVER::RECCOUNT()
{
    auto count = m_server.recCount();
    return count ? *count : 0;
}

bool DBGRUNDSERVER::Skip(std::int64_t count)
{
    return bool(m_server.skip(count));
}

// False means either that the key was not found or that the seek failed; callers cannot tell
// which.
bool DBGRUNDSERVER::SEEK(const FieldValue& key, bool softSeek)
{
    auto found = m_server.seek(key, softSeek);
    return found && *found;
}

bool DBGRUNDSERVER::SETORDER(const QString& tagName)
{
    return bool(m_server.setOrder(tagName));
}

bool DBGRUNDSERVER::SETINDEX(const QString& baseName)
{
    return bool(m_server.setIndex(baseName));
}

std::optional<FieldValue> DBGRUNDSERVER::ORDERTOPSCOPE() const
{
    return m_server.orderScope(ScopeEnd::Top);
}

std::optional<FieldValue> DBGRUNDSERVER::ORDERBOTTOMSCOPE() const
{
    return m_server.orderScope(ScopeEnd::Bottom);
}

// An empty optional removes the limit at that end, as SaveDBStatus does for both.
bool DBGRUNDSERVER::ORDERSCOPE(ScopeEnd end, const std::optional<FieldValue>& value)
{
    return bool(m_server.setOrderScope(end, value));
}
