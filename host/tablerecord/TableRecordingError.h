// A table recording that cannot be written or read: the message names the file, or the byte offset in the
// recording and what is wrong there.
#pragma once

#include <stdexcept>

class ETableRecordingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
