/*
 * Starts the built ddz-server and lobby programs as child processes for end-to-end tests and reads
 * what they print. The server gets a temporary folder of its own as XDG_DATA_HOME and port 0. Its
 * real port is parsed from the "listening on" line of its standard output. A lobby gets the
 * display variables removed and is pointed at a server port. The test then pumps its standard
 * output into FOutput, either until some text appears or until the process ends.
 */
#include "e2e/ServerProcess.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <stdexcept>

TServerProcess::TServerProcess(const QStringList& Options) {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // FDataFolder is a member built before the constructor body runs, so its path already exists
    // when the child's environment is filled.
    Environment.insert("XDG_DATA_HOME", FDataFolder.path());
    FProcess.setProcessEnvironment(Environment);
    // Port 0 lets the system choose a free port, so parallel tests do not collide; the chosen one
    // is only known from the output below.
    FProcess.start(PELLIMOR_SERVER_FILE, QStringList{"--port", "0"} + Options);
    if (!FProcess.waitForStarted(10000)) throw std::runtime_error("ddz-server did not start");
    const QRegularExpression Listening("listening on 127\\.0\\.0\\.1:(\\d+)");
    QString Output;
    // Output is gathered across reads because the line may arrive in pieces; the loop gives up
    // after 10 seconds with no new output or once the process closes its output.
    while (FProcess.waitForReadyRead(10000)) {
        Output += QString::fromUtf8(FProcess.readAllStandardOutput());
        if (const auto Match = Listening.match(Output); Match.hasMatch()) {
            FPort = static_cast<std::uint16_t>(Match.captured(1).toUInt());
            FOutput = Output.toStdString();
            return;
        }
    }
    throw std::runtime_error("ddz-server did not say where it listens: " + Output.toStdString());
}

void TServerProcess::Kill() {
    FProcess.kill();
    FProcess.waitForFinished(5000);
}

TServerProcess::~TServerProcess() {
    // A polite stop first, so the server can close its store; SIGKILL follows only if it is still
    // running after 5 seconds.
    FProcess.terminate();
    if (!FProcess.waitForFinished(5000)) FProcess.kill();
    FProcess.waitForFinished(5000);
}

TLobbyProcess::TLobbyProcess(std::uint16_t Port, std::int64_t UserID, const std::string& NickName,
                             std::int32_t Seat, std::int32_t Table) {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // All three are removed so that neither an inherited platform choice nor a display server
    // leads the lobby into opening a window.
    Environment.remove("QT_QPA_PLATFORM");
    Environment.remove("DISPLAY");
    Environment.remove("WAYLAND_DISPLAY");
    FProcess.setProcessEnvironment(Environment);
    FProcess.start(PELLIMOR_LOBBY_FILE,
                   {"--server", "127.0.0.1:" + QString::number(Port), "--user", QString::number(UserID),
                    "--name", QString::fromStdString(NickName), "--seat", QString::number(Seat), "--table",
                    QString::number(Table), "--verbose"});
}

bool TLobbyProcess::WaitForOutput(const std::string& Text) {
    // FOutput keeps everything read so far, so text printed before an earlier call still matches;
    // each wait allows 60 seconds without new output before giving up.
    while (FOutput.find(Text) == std::string::npos) {
        if (!FProcess.waitForReadyRead(60000)) return false;
        FOutput += FProcess.readAllStandardOutput().toStdString();
    }
    return true;
}

bool TLobbyProcess::Finish() {
    const bool Ended = FProcess.waitForFinished(180000);
    // Output still buffered when the process ended is read here, so Output() holds the final lines
    // too.
    FOutput += FProcess.readAllStandardOutput().toStdString();
    return Ended;
}
