// The rules of the table's chat as the share hub applies them: the host's word filter, chat actions typed
// as "&word target", the length of a chat line, and the limits on shouts (broadcasts): no links, no
// repeats, at most 80 characters and one every five seconds.
#pragma once

#include "Pellimor_C.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TIniFile;

class TPluginChatRules {
public:
    // The clock of the broadcast interval, in milliseconds (32-bit, wrapping).
    using TTickSource = std::function<std::uint32_t()>;
    // The name a chat action shows for a user id.
    using TNameOf = std::function<std::string(std::int64_t UserID)>;

    // A chat line is cut to this many GBK bytes before it is sent.
    static constexpr std::size_t MaxChatBytes = 200;

    explicit TPluginChatRules(TTickSource Source);

    void SetTickSource(TTickSource Source) { FTickSource = std::move(Source); }
    // The interval counts from now: the table has just started.
    void Restart() { FLastBroadcastTick = FTickSource(); }
    const std::string& LastBroadcastText() const { return FLastBroadcastText; }

    // The text as the host's filter lets it through; nothing when the host drops it.
    static std::optional<std::string> Filter(IVeylOpenInterfaceReq& Host, std::int64_t Cookie,
                                             const std::string& Text);
    // Everything from the first "&" of a received line on names the sound of a chat action: it is cut
    // from Line and returned ("" when the line has none).
    static std::string TakeActionSound(std::string& Line);
    // The chat action of a typed text: when its action word has a template in the option file's section
    // "Action", Text becomes the rendered line (unless the target's name holds a "<") and the answer is
    // true.
    static bool RenderAction(std::string& Text, const TIniFile* Options, const std::string& OwnNickName,
                             const TNameOf& NameOf);
    // The line a chat sends: the rendered text cut to MaxChatBytes, then the typed text of an action, so
    // that receivers find its sound.
    static std::string ChatLine(const std::string& Rendered, const std::string& ActionSuffix);

    // What a broadcast sends, or why it is not sent: Refusal is the text to show the player, empty for a
    // broadcast dropped silently.
    struct TBroadcast {
        bool Accepted = false;
        std::string Line;
        std::string Refusal;
    };
    // Checks a rendered broadcast (CanSend: the table has a host to send it through); an accepted one
    // restarts the interval and becomes the last broadcast.
    TBroadcast PrepareBroadcast(std::string Line, bool CanSend);

private:
    TTickSource FTickSource;
    std::uint32_t FLastBroadcastTick = 0;
    std::string FLastBroadcastText;
};
