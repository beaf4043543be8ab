/*
 * Turns a GBK top-list reply into a TTopList. ReadTopList splits the reply at '|' into the own
 * entry, the rows and the prizes. Rows splits each list part at ';' and ',' and checks the item
 * count, and Number parses each numeric field. Any mismatch throws std::runtime_error, so no
 * partial list is returned.
 */
#include "server/toplist/TopListReader.h"

#include "base/GbkText.h"

#include <charconv>
#include <stdexcept>

namespace {

// Always yields one item more than there are separators: "" gives {""}, "a,,b" gives {"a", "",
// "b"}, and a trailing separator gives an empty last item.
std::vector<std::string> Split(const std::string& Text, char Separator) {
    std::vector<std::string> Items;
    std::size_t Start = 0;
    for (std::size_t End; (End = Text.find(Separator, Start)) != std::string::npos; Start = End + 1)
        Items.push_back(Text.substr(Start, End - Start));
    Items.push_back(Text.substr(Start));
    return Items;
}

// The ";"-separated rows of a part, each split at ","; none for an empty part.
std::vector<std::vector<std::string>> Rows(const std::string& Part, std::size_t Items) {
    std::vector<std::vector<std::string>> Result;
    if (Part.empty()) return Result;
    for (const std::string& Row : Split(Part, ';')) {
        Result.push_back(Split(Row, ','));
        // A trailing ';' leaves an empty last row of one item, which fails here like any row of
        // the wrong width.
        if (Result.back().size() != Items) throw std::runtime_error("a row without its items: " + Row);
    }
    return Result;
}

template <typename T> T Number(const std::string& Text) {
    T Value{};
    // "+12" and " 12" fail to parse, "12x" leaves End short of the text's end, and a value too
    // wide for T reports result_out_of_range.
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
        throw std::runtime_error("not a number: " + Text);
    return Value;
}

} // namespace

TTopList ReadTopList(const std::string& Gbk) {
    const std::vector<std::string> Parts = Split(Gbk, '|');
    if (Parts.size() != 3) throw std::runtime_error("not three parts: " + GbkToUtf8(Gbk));
    TTopList List;
    if (Parts[0] != "0") {
        const std::vector<std::string> Own = Split(Parts[0], ',');
        // The third item must be present but is not read.
        if (Own.size() != 4 || Own[0] != "1")
            throw std::runtime_error("an own entry out of form: " + Parts[0]);
        List.Own = TTopListOwn{Number<std::int32_t>(Own[1]), Number<std::int64_t>(Own[3])};
    }
    for (const auto& Row : Rows(Parts[1], 3))
        List.Rows.push_back({Number<std::int32_t>(Row[0]), GbkToUtf8(Row[1]), Number<std::int64_t>(Row[2])});
    for (const auto& Row : Rows(Parts[2], 2))
        List.Prizes.push_back({Number<std::int32_t>(Row[0]), GbkToUtf8(Row[1])});
    return List;
}
