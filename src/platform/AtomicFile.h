// Whole-file reads and replacements that never leave a file half written: the new content goes to a
// temporary file in the same folder, is flushed to disk and then renamed over the old file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file's bytes; std::nullopt when it does not exist. Raises std::runtime_error naming the file when
// it exists but cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& FileName);

// Replaces the file's content (creating the file), keeping its permissions and, when FileName is a
// symbolic link, the link. Raises std::runtime_error naming the file; the old file is then untouched.
void WriteFileAtomically(const std::string& FileName, std::string_view Bytes);
