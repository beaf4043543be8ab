// Records a table's link: every message both ways, each with the milliseconds since the link was opened,
// so that the game can be replayed later (see TableReplayLink.h and docs/table-recording.md).
#pragma once

#include "hostlink/HostLink.h"
#include "tablerecord/TableRecordingError.h"

#include <memory>
#include <string>

// A link that passes everything through to Inner and writes to File the login, the login answer, each
// frame of the server, each frame of the table with its target, and the end with its reason. Each message
// is flushed as it is written, so a lobby that is killed keeps what was played. Raises
// ETableRecordingError naming the file when it cannot be created; a later write that fails ends the link
// with a reason naming the file.
std::unique_ptr<THostLink> OpenRecordingLink(std::unique_ptr<THostLink> Inner, const std::string& File);
