// Runs a function in a forked child process and reports how the child ended.
#pragma once

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The wait status of the child that ran Body (its exit code is Body's result). No core files are written.
inline int RunInChild(const std::function<int()>& Body) {
    const pid_t Child = fork();
    if (Child == 0) {
        const rlimit NoCore{0, 0};
        setrlimit(RLIMIT_CORE, &NoCore);
        int Code = 99;
        try {
            Code = Body();
        } catch (...) {
        }
        _exit(Code);
    }
    int Status = 0;
    waitpid(Child, &Status, 0);
    return Status;
}

inline bool ExitedWith(int Status, int Code) {
    return WIFEXITED(Status) && WEXITSTATUS(Status) == Code;
}
