// The game server under load: the real ddz-load run whole (it starts its own ddz-server), 10,000 players at
// human pace with shouters among them and every fault on, its figures read back into counters: the time
// from a decision to its broadcast (median, p99, max), the server's CPU (% of one core) and memory per
// player, and the invariants it found broken (0). One iteration is one run of a minute.
//
// The server and the load each want a core of their own: on a machine busy with other work, run the
// benchmark in a real-time class so that neither waits for the CPU (chrt -f 20 build/bin/bench_server_load).
#include "ddz-load/LoadSummary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void BM_Load(benchmark::State& State, const std::string& Arguments) {
    const std::string SummaryFile = "/tmp/bench-server-load-" + std::to_string(getpid()) + ".txt";
    for (auto _ : State) {
        const std::string Line =
            std::string(PELLIMOR_LOAD_FILE) + " " + Arguments + " --summary " + SummaryFile;
        const int Status = std::system(Line.c_str());
        TLoadSummary Sum = ReadLoadSummary(SummaryFile);
        std::remove(SummaryFile.c_str());
        if (!WIFEXITED(Status) || Sum.empty())
            return State.SkipWithError("ddz-load did not run to its report");
        State.SetIterationTime(Sum["play_s"]);
        for (const char* Name : {"latency_median_ms", "latency_p99_ms", "latency_max_ms", "server_cpu_pct",
                                 "server_kb_per_player", "server_peak_kb", "frames_in_per_s",
                                 "frames_out_per_s", "decisions", "results", "violations"})
            State.counters[Name] = Sum[Name];
        if (Sum["violations"] != 0) State.SkipWithError("invariants broken: see the output of ddz-load");
    }
}
BENCHMARK_CAPTURE(
    BM_Load, Players10000ShoutersAndFaults,
    std::string("--players 10000 --seconds 60 --shouters 60 --drops 5 --garbage 2 --lies 1 --stalls 5"))
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
