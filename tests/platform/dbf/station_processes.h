// Stations as processes for tests: readers that run until they are told to stop, and writers run
// one after another, which a fault may kill.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace telv::test {

// One process for each of `count` stations, numbered from 0; each exits with what `body` returns.
inline std::vector<pid_t> startStations(int count, const std::function<int(int)>& body)
{
    std::vector<pid_t> pids;
    for (int number = 0; number < count; ++number) {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(body(number));
        EXPECT_GE(pid, 0);
        pids.push_back(pid);
    }
    return pids;
}

// Waits for the stations: each must end with exit code 0.
inline void expectStationsDone(const std::vector<pid_t>& pids)
{
    for (pid_t pid : pids) {
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "station status " << status;
    }
}

// Runs writer after writer, each in its own process, while `more(number)` holds. Returns how many
// were killed (SIGKILL); any other end than exit code 0 is a failure.
inline int runWriters(const std::function<bool(int)>& more, const std::function<int(int)>& body)
{
    int killed = 0;
    for (int number = 0; more(number); ++number) {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(body(number));
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            ++killed;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << number << ": " << status;
    }
    return killed;
}

} // namespace telv::test
