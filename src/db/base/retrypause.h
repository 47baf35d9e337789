// The pause between the tries of a retrying record operation, and how long one try of an open
// waits for another station's index lock. Tests install a pause that does not sleep and a shorter
// wait, so a retry cycle costs them no time.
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

    static constexpr std::chrono::milliseconds kIndexLockWait{30000};
    static std::chrono::milliseconds indexLockWait();
    // Installs a wait (zero restores kIndexLockWait) and returns the one it replaces.
    static std::chrono::milliseconds installIndexLockWait(std::chrono::milliseconds wait);
};

} // namespace db
