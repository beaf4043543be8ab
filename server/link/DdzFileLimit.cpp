/*
 * Lifts the process's soft open-file limit to its hard limit through getrlimit and setrlimit.
 */
#include "link/DdzFileLimit.h"

#include <sys/resource.h>

std::uint64_t RaiseOpenFileLimit() {
    rlimit Limit{};
    if (getrlimit(RLIMIT_NOFILE, &Limit) != 0) return 0;
    if (Limit.rlim_cur < Limit.rlim_max) {
        rlimit Raised = Limit;
        Raised.rlim_cur = Limit.rlim_max;
        // On failure the old limit stays in force and is what gets returned.
        if (setrlimit(RLIMIT_NOFILE, &Raised) == 0) Limit = Raised;
    }
    return Limit.rlim_cur;
}
