#include "plugin/RoomMessages.h"

#include "base/GbkText.h"

#include <charconv>

namespace {

template <typename T> std::optional<T> ParseWhole(std::string_view Text) {
    T Value{};
    const char* End = Text.data() + Text.size();
    const char* Begin = Text.data();
    if (Begin != End && *Begin == '+') ++Begin;
    const auto [Ptr, Error] = std::from_chars(Begin, End, Value);
    if (Error != std::errc() || Ptr != End || Begin == End) return std::nullopt;
    return Value;
}

void ReplaceAll(std::string& Text, std::string_view From, std::string_view To) {
    for (std::size_t Pos = Text.find(From); Pos != std::string::npos; Pos = Text.find(From, Pos + To.size()))
        Text.replace(Pos, From.size(), To);
}

} // namespace

std::string TRoomMessages::SeatLabel(int Seat) {
    return "方位" + std::to_string(Seat + 1) + "用户";
}

std::string TRoomMessages::SignedValue(std::int64_t Value) {
    return (Value > 0 ? "+" : "") + std::to_string(Value);
}

std::string TRoomMessages::ResultLine(const std::string& Name, std::int64_t Change) {
    const std::size_t Width = GbkLength(Name);
    return Name + std::string(Width < 8 ? 8 - Width : 0, ' ') + ": " + SignedValue(Change);
}

std::string TRoomMessages::BankResultText(std::uint8_t Kind, std::uint8_t Direction, std::uint8_t Code) {
    static const char* const Refusals[] = {
        "对不起，您还没有启用保险箱功能。", "对不起，您没有权限。",
        "对不起，只有会员才有权限。",       "对不起，您已经固定机器使用该功能，不能用其他机器。",
        "正在游戏中，不允许使用该功能。",   "对不起，您输入的数量有误。",
        "对不起，密保答案不正确。"};
    if (Code >= 2 && Code <= 8) return Refusals[Code - 2];
    if (Code > 1) return "";
    if (Kind == 0) return Code == 0 ? "请求成功。" : "请求失败。";
    if (Kind == 1 && Direction <= 1)
        return std::string(Direction == 0 ? "取出" : "存入") + (Code == 0 ? "成功。" : "失败。");
    return "";
}

std::optional<std::pair<int, std::string>> TRoomMessages::ColorText(const std::string& Text) {
    const std::size_t At = Text.find('@');
    if (At == std::string::npos) return std::nullopt;
    const std::optional<int> Category = ParseWhole<int>(std::string_view(Text).substr(0, At));
    if (!Category || *Category < 1 || *Category > 10000) return std::nullopt;
    return std::make_pair(*Category, Text.substr(At + 1));
}

std::string TRoomMessages::ActionLine(const std::string& Template, const std::string& NickName,
                                      const std::string& Target) {
    // "%2" inside the names is parked as 0x01 0x02 so that the target's pass leaves it alone.
    static constexpr std::string_view Parked = "\x01\x02";
    std::string Nick = NickName, Whom = Target, Line = Template;
    ReplaceAll(Nick, "%2", Parked);
    ReplaceAll(Whom, "%2", Parked);
    ReplaceAll(Line, "%1", Nick);
    ReplaceAll(Line, "%2", Whom);
    ReplaceAll(Line, Parked, "%2");
    return "\x07" + Line + "(" + NickName + ")";
}

std::int64_t TRoomMessages::ActionTargetID(const std::string& Word) {
    std::string_view Id = Word;
    if (const std::size_t Open = Id.find('<'); Open != std::string_view::npos) {
        Id = Id.substr(Open + 1);
        Id = Id.substr(0, Id.find('>'));
    }
    return ParseWhole<std::int64_t>(Id).value_or(0);
}
