// Collects the test failures raised in its scope instead of reporting them, so that a test can
// check that the code under test fails a test when it should. Check what it caught after its
// scope ends: expectations inside the scope are caught too.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>

namespace telv::test {

class FailureSpy {
public:
    FailureSpy() : m_reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &m_results) {}
    int count() const { return m_results.size(); }
    std::string message(int i) const { return m_results.GetTestPartResult(i).message(); }
    // True when one of the collected failures contains `text`.
    bool contains(const std::string& text) const
    {
        for (int i = 0; i < count(); ++i)
            if (message(i).find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    ::testing::TestPartResultArray m_results;
    ::testing::ScopedFakeTestPartResultReporter m_reporter;
};

} // namespace telv::test
