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

} // namespace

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
