// The export table of the database library Telv-Zezedazo: the settings table's class, the two
// settings-record accessors and the library's version, each under the name a host looks up.
// Arguments and results are the runtime's dynamic values, as with Lorm00.
#include "db/base/dbsysdbf.h"
#include "libs/host_export.h"
#include "libs/host_values.h"
#include "libs/sysdbf_accessors.h"
#include "util/global_store.h"
#include "util/version.h"

#include <memory>

using platform::runtime::Value;

namespace {

// An instance of the settings table held by the host.
class SettingsTableObject : public platform::runtime::Object {
public:
    std::string typeName() const override { return "DBSYSDBF"; }
    dbSYSdbf table;
};

} // namespace

// The settings table of the data folder (the global value DBF), opened shared.
HOST_EXPORT("dbSYSdbf", telvlib_dbSYSdbf) { return Value::object(std::make_shared<SettingsTableObject>()); }

HOST_EXPORT("_GetSysDbf", telvlib_GetSysDbf)
{
    auto* settings = a.object<SettingsTableObject>(0);
    return settings ? valueOf(telvlib::GetSysDbf(settings->table, a.qtext(1))) : Value();
}

HOST_EXPORT("_PUTSysDbf", telvlib_PUTSysDbf)
{
    auto* settings = a.object<SettingsTableObject>(0);
    return Value::logic(settings && telvlib::PutSysDbf(settings->table, a.qtext(1), fieldValueOf(a[2])));
}

HOST_EXPORT("ZADODEDUROZU_DLL_VERSION", telvlib_ZADODEDUROZU_DLL_VERSION)
{
    return Value::text(ZADODEDUROZU_DLL_VERSION());
}

HOST_EXPORT("SetGlobal", telvlib_SetGlobal) { return a.isText(0) ? SETGLOBAL(a.raw(0), a[1]) : Value(); }

HOST_EXPORT("GetGlobal", telvlib_GetGlobal) { return a.isText(0) ? GETGLOBAL(a.raw(0)) : Value(); }
