// One load run: the server (started, or given), the players arriving at the pace asked for, the faults at
// their rates, the play for the time asked for, then the play-out of the games under way; a line of
// figures every few seconds, the report at the end, and the invariants checked throughout.
#pragma once

#include "ddz-load/LoadFigures.h"
#include "ddz-load/LoadOptions.h"
#include "ddz-load/LoadPlayer.h"
#include "ddz-load/LoadServerProcess.h"
#include "ddz-load/LoadTableCheck.h"
#include "ddz-load/LoadViolations.h"

#include <asio.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <vector>

class TLoadRun {
public:
    explicit TLoadRun(const TLoadOptions& Options);
    ~TLoadRun();

    // Runs the load and reports; 0 when every invariant held, 1 otherwise.
    int Execute();

private:
    void StartServer();
    void Populate();
    void PlanFault(double PerSecond, void (TLoadRun::*Make)(TLoadPlayer&));
    void MakeDrop(TLoadPlayer& Player) { Player.Drop(); }
    void MakeGarbage(TLoadPlayer& Player) { Player.SendGarbage(); }
    void MakeLie(TLoadPlayer& Player) { Player.Lie(); }
    void MakeStall(TLoadPlayer& Player);
    void Watch();
    void EndPlay();
    void PlayOut();
    void Finish();
    void PrintProgress();
    void Report(std::uint64_t PlayOutMs);

    const TLoadOptions& FOptions;
    asio::io_context FIo{1};
    TLoadScheduler FScheduler{FIo};
    TLoadFigures FFigures;
    TLoadViolations FViolations;
    std::mt19937 FRandom;
    TTemplateGameLogicProc FLogic;
    TDdzMoveGenerator FMoves{FLogic};
    std::optional<TLoadWorld> FWorld;
    std::filesystem::path FRecordsFolder;
    std::unique_ptr<TLoadServerProcess> FServer;
    std::optional<pid_t> FServerPid;
    std::vector<std::unique_ptr<TLoadTableCheck>> FTables;
    std::vector<std::unique_ptr<TLoadPlayer>> FPlayers;

    std::uint64_t FStartMs = 0;
    std::uint64_t FArrivedMs = 0; // every player has had his turn to connect
    std::uint64_t FPlayEndMs = 0;
    std::uint64_t FStuckMs = 0; // no table stays longer without a message of its game
    std::uint64_t FPlayOutLimitMs = 0;
    std::optional<TLoadProcessSample> FServerAtStart, FServerAtArrival, FServerAtEnd;
    // The figures once every player had arrived, and at the end of the play: the rates of the play.
    TLoadFigures FAtArrival, FAtPlayEnd;
    double FLoadCpuAtArrival = 0, FLoadCpuAtEnd = 0;
    // The figures at the last progress line, for the rates of the next.
    std::uint64_t FLastLineMs = 0, FLastFramesIn = 0, FLastFramesOut = 0;
    std::size_t FLastSamples = 0;
};
