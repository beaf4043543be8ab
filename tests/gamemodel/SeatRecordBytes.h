// Seat records of the wire tests with their bytes, written out by hand from the seat-record layout.
#pragma once

#include "gamemodel/TemplateUserInfo.h"

#include <cstddef>
#include <string>

// A seated player at seat 1 with one card, all his answers given, a lost game and a place.
TTemplateUserInfo SeatedUser();
extern const std::string SeatedUserHex;

// A seat nobody holds, with the initial values of a record.
TTemplateUserInfo EmptySeat(std::int32_t Seat);
std::string EmptySeatHex(std::int32_t Seat);

// Count zero bytes as hex, with a leading space.
std::string Zeros(std::size_t Count);
