// The address the top list asks for a player's ranking: the service's address with "LoginID=<id>" added
// to its query.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Base + "?LoginID=<id>", or + "&LoginID=<id>" when Base already has a query (nothing in between when it
// ends in "?" or "&"). A fragment ("#...") is dropped: it never reaches the server, and the id must not
// land in it.
std::string TopListAddress(std::string_view Base, std::int64_t LoginID);
