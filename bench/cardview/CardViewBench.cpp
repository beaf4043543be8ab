// Painting the card controls offscreen on the generated red skin, one paint per iteration into an image
// that is kept between iterations:
//   LocalHand      a local hand of 20 cards, two raised and a drag across five cards in progress;
//   WholeHandModel the hand model of a table in play: three hands, counters, trustee and pass marks, the
//                  bottom cards on their tray and the played cards, painted as the game client paints them.
// The goal is under 1 ms per paint of the whole hand model on one core.
// "--frame=PATH" also saves one painted frame of the whole hand model, for looking at.
#include "cards/CardNotation.h"
#include "cardview/RedSkin.h"
#include "cardview/TemplateUserCard.h"
#include "game/TemplateGameClient.h"
#include "platform/SkinFontSubstitution.h"
#include "resources/TemplateImageResMgr.h"
#include "resources/TemplatePicConfigMgr.h"
#include "support/PluginThreadTimerMgr.h"
#include "support/TemplateThreadSynFrm.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Raises the cards at the indexes and leaves a drag running from the first to the second index.
void RaiseAndDrag(TTemplatePngCard& Row, std::vector<int> Raised, int DragFrom, int DragTo) {
    TGameCardAry Cards;
    for (int I : Raised)
        Cards.push_back(Row.Items()[std::size_t(I)].Card);
    Row.RaiseCards(Cards);
    const int Y = Row.height() - 10;
    SendMouse(Row, QEvent::MouseButtonPress, {DragFrom * Row.Spacing() + 5, Y});
    SendMouse(Row, QEvent::MouseMove, {DragTo * Row.Spacing() + 5, Y});
}

const char* const TwentyCards = "3 4 5 5 6 7 7 8 9 T J Q Q K A 2 2 x X 9";

// One paint of the widget and its children into the image, as the game panel paints its controls.
void Paint(QWidget& Widget, QImage& Frame) {
    Frame.fill(Qt::transparent);
    QPainter Canvas(&Frame);
    Widget.render(&Canvas, QPoint(), QRegion(), QWidget::DrawChildren);
}

void LocalHand(benchmark::State& State) {
    const TCardPictureBlock& Pictures = RedSkin().Images.CardPictureBlock;
    TTemplatePngCard Row;
    Row.SetPictures(Pictures.CardImageSelf);
    Row.SetLayout(RedSkin().Layout.GameUserCard.SelfCard);
    Row.SetSortMode(TTemplatePngCard::CSortByValue);
    Row.SetCards(Cards(TwentyCards));
    Row.show();
    RaiseAndDrag(Row, {3, 4}, 8, 12);
    QImage Frame(Row.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State)
        Paint(Row, Frame);
    State.counters["cards"] = Row.Count();
}
BENCHMARK(LocalHand)->Unit(benchmark::kMicrosecond);

// A table in play: the local player (seat 1) follows the landlord on his left, who has shown his cards;
// the right seat passed and is on trustee.
struct TTableInPlay {
    TTableInPlay() {
        Timers.SetTargetWindow(&TickWindow);
        Client.resize(1024, 734);
        TTemplateGameStateMgr& GameState = Client.GameStateMgr();
        GameState.SetGameState(TGameState::Discarding);
        GameState.SetLordSeat(0);
        GameState.SetCurrentSeat(1);
        GameState.SetTrickSeat(0);
        GameState.SetBottomCards(Cards("3 J X"));
        TTemplateUserInfoAry& Seats = Client.GameUserMgr().Users();
        for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
            Seats[Seat].UserState = 1;
            Seats[Seat].UserID = 1000 + Seat;
        }
        Seats[0].GameInfo.HandCards = Cards("3 4 4 6 8 8 9 T J Q K K A 2");
        Seats[0].GameInfo.LastPlay = Cards("5 5 5 7");
        Seats[1].GameInfo.HandCards = Cards(TwentyCards);
        Seats[2].GameInfo.HandCards = TGameCardAry(15, CardBack);
        Seats[2].GameInfo.PassCount = 1;
        Seats[2].GameInfo.TrustState = 1;
        Hand.Attach(&Client, Timers);
        Hand.Configure(RedSkin().Images.CardPictureBlock, RedSkin().Layout.GameUserCard);
        Hand.SetLocalSeat(1);
        Hand.Refresh();
        RaiseAndDrag(Hand.HandRow(1), {3, 4}, 8, 12);
    }

    TFormThreadSynForm TickWindow;
    TPluginThreadTimerMgr Timers;
    TTemplateGameClient Client;
    TTemplateUserCard Hand;
};

void WholeHandModel(benchmark::State& State) {
    TTableInPlay Table;
    QImage Frame(Table.Client.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State)
        Paint(Table.Client, Frame);
}
BENCHMARK(WholeHandModel)->Unit(benchmark::kMicrosecond);

// Takes "--frame=PATH" out of the arguments; empty without it.
std::string TakeFramePath(int& Argc, char** Argv) {
    constexpr std::string_view Option = "--frame=";
    std::string Path;
    int Kept = 1;
    for (int I = 1; I < Argc; ++I) {
        const std::string_view Argument = Argv[I];
        if (Argument.substr(0, Option.size()) == Option)
            Path = Argument.substr(Option.size());
        else
            Argv[Kept++] = Argv[I];
    }
    Argc = Kept;
    return Path;
}

} // namespace

int main(int Argc, char** Argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string FramePath = TakeFramePath(Argc, Argv);
    QApplication App(Argc, Argv);
    InstallSkinFontSubstitution();
    if (!FramePath.empty()) {
        TTableInPlay Table;
        QImage Frame(Table.Client.size(), QImage::Format_ARGB32_Premultiplied);
        Paint(Table.Client, Frame);
        Frame.save(QString::fromStdString(FramePath));
    }
    benchmark::Initialize(&Argc, Argv);
    if (benchmark::ReportUnrecognizedArguments(Argc, Argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
