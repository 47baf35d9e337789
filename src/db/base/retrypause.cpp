/*
 * Keeps the replaceable pause and index lock wait in function-local statics, shared by the whole
 * process and created on first use.
 */
#include "db/base/retrypause.h"

#include <thread>
#include <utility>

namespace db {
namespace {

RetryPause::Sleeper& installed()
{
    static RetryPause::Sleeper sleeper;
    return sleeper;
}

std::chrono::milliseconds& installedIndexLockWait()
{
    static std::chrono::milliseconds wait{0};
    return wait;
}

} // namespace

std::chrono::milliseconds RetryPause::indexLockWait()
{
    return installedIndexLockWait().count() > 0 ? installedIndexLockWait() : kIndexLockWait;
}

std::chrono::milliseconds RetryPause::installIndexLockWait(std::chrono::milliseconds wait)
{
    // Returns the raw setting, zero when none was installed, so handing it back later restores the
    // earlier state, the default included.
    return std::exchange(installedIndexLockWait(), wait);
}

void RetryPause::wait()
{
    if (installed())
        installed()(kPause);
    else
        std::this_thread::sleep_for(kPause);
}

RetryPause::Sleeper RetryPause::install(Sleeper sleeper)
{
    return std::exchange(installed(), std::move(sleeper));
}

} // namespace db
