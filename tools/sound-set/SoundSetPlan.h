// The default sound set of the table: every file that the sound player and the share hub name, each with
// the commands (sox, espeak-ng, lame) that make it. In the commands "{out}" stands for the file to make
// and "{tmp}" for a prefix of scratch files that belong to this file alone.
#pragma once

#include <string>
#include <vector>

struct TSoundSetItem {
    std::string File; // relative to the sound folder, "/" between folders
    std::vector<std::vector<std::string>> Commands;
};

class TSoundSetPlan {
public:
    // Every file of the set. Raises when the sound player names a file the set has no recipe for.
    static std::vector<TSoundSetItem> Items();
    // The plan as text, one command a line: the file, then the program and its arguments, split by tabs.
    // The build compares it with the last one to tell whether the set must be made again.
    static std::string Text(const std::vector<TSoundSetItem>& Items);
};
