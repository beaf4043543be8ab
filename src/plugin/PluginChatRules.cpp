/*
 * Applies the table's chat rules through static helpers and one piece of state, the last accepted
 * broadcast and its tick. Filter passes a text through the host in GBK and back. TakeActionSound,
 * RenderAction and ChatLine split, render and rebuild action lines. PrepareBroadcast runs a shout
 * through its checks in a fixed order and records it when it passes.
 */
#include "plugin/PluginChatRules.h"

#include "base/GbkText.h"
#include "platform/Com.h"
#include "platform/IniFile.h"
#include "plugin/RoomMessages.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t MaxBroadcastLength = 80;
constexpr std::int64_t BroadcastIntervalMs = 5000;

// Splits on spaces and skips runs of them: "&hug  bob " gives "&hug" and "bob", and an all-space
// text gives no words.
std::vector<std::string> Words(const std::string& Text) {
    std::vector<std::string> Result;
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const std::size_t Start = Text.find_first_not_of(' ', Pos);
        if (Start == std::string::npos) break;
        const std::size_t End = std::min(Text.find(' ', Start), Text.size());
        Result.push_back(Text.substr(Start, End - Start));
        Pos = End;
    }
    return Result;
}

} // namespace

TPluginChatRules::TPluginChatRules(TTickSource Source) : FTickSource(std::move(Source)) {}

std::optional<std::string> TPluginChatRules::Filter(IVeylOpenInterfaceReq& Host, std::int64_t Cookie,
                                                    const std::string& Text) {
    const std::string Gbk = Utf8ToGbk(Text);
    // Leaves ten spare zero bytes past the text; the host gets a pointer to this buffer and may
    // answer in it or point elsewhere.
    std::vector<char> Buffer(Gbk.size() + 10, '\0');
    char* Filtered = Buffer.data();
    auto Length = static_cast<std::int32_t>(Buffer.size());
    OleCheck(Host.FilterText(Cookie, Gbk.c_str(), static_cast<std::int32_t>(Gbk.size()), &Filtered, &Length));
    if (Length < 1 || !Filtered) return std::nullopt;
    // The host's answer in our own buffer never runs past it.
    auto Size = static_cast<std::size_t>(Length);
    if (Filtered == Buffer.data()) Size = std::min(Size, Buffer.size());
    return GbkToUtf8(std::string_view(Filtered, Size));
}

std::string TPluginChatRules::TakeActionSound(std::string& Line) {
    const std::size_t Action = Line.find('&');
    if (Action == std::string::npos) return "";
    std::string Sound = Line.substr(Action);
    Line.resize(Action);
    return Sound;
}

bool TPluginChatRules::RenderAction(std::string& Text, const TIniFile* Options,
                                    const std::string& OwnNickName, const TNameOf& NameOf) {
    if (Text.find('&') == std::string::npos || !Options) return false;
    const std::vector<std::string> Typed = Words(Text);
    if (Typed.empty()) return false;
    const std::string Template = Options->ReadString("Action", Typed[0], "");
    if (Template.empty()) return false;
    const std::string Target =
        Typed.size() > 1 ? NameOf(TRoomMessages::ActionTargetID(Typed[1])) : TRoomMessages::ActionEveryone();
    // A target name holding "<" leaves Text as typed, yet the action still counts as rendered.
    if (Target.find('<') == std::string::npos)
        Text = TRoomMessages::ActionLine(Template, OwnNickName, Target);
    return true;
}

std::string TPluginChatRules::ChatLine(const std::string& Rendered, const std::string& ActionSuffix) {
    return CutToGbkBytes(Rendered, MaxChatBytes) + ActionSuffix;
}

TPluginChatRules::TBroadcast TPluginChatRules::PrepareBroadcast(std::string Line, bool CanSend) {
    if (Line.find('\x07') != std::string::npos) Line.erase(0, 1);
    if (Line.empty()) return {};
    Line = CutToGbkBytes(Line, MaxChatBytes);
    // The link and repeat refusals come before the CanSend check, so they are shown even when
    // there is no host to send through.
    if (Line.find("http:") != std::string::npos || Line.find("www.") != std::string::npos)
        return {false, "", TRoomMessages::BroadcastWithLink()};
    if (Line == FLastBroadcastText) return {false, "", TRoomMessages::BroadcastRepeated()};
    if (!CanSend) return {};
    if (Utf16Length(Line) > MaxBroadcastLength) return {false, "", TRoomMessages::BroadcastTooLong()};
    const std::uint32_t Now = FTickSource();
    // The unsigned difference survives a wrapped clock: last 0xFFFFFF00 and now 100 give 356 ms.
    const std::int64_t Elapsed = static_cast<std::uint32_t>(Now - FLastBroadcastTick);
    // Counts the whole seconds still due: 3500 ms elapsed gives 1500/1000 = 1 and refuses, while
    // from 4001 ms on the quotient is 0.
    if ((BroadcastIntervalMs - Elapsed) / 1000 > 0) return {false, "", TRoomMessages::BroadcastTooOften()};
    FLastBroadcastTick = Now;
    FLastBroadcastText = Line;
    return {true, Line, ""};
}
