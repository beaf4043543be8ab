// Plays a table recording back as a link to a server (see TableRecordingLink.h and
// docs/table-recording.md).
#pragma once

#include "hostlink/HostLink.h"
#include "tablerecord/TableRecordingError.h"

#include <memory>
#include <string>

// Reads the whole of File first: raises ETableRecordingError naming the file when it cannot be read, or
// the byte offset and what is wrong when it is not a valid recording, and std::invalid_argument for a
// Speed that is not above 0. As a link: Poll hands the table the server's recorded messages, the login
// answer and the frames, once their recorded time since the recorded login, divided by Speed, has passed
// since Login (at most 64 at one Poll, so that a fast replay leaves the table time to paint); what the table
// sends is accepted and ignored, since the recording already holds the server's answers. When the time of the
// recording's last record has passed, the link ends with OnClosed("end of the recording"); Close ends it
// early (OnClosed follows from Poll).
std::unique_ptr<THostLink> OpenReplayLink(const std::string& File, double Speed);
// The login the recording holds: the player whose table it shows. Raises ETableRecordingError as
// OpenReplayLink does, and when the recording holds no login.
TDdzLogin RecordedLogin(const std::string& File);
