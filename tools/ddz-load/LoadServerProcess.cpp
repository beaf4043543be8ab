/*
 * Starts the server as a child process with its standard output on a pipe, and reads that output
 * until a line naming the loopback port appears. On failure the constructor stops the child and
 * throws. Stop sends SIGTERM, waits, and sends SIGKILL if the child outlasts the grace period.
 * SampleProcess reads resident memory from /proc/PID/status and CPU time from /proc/PID/stat.
 */
#include "ddz-load/LoadServerProcess.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int StartTimeoutMs = 10000;

[[noreturn]] void Fail(const std::string& Text) {
    throw std::runtime_error("ddz-server: " + Text);
}

} // namespace

TLoadServerProcess::TLoadServerProcess(const std::string& Program,
                                       const std::vector<std::string>& Arguments) {
    // Port 0 leaves the choice of port to the server; the port actually bound is read back from
    // what it prints.
    std::vector<std::string> Line = {Program, "--port", "0", "--address", "127.0.0.1"};
    Line.insert(Line.end(), Arguments.begin(), Arguments.end());
    std::vector<char*> Argv;
    for (std::string& Part : Line)
        Argv.push_back(Part.data());
    Argv.push_back(nullptr);

    int Pipe[2];
    // O_CLOEXEC keeps both pipe ends out of the executed program; the copy dup2 makes as stdout
    // does not carry the flag, so only that one survives execv.
    if (pipe2(Pipe, O_CLOEXEC) != 0) Fail(std::strerror(errno));
    FPid = fork();
    if (FPid < 0) Fail(std::strerror(errno));
    if (FPid == 0) {
        dup2(Pipe[1], STDOUT_FILENO);
        execv(Argv[0], Argv.data());
        std::fprintf(stderr, "ddz-load: cannot run %s: %s\n", Argv[0], std::strerror(errno));
        _exit(127);
    }
    // The parent closes its write end, so that a read returns 0 once the child has closed its
    // stdout or exited.
    close(Pipe[1]);
    FOutput = Pipe[0];

    const std::regex Listening("listening on 127\\.0\\.0\\.1:(\\d+)");
    std::string Output;
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StartTimeoutMs);
    while (std::chrono::steady_clock::now() < Deadline) {
        pollfd Wait{FOutput, POLLIN, 0};
        // poll waits at most 100 ms, so the deadline is checked at least that often even while the
        // server prints nothing.
        if (poll(&Wait, 1, 100) <= 0) continue;
        char Buffer[1024];
        const ssize_t Count = read(FOutput, Buffer, sizeof Buffer);
        if (Count <= 0) break;
        Output.append(Buffer, std::size_t(Count));
        std::smatch Match;
        // The whole output so far is searched, because the line may arrive split across several
        // reads.
        if (std::regex_search(Output, Match, Listening)) {
            FPort = static_cast<std::uint16_t>(std::stoi(Match[1]));
            return;
        }
    }
    Stop();
    Fail("did not say where it listens: " + Output);
}

TLoadServerProcess::~TLoadServerProcess() {
    Stop();
}

bool TLoadServerProcess::Stop() {
    if (FPid <= 0) return false;
    kill(FPid, SIGTERM);
    int Status = 0;
    bool Ended = false;
    // Up to 200 checks 50 ms apart give the server about 10 s to end on SIGTERM before SIGKILL.
    for (int Wait = 0; Wait < 200 && !Ended; ++Wait) {
        Ended = waitpid(FPid, &Status, WNOHANG) == FPid;
        if (!Ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!Ended) {
        kill(FPid, SIGKILL);
        waitpid(FPid, &Status, 0);
    }
    FPid = -1;
    if (FOutput >= 0) close(FOutput);
    FOutput = -1;
    // A process that needed SIGKILL, died of a signal or exited nonzero counts as not ended
    // cleanly.
    return Ended && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

std::optional<TLoadProcessSample> SampleProcess(pid_t Pid) {
    TLoadProcessSample Sample;
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    if (!Status) return std::nullopt;
    for (std::string Line; std::getline(Status, Line);) {
        std::istringstream Fields(Line);
        std::string Name;
        std::uint64_t Kb = 0;
        Fields >> Name >> Kb;
        if (Name == "VmRSS:") Sample.RssKb = Kb;
        if (Name == "VmHWM:") Sample.PeakRssKb = Kb;
    }
    std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
    std::string Text((std::istreambuf_iterator<char>(Stat)), std::istreambuf_iterator<char>());
    // The fields after the name in parentheses (which may hold spaces): utime and stime are the 14th and
    // 15th fields of the line.
    const std::size_t NameEnd = Text.rfind(')');
    if (NameEnd == std::string::npos) return std::nullopt;
    // NameEnd + 2 skips the ')' and the space after it, so the first field read is the third of
    // the line, which is why Index starts at 3.
    std::istringstream Fields(Text.substr(NameEnd + 2));
    std::string Field;
    std::uint64_t User = 0, System = 0;
    for (int Index = 3; Fields >> Field; ++Index) {
        if (Index == 14) User = std::stoull(Field);
        if (Index == 15) {
            System = std::stoull(Field);
            break;
        }
    }
    // utime and stime are counted in clock ticks; dividing by _SC_CLK_TCK gives seconds, e.g. 250
    // ticks at 100 per second is 2.5 s.
    Sample.CpuSeconds = double(User + System) / double(sysconf(_SC_CLK_TCK));
    return Sample;
}
