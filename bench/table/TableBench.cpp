// The table a person plays at, offscreen on the generated red skin (run it pinned to one core:
// taskset -c 0 build/bin/bench_table):
//   Repaint/WholeForm, Repaint/GameClient
//       one paint of the form (or of its game panel) and every control on it into an image kept between
//       iterations, with everything showing: three hands, the played cards, the seat boxes, the result
//       panel, the labels and the clock. The goal is under 4 ms.
//   IdleTable
//       an open table waiting for the own player's move (the clock counting, no play animation; the
//       landlord and farmer signs loop, as they do throughout a game) while the event loop runs for 10 s
//       of wall time (--idle-seconds=N): the process's CPU time over that time (every thread, the timer
//       thread included) as a share of one core, "cpu_pct", goal under 1 %; how often its threads went to
//       sleep, "sleeps_per_s"; and the timers running, "running_timers".
//   StartUp, StartUpDecoding
//       the hub's StartPlugin up to the dressed form (the form's start-up: option file, pack, picture
//       configuration, pictures, sounds, dressing, the view's configuration), and within it the image
//       manager's LoadImages alone, which decodes the pictures.
// Sounds go to the recording backend: nothing is played, so no audio thread is counted.
// "--frame=PATH" also saves the repainted form, for looking at.
#include "cards/CardNotation.h"
#include "cards/TemplateGameLogicProc.h"
#include "controls/TemplateTimerNumber.h"
#include "game/TemplateGameClient.h"
#include "platform/MciCommand.h"
#include "platform/SkinFontSubstitution.h"
#include "resources/TemplateImageResMgr.h"
#include "resources/TemplatePicConfigMgr.h"
#include "resources/TemplateUserConfigMgr.h"
#include "table/StartedTable.h"
#include "table/TemplateTableView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <sys/resource.h>

namespace {

using namespace std::chrono_literals;
using TControls = TTemplateTableControls;
using T = TStartedTable;

int IdleSeconds = 10;

// Runs the event loop, timer ticks and paints included, for the time.
void RunEventLoop(std::chrono::milliseconds Time) {
    QEventLoop Loop;
    QTimer::singleShot(Time, Qt::PreciseTimer, &Loop, &QEventLoop::quit);
    Loop.exec();
}

// A started table whose start-up dressed the form; the first error otherwise.
std::unique_ptr<T> StartTable(std::string& Error) {
    auto Table = std::make_unique<T>();
    Table->Start();
    Table->SeatPlayers();
    if (!Table->Form.Dressed()) Error = Table->Errors.empty() ? "the form is not dressed" : Table->Errors[0];
    return Table;
}

TCardTypeInfo TypeOf(const char* Play) {
    return TTemplateGameLogicProc().AnalyseCards(Cards(Play));
}

// The own player's turn to follow: the right seat is the landlord, has shown his hand and led a pair
// straight, the left seat passed and is on trustee; the clock counts TimeLeft seconds.
void SendPlayingScene(T& Table, std::int32_t TimeLeft) {
    TTemplateGameStateMgr State;
    State.SetGameState(TGameState::Discarding);
    State.SetTimeLeft(TimeLeft);
    State.SetCurrentSeat(T::OwnSeat);
    State.SetLordSeat(T::RightSeat);
    State.SetBaseScore(3);
    State.SetMultipleFactor(2);
    State.SetPlayMultiple(2);
    State.SetRobMultiple(2);
    State.SetTrickSeat(T::RightSeat);
    State.SetTrickType(TypeOf("99TTJJ"));
    State.SetBottomCards(Cards("x 2 T"));
    State.SetGameNo(7);
    State.SetTaskText("打出一个炸弹，奖励100欢乐豆");
    TTemplateGameUserMgr Seats;
    const std::int64_t Users[] = {T::LeftID, T::OwnID, T::RightID};
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        TTemplateUserInfo& User = Seats.Users()[Seat];
        User.UserState = 1;
        User.UserID = Users[Seat];
        User.ScoreInfo.Ranking = Seat + 1;
    }
    TTemplateUserGameInfo& Left = Seats.Users()[T::LeftSeat].GameInfo;
    Left.HandCards = TGameCardAry(14, CardBack);
    Left.PassCount = 1;
    Left.TrustState = 1;
    Seats.Users()[T::OwnSeat].GameInfo.HandCards = Cards("3 4 5 5 6 7 8 9 T J Q Q K A 2 X");
    TTemplateUserGameInfo& Right = Seats.Users()[T::RightSeat].GameInfo;
    Right.HandCards = Cards("3 3 4 6 8 8 Q K A 2 x");
    Right.MingPaiFlag = 1;
    Right.LastPlay = Cards("99TTJJ");
    Table.Scene(State, Seats);
}

// The playing scene, then the game's result with every hand open, and the clock shown as on a turn.
std::unique_ptr<T> TableWithEverythingShown(std::string& Error) {
    std::unique_ptr<T> Table = StartTable(Error);
    if (!Error.empty()) return Table;
    SendPlayingScene(*Table, 20);
    TTemplateGameClient& Client = *Table->Form.GameClient();
    TPacketAnswerGameResult Result;
    Result.State = TGameState::ShowResult;
    Result.WinnerSeat = T::RightSeat;
    Result.BaseScore = 3;
    Result.MultipleFactor = 2;
    Result.PlayMultiple = 2;
    Result.TaskFinished = 1;
    Result.Seats = Client.GameUserMgr().Users();
    Result.Seats[T::LeftSeat].GameInfo.HandCards = Cards("3 4 4 5 6 6 7 8 9 T J J Q K");
    Result.Seats[T::LeftSeat].ScoreInfo.GameScore = -36;
    Result.Seats[T::OwnSeat].ScoreInfo.GameScore = -36;
    Result.Seats[T::RightSeat].ScoreInfo.GameScore = 72;
    Table->Message(Result);
    TControls& Controls = Table->Form.TableView().Controls();
    Controls.Countdown().ShowTimer(20, 0, TTemplateTimerNumber::CNumberAndArrow, 0,
                                   Controls.ViewOf(T::OwnSeat));
    // The result animation comes to its end.
    RunEventLoop(2s);
    return Table;
}

