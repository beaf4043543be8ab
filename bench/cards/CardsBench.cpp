// The card rules on random input: analysis of card sets of 1 to 20 cards, play comparison, and whole hint
// cycles (every press until the first proposal comes back) of 17- and 20-card hands.
#include "cards/CardNotation.h"
#include "cards/RandomTable.h"
#include "cards/TemplateGameLogicProc.h"
#include "cards/TemplateHintCycle.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t Samples = 4096;

const TTemplateGameLogicProc Logic;

void BM_AnalyseCards(benchmark::State& State) {
    TRandomTable Table(1);
    std::vector<TGameCardAry> Sets;
    for (std::size_t I = 0; I < Samples; ++I)
        Sets.push_back(Table.Hand(1 + Table.Below(20)));
    std::size_t Next = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Logic.AnalyseCards(Sets[Next]));
        Next = (Next + 1) % Samples;
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_AnalyseCards);

void BM_CanBeat(benchmark::State& State) {
    TRandomTable Table(2);
    std::vector<TCardTypeInfo> Plays;
    for (std::size_t I = 0; I < Samples; ++I)
        Plays.push_back(Table.Trick());
    std::size_t Next = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Logic.CanBeat(Plays[Next], Plays[(Next + 1) % Samples]));
        Next = (Next + 1) % Samples;
    }
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_CanBeat);

// One item is one whole cycle: presses until the cycle offers its first proposal again, or one pass.
void RunHintCycles(benchmark::State& State,
                   const std::vector<std::pair<TCardTypeInfo, TGameCardAry>>& Games) {
    std::size_t Next = 0, Presses = 0;
    TGameCardAry Proposal, First;
    for (auto _ : State) {
        const auto& [Trick, Hand] = Games[Next];
        TTemplateHintCycle Cycle(Logic);
        if (Cycle.Next(Trick, Hand, First)) {
            do
                ++Presses;
            while (Cycle.Next(Trick, Hand, Proposal) && Proposal != First);
        }
        Next = (Next + 1) % Games.size();
    }
    State.SetItemsProcessed(State.iterations());
    State.counters["proposals"] = double(Presses) / double(State.iterations());
}

// Random hands of State.range(0) cards against random plays of every shape.
void BM_HintCycle(benchmark::State& State) {
    TRandomTable Table(3);
    std::vector<std::pair<TCardTypeInfo, TGameCardAry>> Games;
    for (std::size_t I = 0; I < Samples; ++I) {
        const TCardTypeInfo Trick = Table.Trick();
        Games.emplace_back(Trick, Table.Hand(std::size_t(State.range(0))));
    }
    RunHintCycles(State, Games);
}
BENCHMARK(BM_HintCycle)->Arg(17)->Arg(20)->Unit(benchmark::kMicrosecond);

// The longest cycles: against the lowest single every group of the hand is offered, split, then bombs.
void BM_HintCycleAgainstLowestSingle(benchmark::State& State) {
    TRandomTable Table(4);
    const TCardTypeInfo Lowest = Logic.AnalyseCards(Cards("3"));
    std::vector<std::pair<TCardTypeInfo, TGameCardAry>> Games;
    for (std::size_t I = 0; I < Samples; ++I)
        Games.emplace_back(Lowest, Table.Hand(std::size_t(State.range(0))));
    RunHintCycles(State, Games);
}
BENCHMARK(BM_HintCycleAgainstLowestSingle)->Arg(17)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
