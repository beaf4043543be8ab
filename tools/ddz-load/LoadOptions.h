// The command line of ddz-load: how many players, for how long, how they play and which faults they make.
#pragma once

#include "base/CommandLine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A range of milliseconds, both ends included.
struct TLoadRange {
    std::uint32_t Least = 0;
    std::uint32_t Most = 0;
};

struct TLoadOptions {
    std::int32_t Players = 300;
    std::uint32_t Seconds = 20;
    TLoadRange ThinkMs{500, 2500};
    // Persons at each table; the room's computer players take the other seats (the server runs with --bots).
    std::int32_t PersonsPerTable = 3;
    std::int32_t Shouters = 0;
    TLoadRange ShoutEveryMs{1000, 2000};
    // Faults, each a number per second over the whole load.
    double Drops = 0;
    double Garbage = 0;
    double Lies = 0;
    double Stalls = 0;
    TLoadRange StallMs{1000, 3000};
    // The server's frame time-out: a lying frame must be closed within it (and a little more).
    std::uint32_t FrameTimeoutMs = 10000;
    // Connections opened per second while the players arrive.
    std::uint32_t ArrivalsPerSecond = 2000;
    std::int64_t FirstUserID = 100001;
    std::uint32_t Seed = 1;
    // A running server instead of one of our own; its process id to read its memory and CPU.
    std::string ServerAddress;
    std::uint16_t ServerPort = 0;
    std::optional<std::int32_t> ServerPid;
    // The server program to start (default: ddz-server beside ddz-load) and its records file (default: a
    // fresh one in a temporary folder, in memory when /dev/shm is there).
    std::string ServerProgram;
    std::string RecordsFile;
    // Where to write the report's figures as "name value" lines too; empty: nowhere.
    std::string SummaryFile;

    std::int32_t Tables() const { return (Players + PersonsPerTable - 1) / PersonsPerTable; }
    bool OwnServer() const { return ServerAddress.empty(); }

    static const char* const Usage;
    // Raises ECommandLineHelp for --help and ECommandLineError for a line it cannot use.
    static TLoadOptions Parse(const std::vector<std::string>& Arguments);
};
