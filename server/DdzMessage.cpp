/*
 * Turns whichever answer the message holds into the bytes it travels as.
 */
#include "server/DdzMessage.h"

#include "game/TemplateGameWriter.h"

std::vector<std::uint8_t> TDdzMessage::Bytes() const {
    return std::visit([](const auto& Answer) { return PacketBytes(Answer); }, Packet);
}
