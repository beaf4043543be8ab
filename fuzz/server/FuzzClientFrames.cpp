// client_frames: one frame from a table, read as the room reads the frames of TServerFuzzInput::OwnUserID,
// and what the room does next with it: game data is decoded as a decision, and a chat or shout text is
// written again into the frame that relays it, which must be no longer than the frame it came in.
#include "common/FuzzCheck.h"
#include "frames/PluginFrame.h"
#include "frames/PluginFrameWriter.h"
#include "room/DdzClientFrame.h"
#include "rules/DdzMessage.h"
#include "server/ServerFuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::span<const std::uint8_t> Bytes(Data, Size);
    const std::optional<TDdzClientFrame> Frame = TDdzClientFrame::Read(Bytes, TServerFuzzInput::OwnUserID);
    if (!Frame) return 0;
    switch (Frame->Kind) {
    case TDdzClientFrame::GameData:
        ReadQuest(Frame->Data);
        break;
    case TDdzClientFrame::Chat:
    case TDdzClientFrame::Shout: {
        const auto Relayed =
            TPluginFrameWriter::TableText(TServerFuzzInput::OwnUserID, TPluginFrame::Chat, Frame->Text);
        FuzzCheck(Relayed.size() <= Size, "a relayed text is no longer than the frame it came in");
        break;
    }
    default:
        break;
    }
    return 0;
}
