#include "tablerecord/TableReplayLink.h"

#include "link/DdzLinkCodec.h"
#include "link/DdzLinkError.h"
#include "tablerecord/TableRecordingReader.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace {

const char* const EndText = "end of the recording";
const char* const ClosedText = "the replay was closed";

using TClock = std::chrono::steady_clock;

// Messages Poll hands on at most at one call, so that a fast replay leaves the table time to paint.
constexpr int MaxHandlersPerPoll = 64;

class TTableReplayLink final : public THostLink {
public:
    TTableReplayLink(const std::vector<TTableRecord>& Records, double Speed) : FSpeed(Speed) {
        for (const TTableRecord& Record : Records) {
            if (std::holds_alternative<TDdzLogin>(Record.Message) && !FLoginMs) FLoginMs = Record.TimeMs;
            if (std::holds_alternative<TDdzLoginAnswer>(Record.Message) ||
                std::holds_alternative<TRecordedServerFrame>(Record.Message))
                FAnswers.push_back(Record);
        }
        FEndMs = Records.empty() ? 0 : Records.back().TimeMs;
    }

    void Login(const TDdzLogin&) override {
        CheckConnected();
        if (!FLoginAt) FLoginAt = TClock::now();
    }
    // The recording holds the server's answers already: what the table sends is checked as a link would,
    // then dropped.
    void SendFrame(std::int64_t, std::span<const std::uint8_t> Frame) override {
        CheckConnected();
        TDdzLinkCodec::CheckTableFrame(Frame);
    }
    void Poll() override;
    bool Connected() const override { return FEndReason.empty(); }
    void Close() override { End(ClosedText); }

private:
    void CheckConnected() const {
        if (!Connected()) throw EDdzLinkError("the replay has ended");
    }
    // Milliseconds of the recording, from its login, that the replay has reached.
    double ReachedMs() const {
        return std::chrono::duration<double, std::milli>(TClock::now() - *FLoginAt).count() * FSpeed;
    }
    bool Due(std::uint32_t TimeMs) const {
        return double(TimeMs) - double(FLoginMs.value_or(0)) <= ReachedMs();
    }
    void Hand(const TTableRecord& Record);
    void End(const std::string& Reason) {
        if (FEndReason.empty()) FEndReason = Reason;
    }

    const double FSpeed;
    std::vector<TTableRecord> FAnswers; // the server's messages, in order
    std::size_t FNext = 0;
    std::optional<std::uint32_t> FLoginMs; // when the recorded login was sent
    std::uint32_t FEndMs = 0;              // the time of the recording's last record
    std::optional<TClock::time_point> FLoginAt;
    std::string FEndReason; // set once the replay is to end
    bool FEnded = false;    // OnClosed was called
    bool FPolling = false;
};

void TTableReplayLink::Poll() {
    if (FPolling || FEnded) return;
    FPolling = true;
    if (FLoginAt) {
        int Handled = 0;
        while (Handled++ < MaxHandlersPerPoll && Connected() && FNext < FAnswers.size() &&
               Due(FAnswers[FNext].TimeMs))
            Hand(FAnswers[FNext++]);
        if (FNext == FAnswers.size() && Due(FEndMs)) End(EndText);
    }
    FPolling = false;
    if (!Connected()) {
        FEnded = true;
        FireClosed(FEndReason);
    }
}

// An exception from a handler ends the replay with its text.
void TTableReplayLink::Hand(const TTableRecord& Record) {
    try {
        if (const auto* Answer = std::get_if<TDdzLoginAnswer>(&Record.Message))
            FireLoginAnswer(*Answer);
        else
            FireFrame(std::get<TRecordedServerFrame>(Record.Message).Frame);
    } catch (const std::exception& Error) {
        End(Error.what());
    }
}

} // namespace

TDdzLogin RecordedLogin(const std::string& File) {
    for (const TTableRecord& Record : ReadTableRecordingFile(File))
        if (const auto* Login = std::get_if<TDdzLogin>(&Record.Message)) return *Login;
    throw ETableRecordingError("the table recording " + File + " holds no login");
}

std::unique_ptr<THostLink> OpenReplayLink(const std::string& File, double Speed) {
    if (!(Speed > 0) || !std::isfinite(Speed))
        throw std::invalid_argument("the replay speed must be a number above 0, not " +
                                    std::to_string(Speed));
    return std::make_unique<TTableReplayLink>(ReadTableRecordingFile(File), Speed);
}
