// A scratch folder of the process for the readers that only take a file name: "pellimor-fuzz-resources-<pid>"
// in the system's temporary folder ($TMPDIR or /tmp), made on first use and removed when the process exits
// normally (a crashing run leaves it for inspection).
#pragma once

#include <cstddef>
#include <string>

// The path of Name inside the scratch folder; Name may hold subfolders, which are made too.
std::string FuzzScratchPath(const std::string& Name);

// Replaces the file's content with the bytes. A scratch file that cannot be written stops the process: the
// run would test nothing.
void WriteFuzzScratchFile(const std::string& Path, const void* Data, std::size_t Size);
