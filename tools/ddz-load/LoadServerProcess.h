// The ddz-server a load run starts for itself: a child process on a free loopback port, with its records
// in a file of its own, stopped with SIGTERM at the end. And what /proc tells of any process: its memory
// and the CPU time it used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

class TLoadServerProcess {
public:
    // Starts Program with Arguments (and --port 0 --address 127.0.0.1), and waits until it says where it
    // listens. Raises std::runtime_error when it does not start or says nothing in time.
    TLoadServerProcess(const std::string& Program, const std::vector<std::string>& Arguments);
    // Stops it, and waits for it.
    ~TLoadServerProcess();
    TLoadServerProcess(const TLoadServerProcess&) = delete;
    TLoadServerProcess& operator=(const TLoadServerProcess&) = delete;

    pid_t Pid() const { return FPid; }
    std::uint16_t Port() const { return FPort; }
    // Stops it now; true when it ended cleanly (exit code 0) on SIGTERM.
    bool Stop();

private:
    pid_t FPid = -1;
    int FOutput = -1; // its standard output
    std::uint16_t FPort = 0;
};

// A process as /proc shows it; nothing when it cannot be read.
struct TLoadProcessSample {
    std::uint64_t RssKb = 0;
    std::uint64_t PeakRssKb = 0;
    double CpuSeconds = 0; // user and system time so far
};
std::optional<TLoadProcessSample> SampleProcess(pid_t Pid);
