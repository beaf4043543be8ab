/*
 * Builds the Chinese texts the table shows: question boxes, quit warnings, chat lines, result
 * lines and bank replies. It also parses coloured lines and action lines.
 */
#include "plugin/RoomMessages.h"

#include "base/GbkText.h"

#include <charconv>

namespace {

// Accepts one leading "+" and then the whole rest as a number: "+12" gives 12 and "-7" gives -7,
// while "", "+", "12x" and out-of-range text give nullopt.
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
    // The search resumes after the inserted text, so a To that contains From is not replaced
    // again.
    for (std::size_t Pos = Text.find(From); Pos != std::string::npos; Pos = Text.find(From, Pos + To.size()))
        Text.replace(Pos, From.size(), To);
}

std::string Quoted(const std::string& Name) {
    return "\"" + Name + "\"";
}

std::string Deduction(const std::string& ScoreName, const std::string& BeanName) {
    // Starts with CRLF so the deduction warning stands on its own line.
    return "\r\n将会扣除您的" + ScoreName + "或" + BeanName + "! ";
}

} // namespace

TRoomQuestion TRoomMessages::SecondCopyQuestion() {
    return {false, "作弊嫌疑", "同一桌不可启动两个号,您不能坐在这里！", "退出", "取消", 10};
}

TRoomQuestion TRoomMessages::QuitQuestion(const std::string& Message) {
    return {true, "警告", Message, "退出", "不退出", 30};
}

TRoomQuestion TRoomMessages::LeaveSeatQuestion() {
    return {true, "确认", "您确定真的要离开位置吗？", "退出", "不退出", 30};
}

TRoomQuestion TRoomMessages::Prompt(const std::string& Message) {
    return {false, "提示", Message, "确定", "取消", 3};
}

std::string TRoomMessages::QuitPlainText() {
    return "您确定真的要退出游戏吗？";
}

std::string TRoomMessages::QuitMatchText() {
    return "正在比赛中，您确定要退出比赛吗？";
}

std::string TRoomMessages::QuitRunningGameText(const std::string& ScoreName, const std::string& BeanName) {
    return "正在游戏中,如果您现在退出," + Deduction(ScoreName, BeanName);
}

std::string TRoomMessages::QuitTooFewGamesText(std::int32_t Played, std::int32_t Minimum,
                                               const std::string& ScoreName, const std::string& BeanName) {
    return "您已经玩" + std::to_string(Played) + "局,未玩满" + std::to_string(Minimum) + "局,退出" +
           Deduction(ScoreName, BeanName);
}

std::string TRoomMessages::GameStartLine() {
    return "****游戏开始****";
}

std::string TRoomMessages::GameEndLine() {
    return "****游戏结束****";
}

std::string TRoomMessages::ResultHeader(const std::string& ValueName) {
    return "本局" + ValueName + ":";
}

std::string TRoomMessages::EnteredRoom(const std::string& Name) {
    return Quoted(Name) + "进入房间";
}

std::string TRoomMessages::LeftRoom(const std::string& Name) {
    return Quoted(Name) + "离开房间";
}

std::string TRoomMessages::Watching(const std::string& Name, const std::string& Watched) {
    return Quoted(Name) + "正在旁观" + Quoted(Watched);
}

std::string TRoomMessages::Blocked(const std::string& Name) {
    return "您已屏蔽玩家" + Quoted(Name) + "的信息";
}

std::string TRoomMessages::Unblocked(const std::string& Name) {
    return "您已恢复显示玩家" + Quoted(Name) + "的信息";
}

std::string TRoomMessages::BroadcastWithLink() {
    return "无效广播信息,请重新输入!";
}

std::string TRoomMessages::BroadcastRepeated() {
    return "不可重复相同广播信息,请重新输入!";
}

std::string TRoomMessages::BroadcastTooLong() {
    return "广播信息不能超过80个字符！";
}

std::string TRoomMessages::BroadcastTooOften() {
    return "不能频繁发送广播信息!";
}

