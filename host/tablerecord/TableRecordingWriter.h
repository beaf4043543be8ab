// Writes table recordings (TableRecordingFormat.h): in memory whole, or to a file record by record.
#pragma once

#include "tablerecord/TableRecordingError.h"
#include "tablerecord/TableRecordingFormat.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The recording's header.
std::vector<std::uint8_t> EncodeTableRecordingHeader();
// One record as it is stored; raises ETableRecordingError for a frame the link could not carry.
std::vector<std::uint8_t> EncodeTableRecord(const TTableRecord& Record);
// The header followed by the records.
std::vector<std::uint8_t> EncodeTableRecording(const std::vector<TTableRecord>& Records);

// A recording file. Each record is flushed to the system as it is written, so that the file holds every
// record written so far even when the program is killed.
class TTableRecordingWriter {
public:
    // Creates (or empties) the file and writes the header; raises ETableRecordingError naming the file.
    explicit TTableRecordingWriter(const std::string& File);

    // Raises ETableRecordingError naming the file when the record cannot be written.
    void Write(const TTableRecord& Record);

    const std::string& File() const { return FName; }

private:
    void WriteBytes(const std::vector<std::uint8_t>& Bytes);

    std::string FName;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> FFile;
};
