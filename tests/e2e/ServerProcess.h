// A ddz-server process on a free loopback port, and lobby processes that sit down at its tables. Both are
// the built programs, run as a player runs them.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>

class TServerProcess {
public:
    // Starts ddz-server with the options and waits until it says where it listens. Its data folder is a
    // fresh one of its own, so without --db its records start empty.
    explicit TServerProcess(const QStringList& Options);
    ~TServerProcess();

    std::uint16_t Port() const { return FPort; }
    bool Running() const { return FProcess.state() == QProcess::Running; }
    // What it printed up to the line that says where it listens.
    const std::string& Output() const { return FOutput; }
    // Ends it at once (SIGKILL), as a crash would.
    void Kill();

private:
    QTemporaryDir FDataFolder;
    QProcess FProcess;
    std::uint16_t FPort = 0;
    std::string FOutput;
};

// A lobby without a display at a table of the server: the computer plays for the player for one game,
// then the lobby leaves.
class TLobbyProcess {
public:
    TLobbyProcess(std::uint16_t Port, std::int64_t UserID, const std::string& NickName, std::int32_t Seat,
                  std::int32_t Table = 0);

    // Waits until the lobby has printed Text; false when it did not in time.
    bool WaitForOutput(const std::string& Text);
    // Waits for the end; false when it did not end in time.
    bool Finish();
    int ExitCode() const { return FProcess.exitCode(); }
    const std::string& Output() const { return FOutput; }
    std::string Errors() { return FProcess.readAllStandardError().toStdString(); }

private:
    QProcess FProcess;
    std::string FOutput;
};
