// What the table played: the module appends every sound command to the file named by
// PELLIMOR_MCI_RECORD. The log names that file for this process, so it must exist before the module plays
// its first sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TSoundLog {
public:
    explicit TSoundLog(std::string File);

    // Forgets what was played so far.
    void Mark();
    // Every command line since the mark.
    std::vector<std::string> Commands() const;
    // The file names (without folder) of the room's sounds opened since the mark, in order: those the share
    // hub plays under its numbered aliases (the table view's effects and voices have aliases of their own).
    std::vector<std::string> Played() const;

private:
    std::string FFile;
    std::uintmax_t FMark = 0;
};
