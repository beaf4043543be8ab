// table_recording: a table recording as a file holds it, read whole. A recording the reader takes is
// written by our writer and read again: the second reading gives the same records, so nothing the reader
// takes is lost or changed on its way back to a file.
#include "common/FuzzCheck.h"
#include "tablerecord/TableRecordingReader.h"
#include "tablerecord/TableRecordingWriter.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::vector<TTableRecord> Records;
    try {
        Records = ReadTableRecording(std::span<const std::uint8_t>(Data, Size));
    } catch (const ETableRecordingError&) {
        return 0;
    }
    const std::vector<std::uint8_t> Written = EncodeTableRecording(Records);
    const std::vector<TTableRecord> ReadAgain = ReadTableRecording(Written);
    FuzzCheck(ReadAgain.size() == Records.size(), "a written recording keeps every record");
    FuzzCheck(EncodeTableRecording(ReadAgain) == Written,
              "a written recording reads back to the same records");
    return 0;
}
