// Game messages and game scenes through the game client of a started table, with the table view the form
// attached to it (see FuzzTable.h), handed over as the share hub hands them: DoGameData and DoGameScene.
// The client's base reads the system text and table setup messages, TTemplateGameClient the others with
// TTemplateGameReader; a short message raises EReadError, its documented error.
//
// Input: a sequence of records (see InputRecords.h); the first byte of each picks what the rest is: even,
// a game message from the server; odd, a game scene. An empty record paints the table (the first one of
// an input).
#include "base/ByteStream.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/FuzzTable.h"
#include "plugin/InputRecords.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TFuzzTable& Table = TFuzzTable::Instance();
    Table.Begin();
    TCustomPluginShare& Share = Table.Share();
    for (const TInputRecord& Record : SplitInputRecords({Data, Size})) {
        if (Record.empty()) {
            Table.Paint();
            continue;
        }
        const bool Scene = Record[0] % 2 == 1;
        const TExactBytes Message(Record.subspan(1));
        try {
            if (Scene)
                Share.DoGameScene(Message.Bytes());
            else
                Share.DoGameData(Message.Bytes(), 0);
        } catch (const EReadError&) {
        }
    }
    Table.Settle();
    return 0;
}
