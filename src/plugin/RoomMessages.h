// The texts the share hub writes into the chat and its dialogs, and the small rules that build them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class TRoomMessages {
public:
    // "方位N用户" for the seat N - 1.
    static std::string SeatLabel(int Seat);
    // "+5", "0", "-3".
    static std::string SignedValue(std::int64_t Value);
    // One result line: the name padded to 8 bytes, then ": " and the signed change.
    static std::string ResultLine(const std::string& Name, std::int64_t Change);
    // The text of a bank result; "" for combinations without one.
    static std::string BankResultText(std::uint8_t Kind, std::uint8_t Direction, std::uint8_t Code);
    // A coloured text "N@text": its chat category N and the text after the first "@". Nothing when there is
    // no "@", N is not a number, or N is not a line category (1 … 10000; larger senders are users).
    static std::optional<std::pair<int, std::string>> ColorText(const std::string& Text);
    // The line of a chat action: the character 0x07, the template with "%1" the nickname and "%2" the
    // target (a "%2" inside those two stays as it is), then the nickname in parentheses.
    static std::string ActionLine(const std::string& Template, const std::string& NickName,
                                  const std::string& Target);
    // The user id of an action's second word: the text between "<" and ">" when there is a "<", else the
    // whole word; 0 when it is not a number.
    static std::int64_t ActionTargetID(const std::string& Word);
};
