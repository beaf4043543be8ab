// decisions: the decisions the seats send, read and applied by a running game of the rules. The script
// (DecisionScript.h) sets the rule switches and sends quest messages from any seat, in or out of turn,
// with the clock moving between them. After each step the ledger checks the answers and the table's
// state, and a decision the table refused (no answer) must have changed nothing.
#include "common/FuzzCheck.h"
#include "gamemodel/TemplateGameWriter.h"
#include "server/DecisionScript.h"
#include "server/DeckLedger.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Everything the table shows of itself.
std::vector<std::uint8_t> Snapshot(const TDdzTable& Table) {
    TTemplateGameWriter Writer;
    for (const TTemplateUserInfo& Seat : Table.Seats())
        Writer.Write(Seat);
    for (const std::int32_t Value :
         {Table.CurrentSeat(), Table.LordSeat(), Table.WinnerSeat(), Table.RobMultiple(),
          Table.PlayMultiple(), Table.TrickSeat(), Table.GameNo()})
        Writer.WriteInt32(Value);
    for (const std::uint8_t Value :
         {Table.GameState(), Table.SpringKind(), Table.BaseScore(), Table.MinDeclare()})
        Writer.WriteByte(Value);
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        Writer.WriteByte(Table.TaskDone(Seat) ? 1 : 0);
    Writer.WriteByte(Table.ClockRunning() ? 1 : 0);
    Writer.WriteInt64(static_cast<std::int64_t>(Table.Deadline()));
    Writer.WriteCardType(Table.TrickType());
    Writer.WriteCards(Table.BottomCards());
    return Writer.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    TScriptedTable Table(Data[0]);
    TDeckLedger Ledger;
    const auto Follow = [&](const TDdzMessages& Messages) {
        Ledger.Follow(Messages);
        Ledger.Check(Table.Table());
    };
    Follow(Table.Start());
    TScriptSteps Steps({Data + 1, Size - 1});
    while (const auto Step = Steps.Next()) {
        if (Step->Seat == TScriptStep::ClockSeat) {
            Follow(Table.Clock());
            continue;
        }
        const std::vector<std::uint8_t> Before = Snapshot(Table.Table());
        const TDdzMessages Answers = Table.Send(Step->Seat, Step->Message);
        FuzzCheck(!Answers.empty() || Snapshot(Table.Table()) == Before,
                  "a refused decision changes nothing");
        Follow(Answers);
    }
    return 0;
}
