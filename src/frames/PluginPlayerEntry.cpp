/*
 * Builds a packed player entry for the table setup message: it zeroes the whole entry first, so
 * the kept bytes stay zero, then fills the named fields.
 */
#include "frames/PluginPlayerEntry.h"

#include "base/GbkText.h"

TPluginPlayerEntry MakePlayerEntry(std::int64_t UserID, std::string_view NickName, std::int32_t Seat,
                                   std::uint8_t NoMinimum, std::int32_t GamesPlayed) {
    TPluginPlayerEntry Entry{};
    Entry.UserID = UserID;
    WriteGbkField(NickName, Entry.NickName, sizeof Entry.NickName);
    Entry.Seat = Seat;
    Entry.NoMinimum = NoMinimum;
    Entry.GamesPlayed = GamesPlayed;
    return Entry;
}
