// Every link takes a file descriptor: a process that holds thousands raises its soft limit on open files
// to the hard limit first.
#pragma once

#include <cstdint>

// Raises the soft limit to the hard limit; the limit in force afterwards (0 when it cannot be read).
std::uint64_t RaiseOpenFileLimit();
