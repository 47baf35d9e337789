// The classes Lorm00 exports beside its functions: the progress dialog, the table check and the
// base table class, and the error log. A host holds their instances as objects; a method takes
// its object first. A method called on anything else does nothing and returns NIL or FALSE.
#include "db/base/dbfpruef.h"
#include "db/base/dbgrundserver.h"
#include "db/base/error_app.h"
#include "db/base/pgbtarget.h"
#include "db/base/system_table_checks.h"
#include "libs/host_export.h"
#include "libs/host_values.h"
#include "util/dlglaufbalken.h"

#include <memory>

using platform::runtime::Value;
using platform::runtime::ValueType;

namespace {

// An instance of one of the library's classes, held by the host under the class's name.
template <class T>
class Held : public platform::runtime::Object {
public:
    Held(std::unique_ptr<T> instance, std::string type) : m_instance(std::move(instance)), m_type(std::move(type)) {}
    std::string typeName() const override { return m_type; }
    T* get() const { return m_instance.get(); }
    void reset(std::unique_ptr<T> instance) { m_instance = std::move(instance); }

private:
    std::unique_ptr<T> m_instance;
    std::string m_type;
};

template <class T>
Value held(std::unique_ptr<T> instance, const char* type)
{
    return Value::object(std::make_shared<Held<T>>(std::move(instance), type));
}

// The instance a method is called on: the first argument, when it holds a `T`.
template <class T>
T* self(const HostArgs& a)
{
    auto* object = a.object<Held<T>>(0);
    return object ? object->get() : nullptr;
}

// Init: the instance is made anew by `make`; the method returns its object.
template <class T, class Make>
Value reinit(const HostArgs& a, Make make)
{
    if (auto* object = a.object<Held<T>>(0))
        object->reset(make());
    return a[0];
}

// A method with no result: `act` runs on the instance when there is one.
template <class T, class Act>
Value withSelf(const HostArgs& a, Act act)
{
    if (T* instance = self<T>(a))
        act(*instance);
    return {};
}

// A method with a logical result: FALSE without an instance.
template <class T, class Test>
Value logicOf(const HostArgs& a, Test test)
{
    T* instance = self<T>(a);
    return Value::logic(instance && test(*instance));
}

std::optional<bool> optionalLogic(const HostArgs& a, std::size_t i)
{
    return a[i].type() == ValueType::Logic ? std::optional(a.logic(i)) : std::nullopt;
}

// ---- progress dialog: the host passes no owner window of its own

std::unique_ptr<dlgLaufbalken> progressDialog(const HostArgs& a, std::size_t stepArg)
{
    const auto step = a.isNumber(stepArg) ? std::optional(static_cast<int>(a.whole(stepArg))) : std::nullopt;
    return std::make_unique<dlgLaufbalken>(nullptr, step);
}

// The progress dialog as a host holds it: a record loop's target that moves the bar on from the
// position it last showed.
class HeldProgress : public Held<dlgLaufbalken>, public PgbTarget {
public:
    explicit HeldProgress(std::unique_ptr<dlgLaufbalken> dialog) : Held(std::move(dialog), "DLGLAUFBALKEN") {}

    bool show(std::uint32_t position, const std::optional<QString>& text)
    {
        m_position = position;
        return get()->Update(position, text);
    }
    void rewind() { m_position = 0; }
    void PgbAdvance(int step) override { show(m_position + static_cast<std::uint32_t>(std::max(step, 0)), std::nullopt); }

private:
    std::uint32_t m_position = 0;
};

// ---- table check: the library checks the system tables it holds

const db::CheckRegistry& libraryChecks()
{
    static const db::CheckRegistry checks = [] {
        db::CheckRegistry registry;
        db::registerSystemTableChecks(registry);
        return registry;
    }();
    return checks;
}

std::unique_ptr<DBFPRUEF> tableCheck(const HostArgs& a, std::size_t first)
{
    const QString table = a.isText(first) ? a.qtext(first) : QStringLiteral("ALLE");
    return std::make_unique<DBFPRUEF>(table, a.logic(first + 1), a.logic(first + 2), libraryChecks());
}

// A tag row {index file, tag name, key block text, unique}: a name ending in "-DC" makes a
// descending tag of that very name (beside its ascending twin); the key is the block text without
// its braces, bars, "Field->" and blanks.
std::vector<db::TagSpec> tagRows(const Value& rows)
{
    std::vector<db::TagSpec> tags;
    if (rows.type() != ValueType::Array)
        return tags;
    for (const Value& row : *rows.asArray()) {
        if (row.type() != ValueType::Array)
            continue;
        const HostArgs cells(row.asArray()->data(), row.asArray()->size());
        db::TagSpec tag;
        const QString name = cells.qtext(1).trimmed();
        tag.name = name.toStdString();
        tag.descending = name.endsWith(QStringLiteral("-DC"));
        QString key = cells.qtext(2);
        for (const QString& removed : {QStringLiteral("{"), QStringLiteral("|"), QStringLiteral("Field->"),
                                       QStringLiteral(" "), QStringLiteral("}")})
            key.remove(removed, Qt::CaseSensitive);
        tag.key = key.toStdString();
        tag.unique = cells.logic(3);
        tags.push_back(std::move(tag));
    }
    return tags;
}

// ---- base table class: (file, share, read-only, driver)

std::unique_ptr<DBGRUNDSERVER> tableServer(const HostArgs& a, std::size_t first)
{
    return std::make_unique<DBGRUNDSERVER>(a.qtext(first), optionalLogic(a, first + 1), optionalLogic(a, first + 2),
                                           a.qtext(first + 3));
}

platform::dataserver::FieldRef fieldOf(const HostArgs& a, std::size_t i)
{
    if (a.isNumber(i))
        return static_cast<int>(a.whole(i));
    return a.qtext(i);
}

} // namespace

