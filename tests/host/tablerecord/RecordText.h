// Table records as one line of text each, every field shown, so that tests compare and print them whole.
#pragma once

#include "tablerecord/TableRecordingFormat.h"

#include <string>
#include <vector>

std::string RecordText(const TTableRecordMessage& Message);
// The message's text after its time: "120 ms: …".
std::string RecordText(const TTableRecord& Record);
std::vector<std::string> RecordTexts(const std::vector<TTableRecord>& Records);
