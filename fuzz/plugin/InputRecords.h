// Fuzz inputs that carry a sequence of frames or messages, so that a table's state builds up within one
// input: records of [16-bit little-endian length][bytes]. A length that runs past the input takes what is
// left; a lone last byte makes an empty record.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

using TInputRecord = std::span<const std::uint8_t>;

std::vector<TInputRecord> SplitInputRecords(std::span<const std::uint8_t> Input);
// Appends one record; raises std::length_error for more than 65535 bytes.
void AppendInputRecord(std::vector<std::uint8_t>& Input, std::span<const std::uint8_t> Record);

// A record's bytes in a heap block of exactly their size: a read past the record's end is then a read
// outside a buffer, not a read of the next record.
class TExactBytes {
public:
    explicit TExactBytes(TInputRecord Record);
    std::span<const std::uint8_t> Bytes() const { return {FData.get(), FSize}; }

private:
    std::unique_ptr<std::uint8_t[]> FData;
    std::size_t FSize;
};
