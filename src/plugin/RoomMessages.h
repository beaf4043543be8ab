// The texts the share hub writes into the chat and its dialogs, the questions it asks, and the small rules
// that build them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// A question of the hub's dialog: one or two buttons, the title, the message, the two captions and the
// seconds it waits for an answer.
struct TRoomQuestion {
    bool TwoButtons = false;
    std::string Title, Message, Button1, Button2;
    int LifeCount = 0;
};

class TRoomMessages {
public:
    // Questions: a second copy at the same table, quitting when it costs, leaving the seat, a prompt.
    static TRoomQuestion SecondCopyQuestion();
    static TRoomQuestion QuitQuestion(const std::string& Message);
    static TRoomQuestion LeaveSeatQuestion();
    static TRoomQuestion Prompt(const std::string& Message);
    // The messages of the quit question: plain, during a match, during a game, before the table's minimum
    // of games; ScoreName and BeanName are the table's names of the two values a player would lose.
    static std::string QuitPlainText();
    static std::string QuitMatchText();
    static std::string QuitRunningGameText(const std::string& ScoreName, const std::string& BeanName);
    static std::string QuitTooFewGamesText(std::int32_t Played, std::int32_t Minimum,
                                           const std::string& ScoreName, const std::string& BeanName);

    // Chat lines of the room.
    static std::string GameStartLine();
    static std::string GameEndLine();
    // "本局<value name>:", the head of a game's result lines.
    static std::string ResultHeader(const std::string& ValueName);
    static std::string EnteredRoom(const std::string& Name);
    static std::string LeftRoom(const std::string& Name);
    static std::string Watching(const std::string& Name, const std::string& Watched);
    static std::string Blocked(const std::string& Name);
    static std::string Unblocked(const std::string& Name);
    // Refusals of a broadcast.
    static std::string BroadcastWithLink();
    static std::string BroadcastRepeated();
    static std::string BroadcastTooLong();
    static std::string BroadcastTooOften();
    // The target of a chat action typed without one.
    static std::string ActionEveryone();
    // The names of beans, coins and score when the table gives none.
    static std::string DefaultBeanName();
    static std::string DefaultCoinName();
    static std::string DefaultScoreName();

    // "方位N用户" for the seat N - 1.
    static std::string SeatLabel(int Seat);
    // "+5", "0", "-3".
    static std::string SignedValue(std::int64_t Value);
    // One result line: the name padded to 8 bytes, then ": " and the signed change.
    static std::string ResultLine(const std::string& Name, std::int64_t Change);
    // The text of a bank result; "" for combinations without one.
    static std::string BankResultText(std::uint8_t Kind, std::uint8_t Direction, std::uint8_t Code);
    // A coloured text "N@text": its chat category N and the text after the first "@". Nothing when there is
    // no "@", N is not a (32-bit) number, or N is 0.
    static std::optional<std::pair<int, std::string>> ColorText(const std::string& Text);
    // The line of a chat action: the character 0x07, the template with "%1" the nickname and "%2" the
    // target (a "%2" inside those two stays as it is), then the nickname in parentheses.
    static std::string ActionLine(const std::string& Template, const std::string& NickName,
                                  const std::string& Target);
    // The user id of an action's second word: the text between "<" and ">" when there is a "<", else the
    // whole word; 0 when it is not a number.
    static std::int64_t ActionTargetID(const std::string& Word);
};
