/*
 * Parses a whole recording held in memory. ReadAll checks the header, then reads records one by
 * one. Before a body is decoded through TTableRecordingFormat, each record's kind, time order,
 * body size limits and bytes left are checked. Every failure goes through Fail as an
 * ETableRecordingError with a byte offset. ReadTableRecordingFile loads a file whole and puts the
 * file's name before any such error.
 */
#include "tablerecord/TableRecordingReader.h"

#include "base/ByteStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

using TFormat = TTableRecordingFormat;

class TRecordingReader {
public:
    explicit TRecordingReader(std::span<const std::uint8_t> Bytes) : FReader(Bytes.data(), Bytes.size()) {}

    std::vector<TTableRecord> ReadAll() {
        ReadHeader();
        std::vector<TTableRecord> Records;
        while (FReader.Remaining() > 0) {
            // An end record must be the last one; anything after it fails at that record's offset.
            if (!Records.empty() && std::holds_alternative<TRecordedEnd>(Records.back().Message))
                Fail(FReader.Position(), "a record after the end");
            // The first record is compared with time 0, so any time is allowed for it.
            Records.push_back(ReadRecord(Records.empty() ? 0 : Records.back().TimeMs));
        }
        return Records;
    }

private:
    [[noreturn]] static void Fail(std::size_t Offset, const std::string& What) {
        throw ETableRecordingError("byte " + std::to_string(Offset) + ": " + What);
    }

    // Takes Count bytes, or fails at Offset as truncated.
    const std::uint8_t* Take(std::size_t Count, std::size_t Offset, const std::string& What) {
        // The check comes before TByteReader::Take, so a short input is reported instead of read
        // past.
        if (FReader.Remaining() < Count)
            Fail(Offset, "truncated " + What + " (" + std::to_string(Count) + " bytes needed, " +
                             std::to_string(FReader.Remaining()) + " left)");
        return FReader.Take(Count);
    }

    void ReadHeader() {
        // Six header bytes: four of magic, then the 16-bit version at offset 4.
        const std::uint8_t* Header = Take(TFormat::HeaderSize, 0, "header");
        if (!std::equal(TFormat::Magic.begin(), TFormat::Magic.end(), Header))
            Fail(0, "wrong magic: not a table recording");
        std::uint16_t Version;
        std::memcpy(&Version, Header + TFormat::Magic.size(), sizeof Version);
        if (Version != TFormat::Version)
            Fail(TFormat::Magic.size(), "version " + std::to_string(Version) +
                                            ", but this program reads version " +
                                            std::to_string(TFormat::Version));
    }

    TTableRecord ReadRecord(std::uint32_t LastTimeMs) {
        const std::size_t Start = FReader.Position();
        // The 9 header bytes are read through their own reader: kind at Start, time at Start + 1,
        // length at Start + 5, the offsets the failures below name.
        TByteReader Header(Take(TFormat::RecordHeaderSize, Start, "record header"),
                           TFormat::RecordHeaderSize);
        const auto Kind = Header.Read<std::uint8_t>();
        TTableRecord Record;
        Record.TimeMs = Header.Read<std::uint32_t>();
        const auto Length = Header.Read<std::uint32_t>();
        const auto Limits = TFormat::BodyLimits(Kind);
        if (!Limits) Fail(Start, "unknown record kind " + std::to_string(Kind));
        const std::string Name = TFormat::KindName(Kind);
        if (Record.TimeMs < LastTimeMs)
            Fail(Start + 1, "time going backwards: a " + Name + " at " + std::to_string(Record.TimeMs) +
                                " ms after a record at " + std::to_string(LastTimeMs) + " ms");
        // Example: a table frame body of 8 bytes fails, since its minimum is 9 (an 8-byte target
        // plus at least one frame byte).
        if (Length < Limits->Min || Length > Limits->Max)
            Fail(Start + 5, "a " + Name + " body of " + std::to_string(Length) + " bytes (allowed " +
                                std::to_string(Limits->Min) + " to " + std::to_string(Limits->Max) + ")");
        // The length was checked against the kind's limits, but the file may still end sooner, so
        // the bytes left are checked too.
        if (Length > FReader.Remaining())
            Fail(Start + 5, "a " + Name + " body length of " + std::to_string(Length) +
                                " bytes past the end (" + std::to_string(FReader.Remaining()) +
                                " bytes left)");
        const std::size_t BodyStart = FReader.Position();
        const std::span<const std::uint8_t> Body(FReader.Take(Length), Length);
        try {
            Record.Message = TFormat::DecodeBody(Kind, Body);
        } catch (const std::runtime_error& Error) {
            // Codec errors, and ETableRecordingError itself as a runtime_error, are reported at
            // the body's first byte.
            Fail(BodyStart, "the " + Name + " cannot be read: " + Error.what());
        }
        return Record;
    }

    TByteReader FReader;
};

} // namespace

std::vector<TTableRecord> ReadTableRecording(std::span<const std::uint8_t> Bytes) {
    return TRecordingReader(Bytes).ReadAll();
}

std::vector<TTableRecord> ReadTableRecordingFile(const std::string& File) {
    std::ifstream Stream(File, std::ios::binary);
    if (!Stream)
        throw ETableRecordingError("cannot open the table recording " + File + ": " + std::strerror(errno));
    const std::vector<std::uint8_t> Bytes{std::istreambuf_iterator<char>(Stream),
                                          std::istreambuf_iterator<char>()};
    // Only bad() counts; reading to the end sets eof and fail on every read, and is not an error.
    if (Stream.bad()) throw ETableRecordingError("cannot read the table recording " + File);
    try {
        return ReadTableRecording(Bytes);
    } catch (const ETableRecordingError& Error) {
        // The inner message already begins "byte N: ", giving "the table recording FILE, byte N:
        // …".
        throw ETableRecordingError("the table recording " + File + ", " + Error.what());
    }
}
