#include "scores/TopListReply.h"

#include "base/GbkText.h"
#include "base/TextTrim.h"
#include "resources/IntegerText.h"

#include <cstdint>

namespace {

constexpr int CMaxShownPlace = 50;

// The pieces of Text between Separator, at most MaxPieces + 1 of them (the last holding the rest), enough to
// tell whether there are more than MaxPieces.
std::vector<std::string_view> Split(std::string_view Text, char Separator, std::size_t MaxPieces) {
    std::vector<std::string_view> Pieces;
    for (;;) {
        const std::size_t End = Text.find(Separator);
        if (End == std::string_view::npos || Pieces.size() == MaxPieces) {
            Pieces.push_back(Text);
            return Pieces;
        }
        Pieces.push_back(Text.substr(0, End));
        Text.remove_prefix(End + 1);
    }
}

// Calls Visit(index, piece) for each piece of Text between Separator.
template <typename TVisit> void ForEachPiece(std::string_view Text, char Separator, TVisit Visit) {
    for (std::size_t Index = 0;; ++Index) {
        const std::size_t End = Text.find(Separator);
        Visit(Index, Text.substr(0, End));
        if (End == std::string_view::npos) return;
        Text.remove_prefix(End + 1);
    }
}

// An item as it is shown: at most CMaxItemLength characters, control characters as blanks.
std::string Item(std::string_view Utf8) {
    std::string Shown;
    std::size_t Characters = 0;
    for (const char C : Utf8) {
        const auto Byte = static_cast<unsigned char>(C);
        const bool Starts = (Byte & 0xC0) != 0x80;
        if (Starts && ++Characters > TTopListReply::CMaxItemLength) break;
        Shown.push_back(Byte < 0x20 || Byte == 0x7F ? ' ' : C);
    }
    return Shown;
}

} // namespace

void TTopListReply::Reset() {
    FRankText = "个人排名:";
    FScoreText = "个人积分:";
    FRows.clear();
}

bool TTopListReply::Apply(std::string_view Gbk) {
    // Decoded before splitting: a GBK character's second byte may be "|".
    const std::string Text = GbkToUtf8(Trim(Gbk));
    const std::vector<std::string_view> Parts = Split(Text, '|', 3);
    if (Parts.size() != 3) return false;
    ApplyOwnEntry(Parts[0]);
    ApplyRows(Parts[1], Parts[2]);
    return true;
}

void TTopListReply::ApplyOwnEntry(std::string_view Part) {
    const std::vector<std::string_view> Items = Split(Part, ',', 4);
    if (Items.size() == 1 && Items[0] == "0") {
        FRankText = "您今天还没有排行信息";
        FScoreText.clear();
    } else if (Items.size() == 4 && Items[0] == "1") {
        const std::int32_t Place = StrToIntDef(Items[1], 0);
        FRankText =
            Place <= 0 || Place > CMaxShownPlace ? "个人排名: > 50" : "个人排名:" + std::to_string(Place);
        FScoreText = "个人积分:" + Item(Items[3]);
    }
}

void TTopListReply::ApplyRows(std::string_view Rows, std::string_view Prizes) {
    std::vector<TTopListRow> Kept;
    // Every well-formed row counts for the prizes' indices, though only the first CMaxRows are kept.
    std::size_t RowCount = 0;
    ForEachPiece(Rows, ';', [&](std::size_t, std::string_view Row) {
        const std::vector<std::string_view> Items = Split(Row, ',', 3);
        if (Items.size() != 3) return;
        if (RowCount++ < CMaxRows) Kept.push_back({Item(Items[0]), Item(Items[1]), Item(Items[2]), {}});
    });
    // The i-th prize belongs to the i-th row; one beyond the rows makes a row of its own.
    ForEachPiece(Prizes, ';', [&](std::size_t Index, std::string_view Prize) {
        const std::vector<std::string_view> Items = Split(Prize, ',', 2);
        if (Items.size() != 2) return;
        if (Index < RowCount) {
            if (Index < Kept.size()) Kept[Index].Prize = Item(Items[1]);
        } else if (Kept.size() < CMaxRows) {
            Kept.push_back({Item(Items[0]), {}, {}, Item(Items[1])});
        }
    });
    FRows = std::move(Kept);
}
