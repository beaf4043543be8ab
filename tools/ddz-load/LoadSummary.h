// The figures of a load run's report as a file of "name value" lines, for programs that read them (the
// benchmark and the tests): written with --summary FILE.
#pragma once

#include <map>
#include <string>

using TLoadSummary = std::map<std::string, double>;

// Raises std::runtime_error when the file cannot be written.
void WriteLoadSummary(const std::string& File, const TLoadSummary& Summary);
// Empty when the file cannot be read; lines that are not "name value" are left out.
TLoadSummary ReadLoadSummary(const std::string& File);
