/*
 * Starts programs without waiting for them and judges the result by a file they leave behind, or
 * by the error returned when nothing could be started.
 */
#include "platform/os/process.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace platform::os;

namespace {

bool waitForFile(const std::filesystem::path& p)
{
    // At most 500 pauses of 10 ms, about five seconds, because the started program may create its
    // file after startDetached has returned.
    for (int i = 0; i < 500 && !std::filesystem::exists(p); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(p);
}

} // namespace

TEST(Process, ArgumentsReachTheProgramUnchanged)
{
    telv::test::TempDataFolder dir;
    // Shell characters in a name are just characters of the name.
    const auto target = dir.path() / "a b; touch injected $(x) 'q'.txt";
    ASSERT_TRUE(startDetached("touch", {target.string()}));
    EXPECT_TRUE(waitForFile(target));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "injected"));
}

TEST(Process, MissingProgramIsReported)
{
    const auto r = startDetached("telv-no-such-program", {});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().code, platform::ErrorCode::NotFound);
    EXPECT_FALSE(startDetached("", {}));
}
