/*
 * Runs one load test on a single io_context. Execute raises the open-file limit, starts a server
 * of its own or addresses a given one, builds the table checks and players, then plans the
 * arrivals, a snapshot once all have arrived, the four fault processes, the end of play and a
 * periodic watch. At the end of play EndPlay snapshots the figures and sets Draining; Watch then
 * calls Finish once no table has a game running or the play-out limit passes. Finish records
 * unfinished games, stops the players and the server, prints the report and stops the context, and
 * Execute returns 1 when any violation was recorded.
 */
#include "ddz-load/LoadRun.h"

#include "ddz-load/LoadSummary.h"
#include "gamemodel/TemplateGameRuleMgr.h"
#include "link/DdzFileLimit.h"
#include "link/DdzLinkClock.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::uint64_t ProgressEveryMs = 5000;
constexpr std::uint64_t WatchEveryMs = 250;
// Beyond the longest countdown of a game, the time a table may go without a message of its game.
constexpr std::uint64_t StuckSlackMs = 5000;

using TRule = TTemplateGameRuleMgr::TIntRule;

// The longest countdown of the server's rules (it runs the default ones), in milliseconds.
std::uint64_t LongestCountdownMs() {
    // Reads a default-constructed rule set and takes the largest of the listed countdowns, given
    // in seconds, as milliseconds: 30 gives 30000.
    const TTemplateGameRuleMgr Rules;
    std::int32_t Longest = 0;
    for (const TRule Rule : {TRule::DealTime, TRule::DeclareTime, TRule::FirstDiscardTime, TRule::DiscardTime,
                             TRule::RobLordTime, TRule::MingPaiTime, TRule::ResultTime})
        Longest = std::max(Longest, Rules.IntRules()[Rule].Value);
    return std::uint64_t(Longest) * 1000;
}

// User plus system CPU time of this process, so the report can give its share of one core.
double OwnCpuSeconds() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    const auto Seconds = [](const timeval& Time) { return double(Time.tv_sec) + double(Time.tv_usec) / 1e6; };
    return Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
}

std::string ServerProgramBesideUs() {
    char Path[4096];
    // One byte is left free; readlink adds no closing zero, so the returned length builds the
    // string.
    const ssize_t Length = readlink("/proc/self/exe", Path, sizeof Path - 1);
    if (Length <= 0) throw std::runtime_error("cannot find the ddz-server program: give --server-program");
    // The server program is looked for in the folder of this program.
    return (std::filesystem::path(std::string(Path, std::size_t(Length))).parent_path() / "ddz-server")
        .string();
}

// Kilobytes to megabytes with one decimal: 3072 gives 3.0 MB.
std::string Megabytes(double Kb) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.1f MB", Kb / 1024.0);
    return Text;
}

} // namespace

// The generator is seeded from the options and shared by the players and the fault processes.
TLoadRun::TLoadRun(const TLoadOptions& Options) : FOptions(Options), FRandom(Options.Seed) {}

TLoadRun::~TLoadRun() {
    // The server object is released before its records folder is removed; removal errors are
    // ignored.
    FServer.reset();
    std::error_code Ignored;
    if (!FRecordsFolder.empty()) std::filesystem::remove_all(FRecordsFolder, Ignored);
}

