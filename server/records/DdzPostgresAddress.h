// Addresses of the shared player records store: libpq connection strings, either a URI
// ("postgresql://user:password@host:port/database") or keyword=value pairs. They carry a password, which
// never goes into a message.
#pragma once

#include <string>

class TDdzPostgresAddress {
public:
    // Whether a records location names a PostgreSQL store rather than a file: it starts with
    // "postgresql://" or "postgres://".
    static bool IsAddress(const std::string& Location);
    // Text with every spelling of the address's password (as written, percent-decoded, as libpq reads it,
    // the pieces libpq makes of one with a bare '@' or '/') replaced by "***". Works on addresses libpq
    // cannot read as well, since those are what its messages quote.
    static std::string HidePassword(std::string Text, const std::string& Address);
};