std::string TRoomMessages::ActionEveryone() {
    return "大家";
}

std::string TRoomMessages::DefaultBeanName() {
    return "游戏豆";
}

std::string TRoomMessages::DefaultCoinName() {
    return "吧币";
}

std::string TRoomMessages::DefaultScoreName() {
    return "积分";
}

std::string TRoomMessages::SeatLabel(int Seat) {
    // Seats count from 0 but are shown from 1, so seat 0 gives "方位1用户".
    return "方位" + std::to_string(Seat + 1) + "用户";
}

std::string TRoomMessages::SignedValue(std::int64_t Value) {
    // Only positive values get a sign added: 5 gives "+5", 0 gives "0" and -3 gives "-3".
    return (Value > 0 ? "+" : "") + std::to_string(Value);
}

std::string TRoomMessages::ResultLine(const std::string& Name, std::int64_t Change) {
    // Pads the name with spaces to 8 GBK bytes before ": ". For example, "Ann" (3 bytes) gets 5
    // spaces, and names of 8 bytes or more get none.
    const std::size_t Width = GbkLength(Name);
    return Name + std::string(Width < 8 ? 8 - Width : 0, ' ') + ": " + SignedValue(Change);
}

std::string TRoomMessages::BankResultText(std::uint8_t Kind, std::uint8_t Direction, std::uint8_t Code) {
    static const char* const Refusals[] = {
        "对不起，您还没有启用保险箱功能。", "对不起，您没有权限。",
        "对不起，只有会员才有权限。",       "对不起，您已经固定机器使用该功能，不能用其他机器。",
        "正在游戏中，不允许使用该功能。",   "对不起，您输入的数量有误。",
        "对不起，密保答案不正确。"};
    // Codes 2 to 8 pick the seven refusals, code 2 the first, and any other code above 1 gives "".
    // Codes 0 and 1 are success and failure: kind 0 gives the general reply, and kind 1 with
    // direction 0 or 1 names the direction; any other kind or direction gives "".
    if (Code >= 2 && Code <= 8) return Refusals[Code - 2];
    if (Code > 1) return "";
    if (Kind == 0) return Code == 0 ? "请求成功。" : "请求失败。";
    if (Kind == 1 && Direction <= 1)
        return std::string(Direction == 0 ? "取出" : "存入") + (Code == 0 ? "成功。" : "失败。");
    return "";
}

std::optional<std::pair<int, std::string>> TRoomMessages::ColorText(const std::string& Text) {
    // For example, "3@hi" gives (3, "hi"); text with no "@", with a non-number before the first
    // "@", or with category 0 gives nullopt.
    const std::size_t At = Text.find('@');
    if (At == std::string::npos) return std::nullopt;
    const std::optional<int> Category = ParseWhole<int>(std::string_view(Text).substr(0, At));
    if (!Category || *Category == 0) return std::nullopt;
    return std::make_pair(*Category, Text.substr(At + 1));
}

std::string TRoomMessages::ActionLine(const std::string& Template, const std::string& NickName,
                                      const std::string& Target) {
    // "%2" inside the names is parked as 0x01 0x02 so that the target's pass leaves it alone.
    static constexpr std::string_view Parked = "\x01\x02";
    // For example, with template "%1 hugs %2", nick "a%2" and target "b", the nick becomes
    // "a\x01\x02", the line "a\x01\x02 hugs b", and unparking gives "a%2 hugs b". The result then
    // gets 0x07 in front and "(a%2)" after.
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
    // A word such as "Tom<12345>" yields the digits between "<" and ">"; a word without "<" is
    // parsed whole, and anything that is not a number gives 0.
    if (const std::size_t Open = Id.find('<'); Open != std::string_view::npos) {
        Id = Id.substr(Open + 1);
        Id = Id.substr(0, Id.find('>'));
    }
    return ParseWhole<std::int64_t>(Id).value_or(0);
}