int TLoadRun::Execute() {
    // Each link needs one descriptor, and 64 are kept for everything else; too few is only a
    // warning.
    const std::uint64_t FileLimit = RaiseOpenFileLimit();
    if (FileLimit < std::uint64_t(FOptions.Players) + 64)
        std::printf("ddz-load: only %llu open files allowed for %d players: some will not connect\n",
                    static_cast<unsigned long long>(FileLimit), FOptions.Players);
    // StartServer must come first: it emplaces FWorld, which Populate hands to every player.
    StartServer();
    Populate();
    // A table that goes longer than this without a game message is stuck; a 30 s longest countdown
    // gives 35 s.
    FStuckMs = LongestCountdownMs() + StuckSlackMs;
    // With a 10 s frame time-out and 35 s for FStuckMs the play-out may last 10 + 70 + 10 = 90 s.
    FPlayOutLimitMs = FOptions.FrameTimeoutMs + 2 * FStuckMs + 10000;
    FStartMs = TDdzLinkClock::NowMs();
    // Arrivals are spaced evenly: 300 players at 2000 per second have all arrived 150 ms after the
    // start, player 299 at 149 ms.
    FArrivedMs = FStartMs + std::uint64_t(FOptions.Players) * 1000 / FOptions.ArrivalsPerSecond;
    FPlayEndMs = FStartMs + std::uint64_t(FOptions.Seconds) * 1000;
    FLastLineMs = FStartMs;
    std::printf("ddz-load: %d players at %d tables (%d persons each), %u s of play, server %s:%u%s\n",
                FOptions.Players, FOptions.Tables(), FOptions.PersonsPerTable, FOptions.Seconds,
                FWorld->Server.address().to_string().c_str(), unsigned(FWorld->Server.port()),
                FServerPid ? (", pid " + std::to_string(*FServerPid)).c_str() : "");
    std::fflush(stdout);

    for (std::size_t Index = 0; Index < FPlayers.size(); ++Index)
        FScheduler.At(FStartMs + Index * 1000 / FOptions.ArrivalsPerSecond,
                      [this, Index] { FPlayers[Index]->Arrive(); });
    // Once all have arrived, the server sample, own CPU and a copy of the counters become the base
    // of the report's rates; the copy keeps no latency samples.
    FScheduler.At(FArrivedMs, [this] {
        if (FServerPid) FServerAtArrival = SampleProcess(*FServerPid);
        FLoadCpuAtArrival = OwnCpuSeconds();
        FAtArrival = FFigures;
        FAtArrival.LatencyUs.clear();
    });
    // Each fault kind runs its own random process; a rate of zero or less plans none.
    PlanFault(FOptions.Drops, &TLoadRun::MakeDrop);
    PlanFault(FOptions.Garbage, &TLoadRun::MakeGarbage);
    PlanFault(FOptions.Lies, &TLoadRun::MakeLie);
    PlanFault(FOptions.Stalls, &TLoadRun::MakeStall);
    FScheduler.At(FPlayEndMs, [this] { EndPlay(); });
    // Watch runs once here and plans itself from then on.
    Watch();

    // The work guard keeps run from returning while no timer or link is pending; only the stop in
    // Finish ends it.
    auto Work = asio::make_work_guard(FIo);
    FIo.run();
    return FViolations.Count() == 0 ? 0 : 1;
}

void TLoadRun::StartServer() {
    std::string Address = FOptions.ServerAddress;
    std::uint16_t Port = FOptions.ServerPort;
    if (FOptions.OwnServer()) {
        std::string Records = FOptions.RecordsFile;
        if (Records.empty()) {
            // Records go to a folder named after this process, in /dev/shm when it exists and else
            // the system's temp folder; the destructor removes it.
            const std::filesystem::path Base = std::filesystem::is_directory("/dev/shm")
                                                   ? "/dev/shm"
                                                   : std::filesystem::temp_directory_path();
            FRecordsFolder = Base / ("ddz-load-" + std::to_string(getpid()));
            std::filesystem::create_directories(FRecordsFolder);
            Records = (FRecordsFolder / "records.db").string();
        }
        std::vector<std::string> Arguments = {"--tables",
                                              std::to_string(FOptions.Tables()),
                                              "--db",
                                              Records,
                                              "--frame-timeout-ms",
                                              std::to_string(FOptions.FrameTimeoutMs),
                                              "--seed",
                                              std::to_string(FOptions.Seed)};
        // With fewer than three persons per table, the server is asked to fill the other seats
        // itself.
        if (FOptions.PersonsPerTable < 3) Arguments.insert(Arguments.end(), {"--bots", "--think", "1000"});
        FServer = std::make_unique<TLoadServerProcess>(
            FOptions.ServerProgram.empty() ? ServerProgramBesideUs() : FOptions.ServerProgram, Arguments);
        FServerPid = FServer->Pid();
        Address = "127.0.0.1";
        Port = FServer->Port();
    } else if (FOptions.ServerPid) {
        FServerPid = *FOptions.ServerPid;
    }
    asio::ip::tcp::resolver Resolver(FIo);
    // The first endpoint the resolver returns is used.
    const asio::ip::tcp::endpoint Server =
        Resolver.resolve(Address, std::to_string(Port)).begin()->endpoint();
    FWorld.emplace(TLoadWorld{FIo, Server, FOptions, FScheduler, FFigures, FViolations, FRandom, FMoves});
    // The start sample is the base of the memory per player in the report.
    if (FServerPid) FServerAtStart = SampleProcess(*FServerPid);
}

