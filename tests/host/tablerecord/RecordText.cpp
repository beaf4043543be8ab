/*
 * Turns recorded table messages into single lines of text. It visits the message variant, writes
 * the fields of whichever alternative it holds, and prints frame bytes as lowercase hex. The
 * record overload puts the time in milliseconds in front, and RecordTexts maps a list of records
 * to a list of lines in the same order.
 */
#include "host/tablerecord/RecordText.h"

#include <cstdio>
#include <type_traits>

namespace {

// Each byte becomes exactly two lowercase hex digits with no separator, so {0x0a, 0xff} gives
// "0aff" and an empty frame gives "". The four-char buffer holds the two digits and the
// terminator.
std::string Hex(const std::vector<std::uint8_t>& Bytes) {
    std::string Text;
    for (const std::uint8_t Byte : Bytes) {
        char Digits[4];
        std::snprintf(Digits, sizeof Digits, "%02x", Byte);
        Text += Digits;
    }
    return Text;
}

} // namespace

std::string RecordText(const TTableRecordMessage& Message) {
    return std::visit(
        [](const auto& Each) -> std::string {
            using T = std::decay_t<decltype(Each)>;
            // Strings are put between single quotes without escaping, so a quote inside a name or
            // text shows as it is. The final else handles any alternative not named above and
            // reads its Reason field.
            if constexpr (std::is_same_v<T, TDdzLogin>)
                return "login " + std::to_string(Each.UserID) + " '" + Each.NickName + "' sex " +
                       std::to_string(Each.Sex) + " face " + std::to_string(Each.Face) + " beans " +
                       std::to_string(Each.Beans) + " table " + std::to_string(Each.Table) + " seat " +
                       std::to_string(Each.Seat) + (Each.Watch ? " watching" : " sitting");
            else if constexpr (std::is_same_v<T, TDdzLoginAnswer>)
                return "login answer " + std::to_string(Each.Code) + " '" + Each.Text + "'";
            else if constexpr (std::is_same_v<T, TRecordedTableFrame>)
                return "table frame to " + std::to_string(Each.Target) + ": " + Hex(Each.Frame);
            else if constexpr (std::is_same_v<T, TRecordedServerFrame>)
                return "server frame: " + Hex(Each.Frame);
            else
                return "end '" + Each.Reason + "'";
        },
        Message);
}

// The time comes first, then the message text, e.g. TimeMs 120 with an end whose reason is "x"
// gives "120 ms: end 'x'".
std::string RecordText(const TTableRecord& Record) {
    return std::to_string(Record.TimeMs) + " ms: " + RecordText(Record.Message);
}

std::vector<std::string> RecordTexts(const std::vector<TTableRecord>& Records) {
    std::vector<std::string> Texts;
    for (const TTableRecord& Record : Records)
        Texts.push_back(RecordText(Record));
    return Texts;
}
