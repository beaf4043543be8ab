/*
 * Builds a recording's bytes with TByteWriter: a header of magic and version, then each record as
 * kind, time, body length and body. TTableRecordingWriter opens the file once, writes the header
 * in its constructor, and then appends one encoded record per Write, flushing each to the system.
 */
#include "tablerecord/TableRecordingWriter.h"

#include "base/ByteStream.h"

#include <cerrno>
#include <cstring>

std::vector<std::uint8_t> EncodeTableRecordingHeader() {
    TByteWriter Writer;
    Writer.WriteBytes(TTableRecordingFormat::Magic.data(), TTableRecordingFormat::Magic.size())
        .Write(TTableRecordingFormat::Version);
    return Writer.Release();
}

std::vector<std::uint8_t> EncodeTableRecord(const TTableRecord& Record) {
    // The body is encoded first, since its size goes into the record's header. If it cannot be
    // encoded, the exception leaves before anything is written.
    const std::vector<std::uint8_t> Body = TTableRecordingFormat::EncodeBody(Record.Message);
    TByteWriter Writer;
    Writer.Write(TTableRecordingFormat::KindOf(Record.Message))
        .Write(Record.TimeMs)
        .Write(static_cast<std::uint32_t>(Body.size()))
        .WriteBytes(Body.data(), Body.size());
    return Writer.Release();
}

std::vector<std::uint8_t> EncodeTableRecording(const std::vector<TTableRecord>& Records) {
    std::vector<std::uint8_t> Bytes = EncodeTableRecordingHeader();
    for (const TTableRecord& Record : Records) {
        const std::vector<std::uint8_t> Encoded = EncodeTableRecord(Record);
        Bytes.insert(Bytes.end(), Encoded.begin(), Encoded.end());
    }
    return Bytes;
}

TTableRecordingWriter::TTableRecordingWriter(const std::string& File)
    : FName(File), FFile(std::fopen(File.c_str(), "wb"), &std::fclose) {
    if (!FFile)
        throw ETableRecordingError("cannot create the table recording " + File + ": " + std::strerror(errno));
    WriteBytes(EncodeTableRecordingHeader());
}

void TTableRecordingWriter::Write(const TTableRecord& Record) {
    WriteBytes(EncodeTableRecord(Record));
}

void TTableRecordingWriter::WriteBytes(const std::vector<std::uint8_t>& Bytes) {
    // A short write or a failed flush raises the error naming the file. Flushing after every write
    // keeps no record waiting in the stdio buffer.
    if (std::fwrite(Bytes.data(), 1, Bytes.size(), FFile.get()) != Bytes.size() ||
        std::fflush(FFile.get()) != 0)
        throw ETableRecordingError("cannot write the table recording " + FName + ": " + std::strerror(errno));
}
