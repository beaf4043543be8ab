// The table the host-side fuzz targets drive, set up once per process: an entry object made by the
// module's class factory and started as the lobby starts it, with the lobby's recording host and the
// build's face pictures, in a module folder of this process under /tmp that holds the build's skin and
// sounds (bin/Image, bin/Sound), so the form is dressed and the table view configured. A table that an
// input closed (the own player left, say) is released as the host releases it, and a new one started.
//
// Each input starts from the same baseline, brought about with the host's own frames: the users who are
// not the baseline's leave, the baseline's players (LeftID, OwnID, RightID at seats 0 to 2) come back
// with their records, the table setup message and a game scene of a waiting table are handed over, and a
// running game ends. What an input does then depends on its own bytes, except for what the table keeps
// of earlier inputs beyond that: the users who left (bounded here: past MaxLeftUsers the table is
// started again), the chat's bounded history, what results wrote into the own player's record, and a
// user menu that a match table switched off.
//
// What a table does outside a host call is made deterministic:
// - the share hub's questions (prompts, the second-copy notice) are answered with Escape as they show,
//   so no modal loop runs;
// - sounds go to the recording backend and are forgotten after each input;
// - the ticks of the table's timer threads, which come at wall-clock times, are dropped unhandled;
// - after each input, the events the frames posted (queued calls, layout, update requests) and the deferred
//   deletions are run; window system events and Qt's timers are not, so the window is never exposed and
//   paints only when Paint asks.
// An error reported while a frame is handled is a finding, unless it is the read error of a short
// message.
#pragma once

#include "Pellimor_C.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QObject;
class TCustomPluginShare;
class TFormPluginClient;
class TPictureFaceList;
class TPluginInterface50;
class TRecordingHost;
class TRecordingMciBackend;

class TFuzzTable {
public:
    static constexpr std::size_t MaxLeftUsers = 5000;

    // The table of this process (and its Qt application), started on first use. It lives as long as the
    // process: at exit, Qt's own statics may be gone before a static table would be destroyed.
    static TFuzzTable& Instance();
    TFuzzTable(const TFuzzTable&) = delete;
    TFuzzTable& operator=(const TFuzzTable&) = delete;

    // Brings the table to the baseline, starting a new one when the last input closed it.
    void Begin();
    // Hands a frame to the entry object as the host does.
    void Command(std::span<const std::uint8_t> Frame);
    // Runs what the frames posted and draws the form with everything on it into a picture, as the screen
    // would show it now. A paint costs as much as many frames: only the first of an input draws.
    void Paint();
    // Runs what the frames posted and forgets what the table sent and played; stops the process on an
    // error report that is a finding.
    void Settle();

    TCustomPluginShare& Share() const;
    TFormPluginClient& Form() const;

private:
    TFuzzTable();
    void Start();
    void Release();
    // The posted events but the timer ticks, which are dropped; then the deferred deletions.
    void RunPostedEvents();

    std::string FFolder;
    std::shared_ptr<TRecordingMciBackend> FSounds;
    std::unique_ptr<TPictureFaceList> FFaces;
    std::unique_ptr<QObject> FAnswerer;
    TRecordingHost* FHost = nullptr;
    TPluginInterface50* FEntry = nullptr;
    std::vector<std::string> FErrors;
    QImage FPicture;
    bool FPainted = false; // in this input
};
