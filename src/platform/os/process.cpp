/*
 * Starts a program with the caller's environment and returns while it runs, leaving a detached
 * thread to wait for the child.
 */
#include "platform/os/process.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace platform::os {

Status startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    if (program.empty())
        return makeError(ErrorCode::InvalidArgument, "no program to start");
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    // argv borrows the caller's strings, which outlive the spawn call; the program's name comes
    // first and a null pointer must end the list.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc is examined and not errno.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0)
        return makeError(rc == ENOENT ? ErrorCode::NotFound : ErrorCode::IoError, std::strerror(rc), program);
    // Collect the child's exit status when it ends, so it does not linger as a zombie.
    std::thread([pid] {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return success();
}

} // namespace platform::os
