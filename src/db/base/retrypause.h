// The pause between the tries of a retrying record operation. Tests install a pause that does not
// sleep, so a retry cycle costs them no time.
#pragma once

#include <chrono>
#include <functional>

namespace db {

class RetryPause {
public:
    static constexpr int kTries = 3;
    static constexpr std::chrono::milliseconds kPause{300};

    using Sleeper = std::function<void(std::chrono::milliseconds)>;

    // Waits kPause with the installed sleeper (the thread sleeps; no window messages are handled).
    static void wait();
    // Installs a sleeper (an empty one restores the real sleep) and returns the one it replaces.
    static Sleeper install(Sleeper sleeper);
};

} // namespace db
