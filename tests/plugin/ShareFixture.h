// A started table: the table form with its share hub, every panel a recording one, a recording host, a
// module folder of its own (options, sounds) and a clock the test moves by hand. Commands go in through
// DoCommand, as exact-size buffers, and come out as the call log, the host's frames and its texts.
#pragma once

#include "frames/PluginFrameWriter.h"
#include "hosting/RecordingHost.h"
#include "platform/MciCommand.h"
#include "plugin/PluginShare50.h"
#include "plugin/RecordingPanels.h"
#include "table/TemplatePluginClientFrm.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>

class TShareFixture : public testing::Test {
public:
    static constexpr std::int64_t OwnID = 20001;

    TShareFixture();
    ~TShareFixture() override;

    // Sets the host and starts the table as OwnID; the log, the frames and the sounds start empty after.
    void Start(const std::string& NickName = "自己");
    // Hands a frame to the hub as the host does.
    void Command(const std::vector<std::uint8_t>& Frame);
    // The user list with the given users (the own user seated at seat 0 unless listed).
    void EnterUsers(const std::vector<STRU_PLUGIN_USERINFO>& Users);
    // The table setup message as a game data frame.
    void SetupTable(const TPluginTableSetupMessage& Setup);
    // Writes the per-table option file (UTF-8 given, GBK on disk).
    void WriteOptions(const std::string& Text);
    // Creates an (empty) file in the table's sound folder.
    void AddSound(const std::string& Name);
    std::string SoundFolder() const;
    // The call log since the last time it was taken.
    TCallLog TakeLog();
    // Frames sent to the host since the last time they were taken.
    std::vector<TRecordingHost::TSentFrame> TakeFrames();

    static STRU_PLUGIN_USERINFO User(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                                     const std::string& NickName);

    TCallLog Log;
    std::vector<std::string> Errors; // reported while a command or an event was handled
    std::uint32_t Now = 5'000'000;
    const std::int64_t Cookie;
    QTemporaryDir ModuleFolder;
    std::shared_ptr<TRecordingMciBackend> Sounds = std::make_shared<TRecordingMciBackend>();
    TRecordingHost* Host = new TRecordingHost;
    TFormPluginClient Form;
    TPluginShare50& Share;
    TRecordingClient* Client;
    TRecordingUser* UserPanel;
    TRecordingChat* Chat;
    TRecordingDialog* Dialog;
    TRecordingAction* Action;
    TRecordingOption* Option;
    TRecordingScore* Score;
    TRecordingEvents* Events;
    TRecordingAdvice* Advice;
};

// A cookie no other table of this machine uses at the same time (the two-copies guard is machine-wide).
std::int64_t UniqueCookie();