void TLoadRun::Populate() {
    for (std::int32_t Table = 0; Table < FOptions.Tables(); ++Table)
        FTables.push_back(std::make_unique<TLoadTableCheck>(Table, FViolations));
    // The shouters are spread over the room.
    const std::int32_t ShoutEvery = FOptions.Shouters > 0 ? FOptions.Players / FOptions.Shouters : 0;
    for (std::int32_t Index = 0; Index < FOptions.Players; ++Index) {
        const bool Shouter =
            ShoutEvery > 0 && Index % ShoutEvery == 0 && Index / ShoutEvery < FOptions.Shouters;
        // Players fill the tables in order: with 3 persons per table, index 7 sits at table 2,
        // seat 1, as user FirstUserID + 7.
        FPlayers.push_back(std::make_unique<TLoadPlayer>(
            *FWorld, FOptions.FirstUserID + Index, Index % FOptions.PersonsPerTable,
            *FTables[std::size_t(Index / FOptions.PersonsPerTable)], Shouter));
    }
}

// Faults come at random moments (a Poisson process of the rate), each to a player picked at random among
// those at their tables and in no other fault.
void TLoadRun::PlanFault(double PerSecond, void (TLoadRun::*Make)(TLoadPlayer&)) {
    if (PerSecond <= 0) return;
    // The wait is exponential with a mean of 1 / rate seconds: 2 per second gives a mean of 500
    // ms.
    const double Wait = std::exponential_distribution<double>(PerSecond)(FRandom) * 1000.0;
    FScheduler.After(std::uint64_t(Wait), [this, PerSecond, Make] {
        if (FWorld->Draining) return;
        // Up to 20 random picks look for a settled player; when none is found this fault is
        // skipped, not retried.
        for (int Try = 0; Try < 20; ++Try)
            if (TLoadPlayer& Player = *FPlayers[FRandom() % FPlayers.size()]; Player.Settled()) {
                (this->*Make)(Player);
                break;
            }
        // Plans the next fault, so the process goes on until the play-out begins.
        PlanFault(PerSecond, Make);
    });
}

void TLoadRun::MakeStall(TLoadPlayer& Player) {
    const TLoadRange& Range = FOptions.StallMs;
    // A stall length drawn from StallMs, both ends included.
    Player.Stall(Range.Least + FRandom() % (Range.Most - Range.Least + 1));
}

void TLoadRun::Watch() {
    const std::uint64_t Now = TDdzLinkClock::NowMs();
    // Every table is checked for being stuck each 250 ms.
    for (const auto& Table : FTables)
        Table->CheckProgress(Now, FStuckMs);
    if (Now >= FLastLineMs + ProgressEveryMs) PrintProgress();
    // Only in the play-out: Finish runs once every game has ended or the limit has passed, and no
    // further watch is planned.
    if (FWorld->Draining) {
        const bool AllEnded = std::none_of(FTables.begin(), FTables.end(),
                                           [](const auto& Table) { return Table->GameRunning(); });
        if (AllEnded || Now >= FPlayEndMs + FPlayOutLimitMs) return Finish();
    }
    FScheduler.After(WatchEveryMs, [this] { Watch(); });
}

void TLoadRun::EndPlay() {
    // The end samples are taken before Draining is set, so the report's rates cover the play and
    // not the play-out.
    if (FServerPid) FServerAtEnd = SampleProcess(*FServerPid);
    FLoadCpuAtEnd = OwnCpuSeconds();
    FAtPlayEnd = FFigures;
    FAtPlayEnd.LatencyUs.clear();
    FWorld->Draining = true;
    std::printf("ddz-load: play over; the games under way are played out\n");
    std::fflush(stdout);
}

void TLoadRun::Finish() {
    const std::uint64_t PlayOutMs = TDdzLinkClock::NowMs() - FPlayEndMs;
    for (const auto& Table : FTables)
        if (Table->GameRunning())
            FViolations.Add("table " + std::to_string(Table->Number()) +
                            ": its game did not end in the play-out (" + std::to_string(PlayOutMs / 1000) +
                            " s)");
    // Stopping is set before the players leave, so no pending return reconnects them.
    FWorld->Stopping = true;
    for (const auto& Player : FPlayers)
        Player->Leave();
    if (FServer && FServer->Pid() > 0) {
        // A last sample just before the server stops brings its final peak memory into the end
        // sample.
        const auto Last = SampleProcess(FServer->Pid());
        if (Last && FServerAtEnd) FServerAtEnd->PeakRssKb = Last->PeakRssKb;
        if (!FServer->Stop()) FViolations.Add("the server did not end cleanly on SIGTERM");
    }
    Report(PlayOutMs);
    // Stopping the context ends run in Execute despite the work guard.
    FIo.stop();
}

