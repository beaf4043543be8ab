// Reads a table recording whole (TableRecordingFormat.h). Every size is checked before it is used, so a
// damaged recording is an error naming the byte offset where it goes wrong and what is wrong there, never
// a read outside the bytes.
#pragma once

#include "tablerecord/TableRecordingError.h"
#include "tablerecord/TableRecordingFormat.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The records of a recording in its bytes; raises ETableRecordingError "byte N: …" for a recording that is
// truncated, has the wrong magic or another version, a record of an unknown kind, a body length past the
// end or outside its kind's limits, a body that cannot be read, a time before the one of the record
// before it, or a record after the end.
std::vector<TTableRecord> ReadTableRecording(std::span<const std::uint8_t> Bytes);
// The same for a file; the message names the file, also when it cannot be read.
std::vector<TTableRecord> ReadTableRecordingFile(const std::string& File);
