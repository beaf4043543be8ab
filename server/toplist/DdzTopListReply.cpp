/*
 * Builds the GBK top-list reply: Build reads the player's own place and the first Rows ranking
 * entries from the records, and every name and prize passes through Field, which strips or
 * replaces separator bytes and cuts the text at NameBytes.
 */
#include "toplist/DdzTopListReply.h"

#include "base/GbkText.h"

namespace {

bool IsLeadByte(unsigned char Byte) {
    return Byte >= 0x81 && Byte <= 0xFE;
}

// The GBK form of one single-byte character inside a field: separators become their full-width forms.
std::string FieldChar(char Byte) {
    static const std::string Bar = Utf8ToGbk("｜"), Semicolon = Utf8ToGbk("；"), Comma = Utf8ToGbk("，");
    switch (Byte) {
    case '|':
        return Bar;
    case ';':
        return Semicolon;
    case ',':
        return Comma;
    default:
        return std::string(1, Byte);
    }
}

// The text as a field of the reply: GBK, without separators or control characters, at most
// TDdzTopListReply::NameBytes bytes of whole characters.
std::string Field(const std::string& Utf8) {
    const std::string Gbk = Utf8ToGbk(Utf8);
    std::string Result;
    for (std::size_t I = 0; I < Gbk.size();) {
        const auto Byte = static_cast<unsigned char>(Gbk[I]);
        std::string Char;
        if (IsLeadByte(Byte)) {
            // A lead byte with no trail byte left after it ends the field.
            if (I + 1 == Gbk.size()) break; // a cut-off character
            // A trail byte may equal '|' (0x7C); the whole character then becomes '?', so a
            // byte-level split on '|' still finds the right parts.
            Char = Gbk[I + 1] == '|' ? std::string("?") : Gbk.substr(I, 2);
            I += 2;
        } else {
            ++I;
            // Control bytes and DEL are dropped without using any room.
            if (Byte < 0x20 || Byte == 0x7F) continue;
            Char = FieldChar(char(Byte));
        }
        // The first character that would pass NameBytes ends the field: with 19 bytes filled, a
        // two-byte character and everything after it are dropped.
        if (Result.size() + Char.size() > TDdzTopListReply::NameBytes) break;
        Result += Char;
    }
    return Result;
}

} // namespace

const TDdzPrizes& TDdzTopListReply::DailyPrizes() {
    static const TDdzPrizes Prizes = {
        {1, "10000游戏豆"}, {2, "5000游戏豆"}, {3, "3000游戏豆"}, {4, "2000游戏豆"}, {5, "2000游戏豆"},
        {6, "1000游戏豆"},  {7, "1000游戏豆"}, {8, "1000游戏豆"}, {9, "1000游戏豆"}, {10, "1000游戏豆"}};
    return Prizes;
}

std::string TDdzTopListReply::RowName(const std::string& NickName, std::int64_t UserID) {
    std::string Name = Field(NickName);
    // A name that Field leaves empty, such as one made only of control characters, becomes the
    // user id.
    return Name.empty() ? std::to_string(UserID) : Name;
}

std::string TDdzTopListReply::Build(TDdzPlayerRecords& Records, std::int64_t LoginID,
                                    const TDdzRankingDay& Day, const TDdzPrizes& Prizes) {
    std::string Reply = "0";
    if (const auto Own = Records.DayPlace(LoginID, Day))
        Reply = "1," + std::to_string(Own->Place) + ",0," + std::to_string(Own->DayScore);

    Reply += '|';
    const char* Separator = "";
    for (const TDdzRankEntry& Entry : Records.DayRanking(Day, Rows)) {
        Reply += Separator + std::to_string(Entry.Place) + ',' + RowName(Entry.NickName, Entry.UserID) + ',' +
                 std::to_string(Entry.DayScore);
        Separator = ";";
    }

    Reply += '|';
    Separator = "";
    for (const TDdzPrize& Prize : Prizes) {
        // Prizes get the same cleaning, so a prize longer than NameBytes is cut too.
        Reply += Separator + std::to_string(Prize.Place) + ',' + Field(Prize.Prize);
        Separator = ";";
    }
    return Reply;
}