void TLoadRun::PrintProgress() {
    const std::uint64_t Now = TDdzLinkClock::NowMs();
    // The progress line's rates cover the time since the last line; the latency window holds the
    // samples added since then, found through FLastSamples.
    const double Seconds = double(Now - FLastLineMs) / 1000.0;
    std::vector<std::uint32_t> Window(FFigures.LatencyUs.begin() + std::ptrdiff_t(FLastSamples),
                                      FFigures.LatencyUs.end());
    const TLoadSpread Spread = SpreadOf(Window);
    // Counts the players for which the given phase test holds.
    const auto Count = [this](bool (TLoadPlayer::*Is)() const) {
        return static_cast<long long>(std::count_if(FPlayers.begin(), FPlayers.end(),
                                                    [Is](const auto& Player) { return ((*Player).*Is)(); }));
    };
    std::string Server;
    if (FServerPid)
        if (const auto Sample = SampleProcess(*FServerPid))
            Server = ", server RSS " + Megabytes(double(Sample->RssKb));
    std::printf(
        "  %5.0f s: %lld at the tables (%lld connecting, %lld logging in), frames/s in %.0f out %.0f, "
        "decision->broadcast p50 %.2f p99 %.2f max %.2f ms (%llu), violations %zu%s\n",
        double(Now - FStartMs) / 1000.0, Count(&TLoadPlayer::Entered), Count(&TLoadPlayer::Connecting),
        Count(&TLoadPlayer::LoggingIn), double(FFigures.FramesIn - FLastFramesIn) / Seconds,
        double(FFigures.FramesOut - FLastFramesOut) / Seconds, Spread.MedianMs, Spread.P99Ms, Spread.MaxMs,
        static_cast<unsigned long long>(Spread.Count), FViolations.Count(), Server.c_str());
    std::fflush(stdout);
    // Marks for the next progress line.
    FLastLineMs = Now;
    FLastFramesIn = FFigures.FramesIn;
    FLastFramesOut = FFigures.FramesOut;
    FLastSamples = FFigures.LatencyUs.size();
}

