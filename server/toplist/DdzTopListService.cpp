#include "toplist/DdzTopListService.h"

#include <httplib.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <optional>
#include <sys/socket.h>
#include <thread>

namespace {

// A few workers, so that a client that keeps its connection open does not hold up the others.
constexpr std::size_t Workers = 4;
// A client that stalls is let go after this long, and the service's end waits for no longer: an idle
// connection after KeepSeconds, a request that does not come whole after StallSeconds.
constexpr std::time_t KeepSeconds = 1;
constexpr std::time_t StallSeconds = 2;
// A request to the list carries no body.
constexpr std::size_t MaxBody = 1024;

// A whole decimal signed 64-bit number, nothing else.
std::optional<std::int64_t> DecimalID(const std::string& Text) {
    std::int64_t Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    if (Text.empty() || Error != std::errc() || Stop != End) return std::nullopt;
    return Value;
}

void Refuse(httplib::Response& Response, int Status, const char* Text) {
    Response.status = Status;
    Response.set_content(Text, "text/plain; charset=utf-8");
}

} // namespace

class TDdzTopListService::TListener {
public:
    httplib::Server Server;
    std::thread Thread;
    std::atomic<bool> Ended = false;

    ~TListener() {
        if (!Thread.joinable()) return;
        Server.stop();
        Thread.join();
    }
};

TDdzTopListService::TDdzTopListService(TDdzPlayerRecords& Records, TDdzTopListOptions Options)
    : FOptions(std::move(Options)), FListener(std::make_unique<TListener>()) {
    httplib::Server& Server = FListener->Server;
    Server.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
    // The port is this service's alone (the library would share it with any other listener by default).
    Server.set_socket_options([](socket_t Socket) {
        const int Yes = 1;
        setsockopt(Socket, SOL_SOCKET, SO_REUSEADDR, &Yes, sizeof Yes);
    });
    Server.set_keep_alive_timeout(KeepSeconds);
    Server.set_read_timeout(StallSeconds);
    Server.set_write_timeout(StallSeconds);
    Server.set_payload_max_length(MaxBody);
    // One handler for every address: the path is compared as text, never read as a pattern.
    Server.Get(".*", [this, &Records](const httplib::Request& Request, httplib::Response& Response) {
        if (Request.path != FOptions.Path) return Refuse(Response, 404, "not found");
        const auto LoginID = DecimalID(Request.get_param_value("LoginID"));
        if (!LoginID) return Refuse(Response, 400, "LoginID must be a decimal user id");
        try {
            Response.set_content(
                TDdzTopListReply::Build(Records, *LoginID, FOptions.Today(), FOptions.Prizes),
                "text/plain; charset=GBK");
        } catch (const std::exception& Error) {
            if (FOptions.OnError) FOptions.OnError(Error.what());
            Refuse(Response, 500, "the ranking cannot be read now");
        }
    });

    const int Port = FOptions.Port == 0
                         ? Server.bind_to_any_port(FOptions.Address)
                         : (Server.bind_to_port(FOptions.Address, FOptions.Port) ? FOptions.Port : -1);
    if (Port <= 0)
        throw EDdzTopListError("the top list cannot listen on " + FOptions.Address + ":" +
                               std::to_string(FOptions.Port));
    FPort = std::uint16_t(Port);

    TListener& Listener = *FListener;
    Listener.Thread = std::thread([&Listener] {
        Listener.Server.listen_after_bind();
        Listener.Ended = true;
    });
    // Stopping works only once the server runs: wait for that, or for its end.
    while (!Listener.Server.is_running() && !Listener.Ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (Listener.Ended) {
        Listener.Thread.join();
        throw EDdzTopListError("the top list stopped as it started on " + FOptions.Address + ":" +
                               std::to_string(FPort));
    }
}

TDdzTopListService::~TDdzTopListService() = default;

std::string TDdzTopListService::Url() const {
    const bool V6 = FOptions.Address.find(':') != std::string::npos;
    return "http://" + (V6 ? "[" + FOptions.Address + "]" : FOptions.Address) + ":" + std::to_string(FPort) +
           FOptions.Path;
}
