// Command frames from the host through the entry object, the share hub and its dispatcher to the game
// client, the table view and the room panels of a started table (see FuzzTable.h).
//
// Input: a sequence of frames (see InputRecords.h), handed to IPluginInterface50::DoCommand one after the
// other, each in a buffer of its exact size. An empty record, which would mean nothing to the entry object,
// paints the table instead (the first one of an input).
#include "plugin/FuzzTable.h"
#include "plugin/InputRecords.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TFuzzTable& Table = TFuzzTable::Instance();
    Table.Begin();
    for (const TInputRecord& Record : SplitInputRecords({Data, Size})) {
        if (Record.empty())
            Table.Paint();
        else
            Table.Command(TExactBytes(Record).Bytes());
    }
    Table.Settle();
    return 0;
}
