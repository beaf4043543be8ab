/*
 * Splits a fuzz input into length-prefixed records and builds such inputs for seeds.
 * SplitInputRecords returns spans into the caller's buffer, AppendInputRecord writes the prefix
 * the splitter reads back, and TExactBytes copies one record out.
 */
#include "plugin/InputRecords.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>

std::vector<TInputRecord> SplitInputRecords(std::span<const std::uint8_t> Input) {
    std::vector<TInputRecord> Records;
    while (!Input.empty()) {
        // The low byte comes first: bytes 0x05 0x01 give 5 + 256 = 261.
        const std::size_t Length = Input.size() >= 2 ? std::size_t(Input[0] | Input[1] << 8) : 0;
        // Each pass consumes at least one byte here, so the loop always ends.
        Input = Input.subspan(std::min<std::size_t>(2, Input.size()));
        const std::size_t Taken = std::min(Length, Input.size());
        Records.push_back(Input.first(Taken));
        Input = Input.subspan(Taken);
    }
    return Records;
}

void AppendInputRecord(std::vector<std::uint8_t>& Input, std::span<const std::uint8_t> Record) {
    if (Record.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("a fuzz input record holds at most 65535 bytes");
    Input.push_back(static_cast<std::uint8_t>(Record.size()));
    Input.push_back(static_cast<std::uint8_t>(Record.size() >> 8));
    Input.insert(Input.end(), Record.begin(), Record.end());
}

TExactBytes::TExactBytes(TInputRecord Record) : FData(new std::uint8_t[Record.size()]), FSize(Record.size()) {
    std::copy(Record.begin(), Record.end(), FData.get());
}