HOST_EXPORT("dlgLaufbalken_vo", lorm00_dlgLaufbalken_vo)
{
    return held(std::make_unique<dlgLaufbalken_vo>(nullptr), "DLGLAUFBALKEN_VO");
}
HOST_EXPORT("dlgLaufbalken_vo:INIT", lorm00_dlgLaufbalken_vo_INIT)
{
    return reinit<dlgLaufbalken_vo>(a, [] { return std::make_unique<dlgLaufbalken_vo>(nullptr); });
}
// (owner, step)
HOST_EXPORT("dlgLaufbalken", lorm00_dlgLaufbalken)
{
    return Value::object(std::make_shared<HeldProgress>(progressDialog(a, 1)));
}
HOST_EXPORT("dlgLaufbalken:Init", lorm00_dlgLaufbalken_Init)
{
    if (auto* progress = a.object<HeldProgress>(0))
        progress->rewind();
    return reinit<dlgLaufbalken>(a, [&] { return progressDialog(a, 2); });
}
// Assignments return the value assigned.
HOST_EXPORT("dlgLaufbalken:Count:Assign", lorm00_dlgLaufbalken_Count_Assign)
{
    const auto count = static_cast<std::uint32_t>(std::max(a.whole(1), 0L));
    withSelf<dlgLaufbalken>(a, [&](dlgLaufbalken& d) { d.Count(count); });
    return a[1];
}
HOST_EXPORT("dlgLaufbalken:NextStep:Assign", lorm00_dlgLaufbalken_NextStep_Assign)
{
    withSelf<dlgLaufbalken>(a, [&](dlgLaufbalken& d) { d.NextStep(static_cast<int>(a.whole(1, 1))); });
    return a[1];
}
HOST_EXPORT("dlgLaufbalken:EnableCancel", lorm00_dlgLaufbalken_EnableCancel)
{
    return withSelf<dlgLaufbalken>(a, [&](dlgLaufbalken& d) { d.EnableCancel(a.logic(1, true)); });
}
HOST_EXPORT("dlgLaufbalken:pshCancel", lorm00_dlgLaufbalken_pshCancel)
{
    return withSelf<dlgLaufbalken>(a, [](dlgLaufbalken& d) { d.pshCancel(); });
}
// (position, text): TRUE once the user has cancelled.
HOST_EXPORT("dlgLaufbalken:Update", lorm00_dlgLaufbalken_Update)
{
    const auto text = a.isText(2) ? std::optional(a.qtext(2)) : std::nullopt;
    const auto position = static_cast<std::uint32_t>(std::max(a.whole(1), 0L));
    auto* progress = a.object<HeldProgress>(0);
    return Value::logic(progress && progress->show(position, text));
}
// (message, wParam): the cancel command, as the Escape key sends it, cancels when cancelling is allowed.
HOST_EXPORT("dlgLaufbalken:ButtonClick", lorm00_dlgLaufbalken_ButtonClick)
{
    constexpr long kCommandMessage = 0x0111;
    constexpr long kCancelCommand = 2;
    if (a.whole(1) != kCommandMessage || a.whole(2) != kCancelCommand)
        return {};
    return withSelf<dlgLaufbalken>(a, [](dlgLaufbalken& d) { d.reject(); });
}

// (table, re-index, pack)
HOST_EXPORT("DBFPRUEF", lorm00_DBFPRUEF) { return held(tableCheck(a, 0), "DBFPRUEF"); }
HOST_EXPORT("DBFPRUEF:INIT", lorm00_DBFPRUEF_INIT)
{
    return reinit<DBFPRUEF>(a, [&] { return tableCheck(a, 1); });
}
// (folder, base name, pack, re-index): the re-index flag to use from then on.
HOST_EXPORT("DBFPRUEF:DBFPack", lorm00_DBFPRUEF_DBFPack)
{
    return logicOf<DBFPRUEF>(a, [&](DBFPRUEF& c) { return c.DBFPack(a.qtext(1), a.qtext(2), a.logic(3), a.logic(4)); });
}
// (folder, base name, re-index, tag rows)
HOST_EXPORT("DBFPRUEF:DBFIndex", lorm00_DBFPRUEF_DBFIndex)
{
    const std::vector<db::TagSpec> tags = tagRows(a[4]);
    return logicOf<DBFPRUEF>(a, [&](DBFPRUEF& c) { return c.DBFIndex(a.qtext(1), a.qtext(2), a.logic(3), tags); });
}

