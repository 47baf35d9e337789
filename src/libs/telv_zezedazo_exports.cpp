// The export table of the database library Telv-Zezedazo: the settings table's class, the two
// settings-record accessors and the library's version, each under the name a host looks up.
// Arguments and results are the runtime's dynamic values, as with Lorm00.
#include "db/base/dbsysdbf.h"
#include "libs/lorm00.h"
#include "libs/sysdbf_accessors.h"
#include "platform/runtime/codepage.h"
#include "util/global_store.h"
#include "util/version.h"

#include <memory>

using platform::dataserver::FieldValue;
using platform::runtime::CodePage;
using platform::runtime::Value;
using platform::runtime::ValueType;

#define TELV_EXPORT(exported, impl)                                                                        \
    extern "C" void impl(Value* result, const Value* args, std::size_t count);                             \
    __asm__(".globl \"" exported "\"\n.type \"" exported "\", @function\n.set \"" exported "\", " #impl "\n"); \
    extern "C" void impl(Value* result, [[maybe_unused]] const Value* args, [[maybe_unused]] std::size_t count)

namespace {

const Value& arg(const Value* args, std::size_t count, std::size_t i)
{
    static const Value nil;
    return i < count ? args[i] : nil;
}

// An instance of the settings table held by the host.
class SettingsTableObject : public platform::runtime::Object {
public:
    std::string typeName() const override { return "DBSYSDBF"; }
    dbSYSdbf table;
};

dbSYSdbf* tableOf(const Value& v)
{
    if (v.type() != ValueType::Object)
        return nullptr;
    auto* object = dynamic_cast<SettingsTableObject*>(v.asObject().get());
    return object ? &object->table : nullptr;
}

// Texts of the runtime are bytes in code page 850.
QString textOf(const Value& v)
{
    return v.type() == ValueType::Text ? QString::fromStdString(platform::runtime::toUtf8(v.asText(), CodePage::Cp850))
                                       : QString();
}

FieldValue fieldValueOf(const Value& v)
{
    switch (v.type()) {
    case ValueType::Logic:
        return v.asLogic();
    case ValueType::Number:
        return v.asNumber();
    case ValueType::Text:
        return textOf(v);
    case ValueType::Date:
        return v.asDate();
    default:
        return {};
    }
}

Value valueOf(const FieldValue& v)
{
    switch (v.kind()) {
    case FieldValue::Kind::Logic:
        return Value::logic(v.toLogic());
    case FieldValue::Kind::Number:
        return Value::number(v.toNumber());
    case FieldValue::Kind::Text: {
        auto bytes = platform::runtime::fromUtf8(v.toText().toStdString(), CodePage::Cp850);
        return bytes ? Value::text(std::move(*bytes)) : Value();
    }
    case FieldValue::Kind::Date:
        return Value::date(v.toDate());
    case FieldValue::Kind::Nil:
        break;
    }
    return {};
}

} // namespace

// The settings table of the data folder (the global value DBF), opened shared.
TELV_EXPORT("dbSYSdbf", telvlib_dbSYSdbf)
{
    *result = Value::object(std::make_shared<SettingsTableObject>());
}

TELV_EXPORT("_GetSysDbf", telvlib_GetSysDbf)
{
    dbSYSdbf* table = tableOf(arg(args, count, 0));
    *result = table ? valueOf(telvlib::GetSysDbf(*table, textOf(arg(args, count, 1)))) : Value();
}

TELV_EXPORT("_PUTSysDbf", telvlib_PUTSysDbf)
{
    dbSYSdbf* table = tableOf(arg(args, count, 0));
    *result = Value::logic(table && telvlib::PutSysDbf(*table, textOf(arg(args, count, 1)),
                                                       fieldValueOf(arg(args, count, 2))));
}

TELV_EXPORT("ZADODEDUROZU_DLL_VERSION", telvlib_ZADODEDUROZU_DLL_VERSION)
{
    *result = Value::text(ZADODEDUROZU_DLL_VERSION());
}

TELV_EXPORT("SetGlobal", telvlib_SetGlobal)
{
    const Value& name = arg(args, count, 0);
    *result = name.type() == ValueType::Text ? SETGLOBAL(name.asText(), arg(args, count, 1)) : Value();
}

TELV_EXPORT("GetGlobal", telvlib_GetGlobal)
{
    const Value& name = arg(args, count, 0);
    *result = name.type() == ValueType::Text ? GETGLOBAL(name.asText()) : Value();
}