void TLoadRun::Report(std::uint64_t PlayOutMs) {
    TLoadSummary Sum;
    const double PlaySeconds = double(FPlayEndMs - FStartMs) / 1000.0;
    Sum["players"] = FOptions.Players;
    Sum["tables"] = FOptions.Tables();
    Sum["play_s"] = PlaySeconds;
    Sum["play_out_s"] = double(PlayOutMs) / 1000.0;
    // The rates of the play once everyone had arrived (of the whole play when it ended before that).
    const bool Arrived = FPlayEndMs > FArrivedMs;
    const TLoadFigures& From = Arrived ? FAtArrival : TLoadFigures{};
    // 20 s of play with everyone arrived after 0.15 s gives 19.85 s.
    const double Seconds = double(FPlayEndMs - (Arrived ? FArrivedMs : FStartMs)) / 1000.0;
    const auto Rate = [Seconds](std::uint64_t End, std::uint64_t Start) {
        return double(End - Start) / Seconds;
    };
    Sum["frames_in_per_s"] = Rate(FAtPlayEnd.FramesIn, From.FramesIn);
    Sum["frames_out_per_s"] = Rate(FAtPlayEnd.FramesOut, From.FramesOut);
    Sum["bytes_in_per_s"] = Rate(FAtPlayEnd.BytesIn, From.BytesIn);
    Sum["bytes_out_per_s"] = Rate(FAtPlayEnd.BytesOut, From.BytesOut);
    // Latency uses every sample of the run; Announced takes none in the play-out.
    const TLoadSpread Spread = SpreadOf(FFigures.LatencyUs);
    Sum["latency_median_ms"] = Spread.MedianMs;
    Sum["latency_p99_ms"] = Spread.P99Ms;
    Sum["latency_max_ms"] = Spread.MaxMs;
    Sum["decisions"] = double(Spread.Count);
    Sum["overtaken"] = double(FFigures.Overtaken);
    if (FServerAtStart && FServerAtEnd) {
        Sum["server_start_kb"] = double(FServerAtStart->RssKb);
        Sum["server_peak_kb"] = double(FServerAtEnd->PeakRssKb);
        // Growth from the start to the peak shared over all players: 40000 KB to 70000 KB for 300
        // players is 100 KB each.
        Sum["server_kb_per_player"] =
            (double(FServerAtEnd->PeakRssKb) - double(FServerAtStart->RssKb)) / FOptions.Players;
    }
    if (FServerAtArrival && FServerAtEnd && Arrived) {
        // CPU seconds over the seconds since arrival as a percentage of one core: 5 s in 19.85 s
        // is about 25 %.
        Sum["server_cpu_pct"] = 100.0 * (FServerAtEnd->CpuSeconds - FServerAtArrival->CpuSeconds) / Seconds;
        Sum["load_cpu_pct"] = 100.0 * (FLoadCpuAtEnd - FLoadCpuAtArrival) / Seconds;
    }
    Sum["load_late_ms"] = double(FScheduler.WorstLateness());
    // The checks of all tables are summed into single figures.
    for (const auto& Table : FTables) {
        Sum["results"] += double(Table->ResultsChecked());
        Sum["deals_checked"] += double(Table->DealsChecked());
        Sum["plays_checked"] += double(Table->PlaysChecked());
    }
    const TLoadFigures& F = FFigures;
    // The whole run's counters, play-out included, copied under their summary names.
    for (const auto& [Name, Value] : {std::pair{"logins", F.Logins},
                                      {"logins_refused", F.LoginsRefused},
                                      {"links_ended", F.LinksEnded},
                                      {"drops", F.Drops},
                                      {"garbage", F.Garbage},
                                      {"lies", F.Lies},
                                      {"lies_closed", F.LiesClosed},
                                      {"longest_lie_ms", F.LongestLieMs},
                                      {"stalls", F.Stalls},
                                      {"shouts_sent", F.ShoutsSent},
                                      {"shouts_out", F.ShoutsEchoed},
                                      {"shouts_refused", F.ShoutsRefused},
                                      {"shouts_heard", F.ShoutsHeard}})
        Sum[Name] = double(Value);
    Sum["violations"] = double(FViolations.Count());
    // The summary file is written before the printout, with the same figures.
    if (!FOptions.SummaryFile.empty()) WriteLoadSummary(FOptions.SummaryFile, Sum);

    std::printf("ddz-load report: %.0f players, %.0f tables, %.0f s of play, %.1f s of play-out\n",
                Sum["players"], Sum["tables"], Sum["play_s"], Sum["play_out_s"]);
    std::printf("  frames/s                 in %.0f, out %.0f (bytes/s in %.0f, out %.0f)\n",
                Sum["frames_in_per_s"], Sum["frames_out_per_s"], Sum["bytes_in_per_s"],
                Sum["bytes_out_per_s"]);
    std::printf(
        "  decision -> broadcast    median %.2f ms, p99 %.2f ms, max %.2f ms (%.0f decisions of the play, "
        "%.0f overtaken by the server)\n",
        Sum["latency_median_ms"], Sum["latency_p99_ms"], Sum["latency_max_ms"], Sum["decisions"],
        Sum["overtaken"]);
    // The memory line only appears when both server samples were taken.
    if (Sum.contains("server_peak_kb"))
        std::printf("  server memory            peak %s, at the start %s: %.1f KB per player\n",
                    Megabytes(Sum["server_peak_kb"]).c_str(), Megabytes(Sum["server_start_kb"]).c_str(),
                    Sum["server_kb_per_player"]);
    // The CPU lines need the server samples and a play that outlasted the arrivals.
    if (Sum.contains("server_cpu_pct")) {
        std::printf("  server CPU               %.1f %% of one core, once every player had arrived\n",
                    Sum["server_cpu_pct"]);
        std::printf("  ddz-load CPU             %.1f %% of one core; its timers ran at most %.0f ms late\n",
                    Sum["load_cpu_pct"], Sum["load_late_ms"]);
    }
    std::printf("  games                    %.0f results, %.0f whole deals checked, %.0f plays checked\n",
                Sum["results"], Sum["deals_checked"], Sum["plays_checked"]);
    std::printf(
        "  links                    %.0f logins (%.0f refused), %.0f ended by the server or the network\n",
        Sum["logins"], Sum["logins_refused"], Sum["links_ended"]);
    std::printf("  faults                   %.0f drops, %.0f garbage, %.0f lies (%.0f closed, the longest "
                "after %.1f s), "
                "%.0f stalls\n",
                Sum["drops"], Sum["garbage"], Sum["lies"], Sum["lies_closed"], Sum["longest_lie_ms"] / 1000.0,
                Sum["stalls"]);
    std::printf("  shouts                   %.0f sent, %.0f went out, %.0f refused, %.0f heard\n",
                Sum["shouts_sent"], Sum["shouts_out"], Sum["shouts_refused"], Sum["shouts_heard"]);
    if (FViolations.Count() == 0)
        std::printf("  invariants               all held\n");
    else
        std::printf("  invariants               %zu VIOLATIONS (the first %zu printed above)\n",
                    FViolations.Count(), FViolations.Kept().size());
    std::fflush(stdout);
}
