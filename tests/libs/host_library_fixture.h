// A test playing the host: it loads a library by its file name and calls its functions by their
// exported names.
#pragma once

#include "libs/lorm00.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>
#include <vector>

namespace telv::test {

class HostLibraryFixture : public ::testing::Test {
protected:
    explicit HostLibraryFixture(const char* path) : m_path(path) {}

    void SetUp() override;
    void TearDown() override;

    // Calls the exported function `name` with `args`; NIL (and a test failure) when it is missing.
    platform::runtime::Value call(const char* name, std::vector<platform::runtime::Value> args);
    bool exports(const char* name) const;
    // Sets the library's global value DBF to the test's data folder.
    void useDataFolder();

    TempDataFolder m_folder;
    void* m_handle = nullptr;

private:
    const char* m_path;
};

} // namespace telv::test
