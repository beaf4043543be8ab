/*
 * Reads the settlement entries out of a game result frame, giving none when the first byte is
 * another main type or any read runs past the frame's end.
 */
#include "narration/GameResultFrame.h"

#include "base/ByteStream.h"
#include "frames/PluginFrame.h"

std::optional<std::vector<TPluginResultEntry>> ReadGameResultFrame(std::span<const std::uint8_t> Frame) {
    if (Frame.empty() || Frame[0] != TPluginFrame::GameResultMain) return std::nullopt;
    try {
        TByteReader Reader(Frame.data(), Frame.size());
        Reader.Skip(2); // main type, kind of result
        const auto Count = Reader.Read<std::int32_t>();
        std::vector<TPluginResultEntry> Entries;
        // Entries beyond MaxResultEntries are never read, whatever the count says; a negative
        // count gives an empty list.
        for (std::int32_t I = 0; I < Count && I < std::int32_t(MaxResultEntries); ++I)
            Entries.push_back(Reader.Read<TPluginResultEntry>());
        return Entries;
    } catch (const EReadError&) {
        return std::nullopt;
    }
}
