/*
 * Builds the text, colour and colour slot of each chat line from its sender, and resolves a slot's
 * colour from the skin's values or the built-in defaults. Line picks the slot from the sender, and
 * SlotColor turns that slot into a colour. The only state is the twelve slot values and the font
 * colour type. Both are read at each call, so a change affects lines built afterwards.
 */
#include "panels/ChatLineStyle.h"

namespace {

constexpr char16_t ActionMark = 0x07;

} // namespace

// Used as the member initializer, so every slot starts as CNoColor and SlotColor falls back to the
// defaults.
std::array<std::int32_t, TChatLineStyle::SlotCount> TChatLineStyle::FilledWithNoColor() {
    std::array<std::int32_t, SlotCount> Colors{};
    Colors.fill(CNoColor);
    return Colors;
}

void TChatLineStyle::SetTextColor(int Slot, std::int32_t Value) {
    if (Slot >= 0 && Slot < SlotCount) FTextColors[static_cast<std::size_t>(Slot)] = Value;
}

std::int32_t TChatLineStyle::TextColor(int Slot) const {
    return Slot >= 0 && Slot < SlotCount ? FTextColors[static_cast<std::size_t>(Slot)] : CNoColor;
}

QColor TChatLineStyle::SlotColor(int Slot) const {
    // A colour the skin set always wins; only unset slots reach the defaults below.
    if (const std::int32_t Set = TextColor(Slot); Set != CNoColor) return PlatformColor(Set);
    // Only font colour type 1 counts as light; every other value takes the dark defaults.
    const bool Light = FFontColorType == 1;
    switch (Slot) {
    case HostSlot:
        return PlatformColor(16711680);
    case ActionSlot:
        return PlatformColor(128);
    case UserSlot:
        // With the dark type, a user's line gets an invalid colour, so the view keeps its default
        // colour.
        return Light ? PlatformColor(15263976) : QColor();
    case ResultSlot:
        return PlatformColor(Light ? 4227327 : 16711680);
    case HintSlot:
        return PlatformColor(128);
    case RoomSlot:
        return PlatformColor(Light ? 11053224 : 8421504);
    case ShoutSlot:
        return PlatformColor(15728880);
    // Slots 1, 2, 3, 9 and 11 have no default and show in the view's default colour.
    default:
        return {};
    }
}

TChatLineStyle::TLine TChatLineStyle::Line(const std::string& Text, std::int64_t Sender,
                                           const TNameOf& NameOf) const {
    const QString Shown = QString::fromStdString(Text);
    // Casting through uint32 keeps only the low 32 bits; for example, sender 0x100000007 selects
    // HintLine.
    switch (static_cast<std::int32_t>(static_cast<std::uint32_t>(Sender))) {
    case HostText:
        return {QStringLiteral("[系统消息]: ") + Shown, SlotColor(HostSlot), HostSlot};
    case ResultLine:
        return {Shown, SlotColor(ResultSlot), ResultSlot};
    case HintLine:
        return {QStringLiteral("[提示]：") + Shown, SlotColor(HintSlot), HintSlot};
    case RoomMessage:
        return {Shown, SlotColor(RoomSlot), RoomSlot};
    case ShoutLine:
        return {Shown, SlotColor(ShoutSlot), ShoutSlot};
    default:
        break;
    }
    // Any sender not listed above is a user; NameOf is called only on this branch, and only for a
    // line without the mark.
    if (!Shown.contains(QChar(ActionMark)))
        return {QString::fromStdString(NameOf(Sender)) + QStringLiteral("：") + Shown, SlotColor(UserSlot),
                UserSlot};
    // An action line shows without its first character (the mark), a surrogate pair being one character.
    const qsizetype First = Shown.front().isHighSurrogate() && Shown.size() > 1 ? 2 : 1;
    return {Shown.mid(First), SlotColor(ActionSlot), ActionSlot};
}
