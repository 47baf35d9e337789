#include "host_library_fixture.h"

#include <dlfcn.h>

namespace telv::test {

void HostLibraryFixture::SetUp()
{
    // A host keeps the library loaded to its end, and so does this test: the Qt libraries it pulls
    // in cannot unload, and an unloaded library's static data would be out of the leak check's sight.
    m_handle = dlopen(m_path, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    ASSERT_NE(m_handle, nullptr) << dlerror();
}

void HostLibraryFixture::TearDown()
{
    if (m_handle)
        dlclose(m_handle);
}

platform::runtime::Value HostLibraryFixture::call(const char* name, std::vector<platform::runtime::Value> args)
{
    auto* f = reinterpret_cast<Lorm00Function*>(dlsym(m_handle, name));
    EXPECT_NE(f, nullptr) << name;
    platform::runtime::Value result;
    if (f)
        f(&result, args.data(), args.size());
    return result;
}

bool HostLibraryFixture::exports(const char* name) const
{
    return dlsym(m_handle, name) != nullptr;
}

void HostLibraryFixture::useDataFolder()
{
    using platform::runtime::Value;
    call("SetGlobal", {Value::text("DBF"), Value::text(m_folder.withSeparator())});
}

} // namespace telv::test