void Paint(QWidget& Widget, QImage& Frame) {
    QPainter Canvas(&Frame);
    Widget.render(&Canvas);
}

void Repaint(benchmark::State& State, bool WholeForm) {
    std::string Error;
    const std::unique_ptr<T> Table = TableWithEverythingShown(Error);
    if (!Error.empty()) return State.SkipWithError(Error.c_str());
    QWidget& Widget = WholeForm ? static_cast<QWidget&>(Table->Form) : *Table->Form.GameClient();
    QImage Frame(Widget.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State)
        Paint(Widget, Frame);
    State.counters["pixels"] = Frame.width() * Frame.height();
}
BENCHMARK_CAPTURE(Repaint, WholeForm, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Repaint, GameClient, false)->Unit(benchmark::kMillisecond);

std::chrono::microseconds CpuTime(const rusage& Usage) {
    return std::chrono::seconds(Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec) +
           std::chrono::microseconds(Usage.ru_utime.tv_usec + Usage.ru_stime.tv_usec);
}

void IdleTable(benchmark::State& State) {
    std::string Error;
    const std::unique_ptr<T> Table = StartTable(Error);
    if (!Error.empty()) return State.SkipWithError(Error.c_str());
    SendPlayingScene(*Table, IdleSeconds + 10);
    // The first paints of the shown form are done.
    RunEventLoop(1s);
    rusage Before{}, After{};
    QElapsedTimer Wall;
    for (auto _ : State) {
        getrusage(RUSAGE_SELF, &Before);
        Wall.start();
        RunEventLoop(std::chrono::seconds(IdleSeconds));
        const double Seconds = Wall.nsecsElapsed() / 1e9;
        getrusage(RUSAGE_SELF, &After);
        State.SetIterationTime(Seconds);
        const double CpuSeconds = std::chrono::duration<double>(CpuTime(After) - CpuTime(Before)).count();
        State.counters["cpu_pct"] = 100 * CpuSeconds / Seconds;
        State.counters["sleeps_per_s"] = (After.ru_nvcsw - Before.ru_nvcsw) / Seconds;
        State.counters["running_timers"] = Table->Form.TableView().Timers().EnabledCount();
    }
}
BENCHMARK(IdleTable)->Iterations(1)->UseManualTime()->MeasureProcessCPUTime()->Unit(benchmark::kSecond);

void StartUp(benchmark::State& State) {
    for (auto _ : State) {
        State.PauseTiming();
        auto Table = std::make_unique<T>();
        State.ResumeTiming();
        Table->Start();
        State.PauseTiming();
        const bool Dressed = Table->Form.Dressed();
        const std::string Error = Table->Errors.empty() ? "the form is not dressed" : Table->Errors[0];
        Table.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        State.ResumeTiming();
        if (!Dressed) {
            State.SkipWithError(Error.c_str());
            break;
        }
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

// The skin as the start-up holds it before the pictures: the pack and the picture configuration loaded.
struct TLoadedPack {
    TLoadedPack() {
        Layout.PackMgr().LoadPack(T::ImageFolder() + TTemplateUserConfigMgr::CRedSkin);
        Layout.LoadPicConfig();
    }
    TTemplatePicConfigMgr Layout;
    TTemplateImageResMgr Images{Layout};
};

void StartUpDecoding(benchmark::State& State) {
    for (auto _ : State) {
        State.PauseTiming();
        auto Skin = std::make_unique<TLoadedPack>();
        State.ResumeTiming();
        Skin->Images.LoadImages(T::ImageFolder());
        State.PauseTiming();
        Skin.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(StartUpDecoding)->Unit(benchmark::kMillisecond);

// Takes "--Name=VALUE" out of the arguments; empty without it.
std::string TakeOption(int& Argc, char** Argv, std::string_view Name) {
    const std::string Prefix = "--" + std::string(Name) + "=";
    std::string Value;
    int Kept = 1;
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Argument = Argv[I];
        if (Argument.starts_with(Prefix))
            Value = Argument.substr(Prefix.size());
        else
            Argv[Kept++] = Argv[I];
    }
    Argc = Kept;
    return Value;
}

} // namespace

int main(int Argc, char** Argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string FramePath = TakeOption(Argc, Argv, "frame");
    if (const std::string Seconds = TakeOption(Argc, Argv, "idle-seconds"); !Seconds.empty())
        IdleSeconds = std::max(std::atoi(Seconds.c_str()), 1);
    QApplication App(Argc, Argv);
    InstallSkinFontSubstitution();
    SetMciBackend(std::make_shared<TRecordingMciBackend>());
    if (!FramePath.empty()) {
        std::string Error;
        const std::unique_ptr<T> Table = TableWithEverythingShown(Error);
        if (!Error.empty()) qWarning("%s", Error.c_str());
        QImage Frame(Table->Form.size(), QImage::Format_ARGB32_Premultiplied);
        Paint(Table->Form, Frame);
        Frame.save(QString::fromStdString(FramePath));
    }
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMciBackend(nullptr);
    return 0;
}
