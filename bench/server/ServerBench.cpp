// Complete games between three computer players on one table, in process; and the move generator alone
// on random hands, leading and following.
#include "bots/DdzBotGame.h"
#include "bots/DdzMoveGenerator.h"
#include "cards/RandomTable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_BotGames(benchmark::State& State) {
    TTemplateGameRuleMgr Rules;
    TDdzBotGame Game(Rules, 1);
    std::int64_t Games = 0;
    for (auto _ : State) {
        if (!Game.PlayOne()) State.SkipWithError("a game did not end");
        ++Games;
    }
    State.counters["games/s"] = benchmark::Counter(double(Games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BotGames)->Unit(benchmark::kMicrosecond);

// Random hands of Size cards, each with a random play to beat (or none when leading).
void BM_Generate(benchmark::State& State, std::size_t Size, bool Leading) {
    TTemplateGameLogicProc Logic;
    TDdzMoveGenerator Generator(Logic);
    TRandomTable Random(5);
    std::vector<std::pair<TGameCardAry, TCardTypeInfo>> Cases;
    for (int I = 0; I < 256; ++I)
        Cases.emplace_back(Random.Hand(Size), Leading ? TCardTypeInfo{} : Random.Trick());
    std::size_t Next = 0;
    for (auto _ : State) {
        const auto& [Hand, Trick] = Cases[Next++ % Cases.size()];
        benchmark::DoNotOptimize(Generator.Generate(Hand, Trick));
    }
}
BENCHMARK_CAPTURE(BM_Generate, Lead17, 17, true);
BENCHMARK_CAPTURE(BM_Generate, Lead20, 20, true);
BENCHMARK_CAPTURE(BM_Generate, Follow17, 17, false);

} // namespace

BENCHMARK_MAIN();
