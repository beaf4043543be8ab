/*
 * Wraps a host link and records what passes. The inner link's three callbacks are taken over so
 * that each login answer, server frame and close is written before it is handed on. Login and
 * SendFrame record what the table sent after the inner link has taken it. Each record carries the
 * steady-clock milliseconds since construction. The first failed write stops all recording and
 * closes the inner link, whose close then reports the write failure as its reason.
 */
#include "tablerecord/TableRecordingLink.h"

#include "tablerecord/TableRecordingWriter.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

class TTableRecordingLink final : public THostLink {
public:
    TTableRecordingLink(std::unique_ptr<THostLink> Inner, const std::string& File)
        : FInner(std::move(Inner)), FWriter(File), FStart(std::chrono::steady_clock::now()) {
        // The inner link calls these, and they record and then fire this link's own handlers, so
        // the table sees the same messages in the same order.
        FInner->OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) {
            Record(Answer);
            FireLoginAnswer(Answer);
        };
        FInner->OnFrame = [this](std::span<const std::uint8_t> Frame) {
            Record(TRecordedServerFrame{{Frame.begin(), Frame.end()}});
            FireFrame(Frame);
        };
        FInner->OnClosed = [this](const std::string& Reason) {
            Record(TRecordedEnd{Reason});
            // Once a write has failed, Record writes nothing, and the failure replaces the inner
            // link's reason.
            FireClosed(FWriteError.empty() ? Reason : FWriteError);
        };
    }

    // What the inner link refuses is not recorded.
    void Login(const TDdzLogin& Login) override {
        FInner->Login(Login);
        // Recording follows the inner call, so a login the inner link rejects by throwing is never
        // recorded.
        Record(Login);
    }
    void SendFrame(std::int64_t Target, std::span<const std::uint8_t> Frame) override {
        FInner->SendFrame(Target, Frame);
        Record(TRecordedTableFrame{Target, {Frame.begin(), Frame.end()}});
    }
    void Poll() override { FInner->Poll(); }
    bool Connected() const override { return FInner->Connected(); }
    void Close() override { FInner->Close(); }

private:
    // A record that cannot be written ends the recording and the link, whose end then gives the failure
    // as its reason: a game that is not recorded is not played on silently.
    void Record(TTableRecordMessage Message) {
        if (!FWriteError.empty()) return;
        try {
            FWriter.Write({ElapsedMs(), std::move(Message)});
        } catch (const ETableRecordingError& Error) {
            FWriteError = Error.what();
            // After a failure the inner link is closed. Its OnClosed then reports FWriteError
            // instead of its own reason.
            if (FInner->Connected()) FInner->Close();
        }
    }

    std::uint32_t ElapsedMs() const {
        const auto Elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - FStart);
        // The time is capped at the largest 32-bit value, about 49.7 days, instead of wrapping.
        // Later records then never go back in time, which the reader would reject.
        return static_cast<std::uint32_t>(
            std::min<std::int64_t>(Elapsed.count(), std::numeric_limits<std::uint32_t>::max()));
    }

    std::unique_ptr<THostLink> FInner;
    TTableRecordingWriter FWriter;
    const std::chrono::steady_clock::time_point FStart;
    std::string FWriteError;
};

} // namespace

std::unique_ptr<THostLink> OpenRecordingLink(std::unique_ptr<THostLink> Inner, const std::string& File) {
    // A null Inner is refused before any file is created.
    if (!Inner) throw std::invalid_argument("a recording link needs a link to record");
    return std::make_unique<TTableRecordingLink>(std::move(Inner), File);
}