// (file, share, read-only, driver)
HOST_EXPORT("dbGrundServer", lorm00_dbGrundServer) { return held(tableServer(a, 0), "DBGRUNDSERVER"); }
HOST_EXPORT("dbGrundServer:Init", lorm00_dbGrundServer_Init)
{
    return reinit<DBGRUNDSERVER>(a, [&] { return tableServer(a, 1); });
}

// The record operations without arguments, each TRUE when it succeeded.
#define LORM00_SERVER_STEP(method)                                                          \
    HOST_EXPORT("dbGrundServer:" #method, lorm00_dbGrundServer_##method)                    \
    {                                                                                       \
        return logicOf<DBGRUNDSERVER>(a, [](DBGRUNDSERVER& server) { return server.method(); }); \
    }
#define LORM00_SERVER_STEPS(STEP)                                                           \
    STEP(Close) STEP(Commit) STEP(DELETE) STEP(FLOCK) STEP(GoBottom) STEP(GoTop) STEP(RLOCK) \
    STEP(UNlock) STEP(append) STEP(superFLOCK) STEP(superRLOCK) STEP(superUNlock)
LORM00_SERVER_STEPS(LORM00_SERVER_STEP)

HOST_EXPORT("dbGrundServer:GoTo", lorm00_dbGrundServer_GoTo)
{
    const auto recno = static_cast<std::uint32_t>(std::max(a.whole(1), 0L));
    return logicOf<DBGRUNDSERVER>(a, [&](DBGRUNDSERVER& t) { return recno > 0 && t.GoTo(recno); });
}
// (field name or position)
HOST_EXPORT("dbGrundServer:FIELDGET", lorm00_dbGrundServer_FIELDGET)
{
    DBGRUNDSERVER* server = self<DBGRUNDSERVER>(a);
    return server ? valueOf(server->FIELDGET(fieldOf(a, 1))) : Value();
}
// (field name or position, value): the value written; NIL when nothing was written.
HOST_EXPORT("dbGrundServer:FIELDPUT", lorm00_dbGrundServer_FIELDPUT)
{
    DBGRUNDSERVER* server = self<DBGRUNDSERVER>(a);
    return server ? valueOf(server->FIELDPUT(fieldOf(a, 1), fieldValueOf(a[2]))) : Value();
}
HOST_EXPORT("dbGrundServer:FehlerProtokoll", lorm00_dbGrundServer_FehlerProtokoll)
{
    return withSelf<DBGRUNDSERVER>(a, [](DBGRUNDSERVER& t) { t.FehlerProtokoll(); });
}
// (message): TRUE when the user wants to try again.
HOST_EXPORT("dbGrundServer:NochmalVersuchen", lorm00_dbGrundServer_NochmalVersuchen)
{
    return logicOf<DBGRUNDSERVER>(a, [&](DBGRUNDSERVER& t) { return t.NochmalVersuchen(a.qtext(1)); });
}
HOST_EXPORT("dbGrundServer:SaveDBStatus", lorm00_dbGrundServer_SaveDBStatus)
{
    DBGRUNDSERVER* server = self<DBGRUNDSERVER>(a);
    return server ? Value::number(server->SaveDBStatus()) : Value();
}
HOST_EXPORT("dbGrundServer:RestoreDBStatus", lorm00_dbGrundServer_RestoreDBStatus)
{
    if (!a.isNumber(1))
        return {};
    return withSelf<DBGRUNDSERVER>(a, [&](DBGRUNDSERVER& t) { t.RestoreDBStatus(static_cast<int>(a.whole(1))); });
}

// (target, step): the target moves on by the steps; TRUE. FALSE for a target that cannot move on,
// which only the progress dialog can.
HOST_EXPORT("dbGrundServer:PgbAdvance", lorm00_dbGrundServer_PgbAdvance)
{
    DBGRUNDSERVER* server = self<DBGRUNDSERVER>(a);
    auto* target = a.object<HeldProgress>(1);
    return Value::logic(server && target && server->PgbAdvance(*target, static_cast<int>(a.whole(2, 1))));
}

// (text): TRUE when the line was written to the data folder's error log.
HOST_EXPORT("ERROR_APP", lorm00_ERROR_APP) { return Value::logic(db::ERROR_APP(a.qtext(0))); }
