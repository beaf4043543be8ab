// How a chat line of each kind reads and in which colour it is shown. Senders up to 10000 are kinds of
// lines (chosen by the low 32 bits of the sender): 0 the host's text, 6 result lines, 7 hints, 8 room
// messages, 10 shouts; any other sender is a user, whose line is either an action (it holds the character
// 0x07) or what he said, after his name.
//
// The colours are twelve slots of platform colour values, each "no colour" until the skin sets it; a slot
// without a colour takes its default, which for some slots depends on the font colour type.
#pragma once

#include "controls/PlatformColor.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class TChatLineStyle {
public:
    static constexpr int SlotCount = 12;
    // The kinds of lines that are not users' (chosen by the low 32 bits of the sender).
    enum TCategory : std::int32_t {
        HostText = 0,
        ResultLine = 6,
        HintLine = 7,
        RoomMessage = 8,
        ShoutLine = 10
    };
    // The slots in use: one per line kind, one for actions and one for what users say.
    enum TSlot : int {
        HostSlot = 0,
        ActionSlot = 4,
        UserSlot = 5,
        ResultSlot = 6,
        HintSlot = 7,
        RoomSlot = 8,
        ShoutSlot = 10
    };
    using TNameOf = std::function<std::string(std::int64_t UserID)>;

    // Slots outside 0 ... 11 are ignored.
    void SetTextColor(int Slot, std::int32_t Value);
    std::int32_t TextColor(int Slot) const;
    int FontColorType() const { return FFontColorType; }
    void SetFontColorType(int Value) { FFontColorType = Value; }

    // The colour a slot shows; invalid for the view's default colour.
    QColor SlotColor(int Slot) const;

    struct TLine {
        QString Text;
        QColor Color; // invalid: the view's default colour
        int Slot = 0; // the colour slot the line takes its colour from
    };
    // The line of Text from Sender; NameOf names a user.
    TLine Line(const std::string& Text, std::int64_t Sender, const TNameOf& NameOf) const;

private:
    std::array<std::int32_t, SlotCount> FTextColors = FilledWithNoColor();
    int FFontColorType = 0;

    static std::array<std::int32_t, SlotCount> FilledWithNoColor();
};
