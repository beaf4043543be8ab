// One HTTP GET with libcurl, as any client of the top list asks.
#pragma once

#include <string>

struct THttpAnswer {
    long Status = 0;
    std::string ContentType;
    std::string Body;
};

// Raises std::runtime_error when no answer came (no connection, a time-out).
THttpAnswer HttpGet(const std::string& Url);
