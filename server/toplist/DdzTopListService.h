// The top-list endpoint: an HTTP server on threads of its own that answers GET <Path>?LoginID=<id> with
// the day's ranking in the table's reply format (200, GBK text). A LoginID that is missing or not a
// decimal 64-bit number gets 400, every other address 404, and a failure of the records 500 with a short
// text (the store's own message goes to OnError, never to the client).
#pragma once

#include "records/DdzPlayerRecords.h"
#include "records/DdzRankingDay.h"
#include "toplist/DdzTopListReply.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class EDdzTopListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TDdzTopListOptions {
    std::string Address = "127.0.0.1";
    std::uint16_t Port = 0; // 0: any free port
    std::string Path = "/toplist";
    TDdzPrizes Prizes = TDdzTopListReply::DailyPrizes();
    // The ranking day a request asks about.
    std::function<TDdzRankingDay()> Today = [] { return RankingDayOf(std::time(nullptr)); };
    // Hears the message of each failure of the records, on the service's threads.
    std::function<void(const std::string& Message)> OnError;
};

class TDdzTopListService {
public:
    // Listens at once; raises EDdzTopListError when it cannot. The records are read from the service's
    // threads while the room writes them from its own: they must take calls from any thread (both stores
    // do, one call at a time), and outlive the service.
    TDdzTopListService(TDdzPlayerRecords& Records, TDdzTopListOptions Options);
    // Stops listening and waits for the requests under way.
    ~TDdzTopListService();
    TDdzTopListService(const TDdzTopListService&) = delete;
    TDdzTopListService& operator=(const TDdzTopListService&) = delete;

    std::uint16_t Port() const { return FPort; }
    // The address a table asks: "http://<address>:<port><path>".
    std::string Url() const;

private:
    class TListener; // the HTTP server and its thread

    TDdzTopListOptions FOptions;
    std::unique_ptr<TListener> FListener;
    std::uint16_t FPort = 0;
};
