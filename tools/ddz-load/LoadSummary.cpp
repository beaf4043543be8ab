/*
 * Writes the summary as one "name value" line per entry, in the map's key order, and reads such a
 * file back into a map. If a name appears twice, the later line's value wins.
 */
#include "ddz-load/LoadSummary.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

void WriteLoadSummary(const std::string& File, const TLoadSummary& Summary) {
    std::ofstream Out(File);
    for (const auto& [Name, Value] : Summary)
        Out << Name << ' ' << Value << '\n';
    if (!Out) throw std::runtime_error("cannot write the summary to " + File);
}

TLoadSummary ReadLoadSummary(const std::string& File) {
    TLoadSummary Summary;
    std::ifstream In(File);
    for (std::string Line; std::getline(In, Line);) {
        std::istringstream Fields(Line);
        std::string Name;
        double Value = 0;
        if (Fields >> Name >> Value) Summary[Name] = Value;
    }
    return Summary;
}
