// Reads one command frame of the host and calls the share hub's handler for it. Every field is read
// within the frame: a frame shorter than what its handler needs is ignored, and lists, blocks and texts
// are taken as far as the frame carries them.
#pragma once

#include "plugin/PluginPanel.h"

class TCustomPluginShare;

class TPluginCommandDispatcher {
public:
    explicit TPluginCommandDispatcher(TCustomPluginShare& Share) : FShare(Share) {}

    void Dispatch(TBytes Packet);

private:
    void DispatchTableFrame(TBytes Packet);
    void DispatchServerData(TBytes Packet);
    void DispatchUserList(TBytes Packet);
    void DispatchGameResult(TBytes Packet);
    void DispatchUserChat(TBytes Packet);
    void DispatchUserReady(TBytes Payload);

    TCustomPluginShare& FShare;
};
