#include "plugin/CustomPluginShare.h"

#include "base/GbkText.h"
#include "frames/PluginFrame.h"
#include "frames/PluginFrameWriter.h"
#include "platform/ErrorReporter.h"
#include "platform/IniFile.h"
#include "platform/MarkerWindow.h"
#include "platform/ModulePath.h"
#include "platform/TickCount.h"
#include "platform/UiEvents.h"
#include "platform/WindowFlash.h"
#include "plugin/NumberedAlias.h"
#include "plugin/PluginComServer.h"
#include "plugin/PluginCommandDispatcher.h"
#include "plugin/PluginText.h"
#include "plugin/PluginUserMenu.h"
#include "plugin/RoomMessages.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// Class of the marker that tells a second copy of the table that this table is taken.
constexpr char MarkerClass[] = "T1A55E3";
constexpr std::size_t MaxChatBytes = 200;
constexpr std::size_t MaxBroadcastLength = 80;
constexpr std::size_t MaxBulletinBytes = 2049;
constexpr int QuitLifeCount = 30;
constexpr std::int64_t ResultLineCategory = 6;
constexpr std::int64_t SystemLineCategory = 7;
constexpr std::int64_t RoomMessageCategory = 8;
constexpr std::int64_t ShoutCategory = 10;

bool Consented(int Result) {
    return Result == 1 || Result == 6;
}

std::string WithTrailingSlash(std::string Folder) {
    if (!Folder.empty() && Folder.back() != '/') Folder += '/';
    return Folder;
}

std::string Quoted(const std::string& Name) {
    return "\"" + Name + "\"";
}

std::string HexText(std::int64_t Value) {
    char Text[20];
    std::snprintf(Text, sizeof Text, "%llX", static_cast<unsigned long long>(Value));
    return Text;
}

std::vector<std::string> Words(const std::string& Text) {
    std::vector<std::string> Result;
    for (std::size_t Pos = 0; Pos < Text.size();) {
        const std::size_t Start = Text.find_first_not_of(' ', Pos);
        if (Start == std::string::npos) break;
        const std::size_t End = std::min(Text.find(' ', Start), Text.size());
        Result.push_back(Text.substr(Start, End - Start));
        Pos = End;
    }
    return Result;
}

} // namespace

TCustomPluginShare::TCustomPluginShare(QObject* Owner)
    : QObject(Owner), FOwnerForm(qobject_cast<QWidget*>(Owner)),
      FUserMenu(std::make_unique<TPluginUserMenu>()), FTickSource(GetTickCount),
      FModuleFolder(ModuleFolder()) {
    FUserMenu->OnItemClick = [this](int Item) { ReportingCall([&] { UserMenuClick(Item); }); };
    FClassID = TPluginComServer::ClassID();
    FIconName = TPluginComServer::VersionInformation().InternalName;
}

TCustomPluginShare::~TCustomPluginShare() {
    if (FHost) FHost->Release();
}

// ---- Panel links

template <typename TPanel> void TCustomPluginShare::Link(QPointer<TPanel>& Field, TPanel* Panel) {
    Field = Panel;
    if (Panel) Panel->SetShare(this);
}

void TCustomPluginShare::SetPluginUser(TCustomPluginUser* Panel) {
    Link(FPluginUser, Panel);
}
void TCustomPluginShare::SetPluginChat(TCustomPluginChat* Panel) {
    Link(FPluginChat, Panel);
}
void TCustomPluginShare::SetPluginClient(TCustomPluginClient* Panel) {
    Link(FPluginClient, Panel);
}
void TCustomPluginShare::SetPluginScore(TCustomPluginScore* Panel) {
    Link(FPluginScore, Panel);
}
void TCustomPluginShare::SetPluginAction(TCustomPluginAction* Panel) {
    Link(FPluginAction, Panel);
}
void TCustomPluginShare::SetPluginDialog(TCustomPluginDialog* Panel) {
    Link(FPluginDialog, Panel);
}
void TCustomPluginShare::SetPluginOption(TCustomPluginOption* Panel) {
    Link(FPluginOption, Panel);
}
void TCustomPluginShare::SetPluginEvents(TCustomPluginEvents* Panel) {
    Link(FPluginEvents, Panel);
}
void TCustomPluginShare::SetPluginAdvice(TCustomPluginAdvice* Panel) {
    Link(FPluginAdvice, Panel);
}
void TCustomPluginShare::SetPluginTip(TCustomPluginTip* Panel) {
    Link(FPluginTip, Panel);
}

void TCustomPluginShare::ForEachPanel(void (TPluginPanel::*Step)()) {
    const auto Run = [Step](TPluginPanel* Panel) {
        if (Panel) (Panel->*Step)();
    };
    Run(FPluginUser);
    Run(FPluginChat);
    Run(FPluginClient);
    Run(FPluginScore);
    Run(FPluginAction);
    Run(FPluginDialog);
    Run(FPluginOption);
}

// ---- Calls of the host

void TCustomPluginShare::SetInterface(IVeylOpenInterfaceReq* Host) {
    if (Host) Host->AddRef();
    if (FHost) FHost->Release();
    FHost = Host;
    if (OnSetInterface) OnSetInterface(this);
    if (FHost) OleCheck(FHost->GetHostValue(FHostValue.data()));
}

void TCustomPluginShare::StartPlugin(const std::string& Title, const std::string& NickName,
                                     std::int64_t Cookie, std::int64_t FormHandle, std::int64_t UserID,
                                     std::uint16_t Face) {
    FLastBroadcastTick = FTickSource();
    FCookie = Cookie;
    FFormHandle = FormHandle;
    FOwnUserID = UserID;
    FOwnNickName = NickName;
    FClosed = false;
    FOwnSeated = 0;
    FOwnSeat = 0;

    if (FHost) {
        std::array<char, 260> Folder{};
        OleCheck(FHost->GetHostFolder(FCookie, Folder.data()));
        Folder.back() = '\0';
        FHostFolder = WithTrailingSlash(GbkToUtf8(Folder.data()));
    }
    const std::string ClassIdText = GUIDToString(FClassID);
    FFaceBigFolder = FHostFolder + "Face/Big/";
    FPluginFolder = WithTrailingSlash(FModuleFolder);
    FSoundFolder = FPluginFolder + "Sound/" + ClassIdText + "/";
    FImageFolder = FPluginFolder + "Image/" + ClassIdText + "/";
    if (FHost) OleCheck(FHost->GetFaceImages(FCookie, &FFaceImages));

    FOptionFile = std::make_unique<TIniFile>(FPluginFolder + ClassIdText + ".ini");
    LoadOptions();
    LoadIcon();
    FLevels.Load(*FOptionFile);

    ForEachPanel(&TPluginPanel::Initialize);
    if (OnInitialize) OnInitialize(this);
    GuardAgainstSecondCopy();
}

void TCustomPluginShare::LoadIcon() {
    if (!FOwnerForm) return;
    const QString File = QString::fromStdString(FImageFolder + FIconName + ".bmp");
    QImage Picture;
    if (!QFileInfo(File).isFile() || !Picture.load(File) || Picture.isNull()) return;
    const QColor Transparent = Picture.pixelColor(0, Picture.height() - 1);
    QPixmap Icon = QPixmap::fromImage(Picture.scaled(32, 32));
    Icon.setMask(Icon.createMaskFromColor(Transparent));
    FOwnerForm->setWindowIcon(QIcon(Icon));
}

void TCustomPluginShare::GuardAgainstSecondCopy() {
    FMarkerText = GUIDToString(FClassID) + "-" + HexText(FCookie);
    FMarkerWindow = TMarkerWindow::Create(MarkerClass, FMarkerText);
    if (FMarkerWindow) {
        FSetupAcknowledged = false;
        SendEnterTable();
        return;
    }
    FBlocked = true;
    if (FPluginDialog) {
        PlaySound("Public_Error.wav");
        const QPointer<TCustomPluginShare> Self(this);
        AskDialog(TCustomPluginDialog::OneButton, "作弊嫌疑", "同一桌不可启动两个号,您不能坐在这里！", "退出",
                  "取消", 10);
        if (!Self) return;
    }
    ClosePlugin();
}

void TCustomPluginShare::ClosePlugin() {
    if (FClosed) return;
    FFaceImages = nullptr;
    PlaySound("Public_Exit.wav");
    FClosed = true;
    SendLeave();
    SaveOptions();
    ForEachPanel(&TPluginPanel::Finalize);
    if (OnFinialize) OnFinialize(this);
    if (FHost) OleCheck(FHost->CloseTable(FCookie));
}

void TCustomPluginShare::DoCommand(TBytes Packet) {
    if (Packet.empty()) return;
    if (OnPrepCommand) OnPrepCommand(this, Packet);
    // Before the table has started there is no window to hand the command to.
    if (FFormHandle == 0 || !FOwnerForm) return;
    FCommand = Packet;
    TMessageEvent Event(TWindowMessage::Command);
    QCoreApplication::sendEvent(FOwnerForm, &Event);
    FCommand = {};
}

void TCustomPluginShare::DispatchCommand() {
    // A copy: a handler's modal loop may hand over further commands.
    const TBytes Packet = FCommand;
    TPluginCommandDispatcher(*this).Dispatch(Packet);
}

void TCustomPluginShare::UpdateUserInfo(std::int64_t UserID, const std::string& NickName,
                                        std::uint16_t Face) {
    if (STRU_PLUGIN_USERINFO* User = FUsers.Find(UserID)) {
        User->Face = Face;
        WriteGbkField(NickName, User->NickName, sizeof User->NickName);
    }
}

bool TCustomPluginShare::CloseQuery() {
    if (!FPluginDialog || !FPluginClient) {
        ClosePlugin();
        return false;
    }
    if (FCloseQuerying || FPluginDialog->Busy()) return false;
    std::string Text = "您确定真的要退出游戏吗？";
    if (!NeedsQuitConfirmation(Text)) {
        ClosePlugin();
        return false;
    }
    const QPointer<TCustomPluginShare> Self(this);
    FCloseQuerying = true;
    int Result = 0;
    try {
        Result = AskDialog(TCustomPluginDialog::TwoButtons, "警告", Text, "退出", "不退出", QuitLifeCount);
    } catch (...) {
        if (Self) FCloseQuerying = false;
        throw;
    }
    if (!Self) return false;
    FCloseQuerying = false;
    if (Consented(Result)) ClosePlugin();
    return false;
}

bool TCustomPluginShare::NeedsQuitConfirmation(std::string& Text) const {
    const TPluginTableSetup& Setup = FPluginClient->TableSetup();
    const bool Free = FOwnSeated == 0 || FPluginClient->CanLeaveFreely() ||
                      (Setup.MatchMode == 0 && Setup.LeaveRule1 == 0 && Setup.LeaveRule2 == 0);
    if (Free) return false;
    const std::string Deduction = "\r\n将会扣除您的" + ScoreName() + "或" + BeanName() + "! ";
    if (Setup.MatchMode != 0) {
        Text = "正在比赛中，您确定要退出比赛吗？";
        return true;
    }
    if (FGameRunning && Setup.FreeLeave == 0) {
        Text = "正在游戏中,如果您现在退出," + Deduction;
        return true;
    }
    if (FPluginClient->HasPlayedEnough(FOwnUserID)) return !FPluginClient->GetLeaveWarning(Text);
    Text = "您已经玩" + std::to_string(FPluginClient->GamesPlayed(FOwnUserID)) + "局,未玩满" +
           std::to_string(FPluginClient->MinGames()) + "局,退出" + Deduction;
    return true;
}

int TCustomPluginShare::AskDialog(std::uint8_t Mode, const std::string& Title, const std::string& Message,
                                  const std::string& Button1, const std::string& Button2, int LifeCount) {
    TCustomPluginDialog* Dialog = FPluginDialog;
    Dialog->SetMode(Mode);
    Dialog->setWindowTitle(QString::fromStdString(Title));
    Dialog->SetMessage(Message);
    Dialog->SetButton1Caption(Button1);
    Dialog->SetButton2Caption(Button2);
    Dialog->SetLifeCount(LifeCount);
    return Dialog->ShowModal();
}

void TCustomPluginShare::ShowPrompt(const std::string& Text) {
    if (!FPluginDialog || FPluginDialog->Busy()) return;
    try {
        AskDialog(TCustomPluginDialog::OneButton, "提示", Text, "确定", "取消", 3);
    } catch (...) {
        // A prompt that cannot be shown is not worth more than the prompt itself.
    }
}

// ---- Handlers of the commands

void TCustomPluginShare::DoServerNotice0(std::int32_t Value, std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnServerNotice0(Value, UserID);
}

void TCustomPluginShare::DoServerNotice1(std::int32_t Value, std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnServerNotice1(Value, UserID);
}

void TCustomPluginShare::DoServerData(std::int32_t Value, TBytes Data, std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnServerData(Value, Data, UserID);
}

void TCustomPluginShare::DoGameData(TBytes Data, std::int64_t Sender) {
    if (!FBlocked && FPluginClient) FPluginClient->OnGameData(Data, Sender);
}

void TCustomPluginShare::DoGameScene(TBytes Data) {
    if (FPluginClient) FPluginClient->OnGameScene(Data);
}

void TCustomPluginShare::DoUserReady(std::uint8_t Seat) {
    PlaySound("Ready.wav");
    if (FPluginClient) FPluginClient->OnUserReady(Seat);
}

void TCustomPluginShare::DoUserFlag(std::uint8_t Value) {
    if (FPluginClient) FPluginClient->OnOwnFlag(Value);
}

void TCustomPluginShare::DoGameStart() {
    if (!FGameRunning) {
        ShowChatText("****游戏开始****", RoomMessageCategory);
        PlaySound("Start.wav");
    }
    FGameRunning = true;
    if (FPluginClient) FPluginClient->OnGameStart();
    if (FPluginScore) FPluginScore->hide();
}

void TCustomPluginShare::DoGameEnd() {
    if (FGameRunning) ShowChatText("****游戏结束****", RoomMessageCategory);
    PlaySound("GameOver.wav");
    FGameRunning = false;
    if (FPluginClient) FPluginClient->OnGameEnd();
}

void TCustomPluginShare::DoSystemText(const std::string& Text) {
    // Texts for the events panel start with "@$".
    if (Text.starts_with("@$")) {
        ShowEventText(Text);
        return;
    }
    if (FPluginClient) FPluginClient->OnSystemText(Text);
    if (FPluginChat) FPluginChat->AddLine(Text, SystemLineCategory);
}

void TCustomPluginShare::DoColorText(const std::string& Text) {
    const auto Colored = TRoomMessages::ColorText(Text);
    if (!Colored) return;
    if (FPluginClient) FPluginClient->OnSystemText(Colored->second);
    if (FPluginChat) FPluginChat->AddLine(Colored->second, Colored->first);
}

void TCustomPluginShare::DoBulletinText(TBytes Packet) {
    // [25][16-bit length][text]; the length is lowered to 2049 and the text cut to the packet.
    if (Packet.size() < 3) return;
    const auto Length = std::min<std::size_t>(Packet[1] | Packet[2] << 8, MaxBulletinBytes);
    const std::string_view Text(reinterpret_cast<const char*>(Packet.data()) + 3, Packet.size() - 3);
    if (FPluginClient) FPluginClient->OnBulletinText(GbkPrefix(Text, Length));
}

void TCustomPluginShare::DoShowTable(TBytes Packet) {
    if (Packet.size() >= 2 && FPluginClient) FPluginClient->OnShowTable(Packet[1]);
}

void TCustomPluginShare::DoRushTips(TBytes Packet) {
    if (FPluginClient) FPluginClient->OnRushTips(Packet);
}

void TCustomPluginShare::DoUserState(std::uint8_t State, std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnUserState(State, UserID);
    if (FPluginUser) FPluginUser->OnUserState(State, UserID);
}

void TCustomPluginShare::DoPropNotice(TBytes Payload) {
    if (Payload.empty() || !FPluginClient) return;
    if (Payload[0] == 0) FPluginClient->OnPropNotice0(Payload.subspan(1));
    if (Payload[0] == 1) FPluginClient->OnPropNotice1(Payload.subspan(1));
}

void TCustomPluginShare::DoBankResult(TBytes Payload) {
    // [kind][direction][8 bytes][result code]
    if (Payload.size() < 11) return;
    const std::string Text = TRoomMessages::BankResultText(Payload[0], Payload[1], Payload[10]);
    if (FPluginClient) FPluginClient->OnBankResult(Payload, Text);
}

void TCustomPluginShare::DoUserValue(std::int32_t Value, std::int64_t UserID) {
    if (STRU_PLUGIN_USERINFO* User = FUsers.Find(UserID)) User->ExtraValue = Value;
    if (FPluginClient) FPluginClient->OnUserValue(Value, UserID);
    if (FPluginUser) FPluginUser->OnUserValue(Value, UserID);
}

void TCustomPluginShare::DoUserSitDown(const std::string& NickName, std::uint16_t Face, std::uint8_t Seat,
                                       std::int64_t UserID) {
    PlaySound("Public_BeOn.wav");
    if (FPluginClient) FPluginClient->OnUserSitDown(NickName, Face, Seat, UserID);
}

void TCustomPluginShare::DoUserStandUp(std::uint8_t Seat, std::int64_t UserID) {
    PlaySound("Public_BeOff.wav");
    if (FPluginClient) FPluginClient->OnUserStandUp(Seat, UserID);
}

void TCustomPluginShare::DoUserChat(const std::string& Text, std::int64_t Sender) {
    ShowChatText(Text, Sender);
}

void TCustomPluginShare::DoShout(const std::string& Text) {
    if (FPluginClient) FPluginClient->OnChatText(Text, ShoutCategory);
    if (FPluginChat) FPluginChat->AddLine(Text, ShoutCategory);
}

void TCustomPluginShare::ShowEventText(const std::string& Text) {
    if (FPluginEvents) FPluginEvents->ShowPanel();
}

// ---- User table

const STRU_PLUGIN_USERINFO* TCustomPluginShare::FindUser(std::int64_t UserID) const {
    return FUsers.Find(UserID);
}

const STRU_PLUGIN_USERINFO* TCustomPluginShare::FindLeftUser(std::int64_t UserID) const {
    return FUsers.FindLeft(UserID);
}

STRU_PLUGIN_USERINFO TCustomPluginShare::CopyUser(std::int64_t UserID) const {
    const STRU_PLUGIN_USERINFO* User = FindUser(UserID);
    return User ? *User : STRU_PLUGIN_USERINFO{};
}

TPluginPlayerEntry TCustomPluginShare::FindPlayer(std::int64_t UserID) const {
    TPluginPlayerEntry Entry = FPluginClient ? FPluginClient->FindPlayerEntry(UserID) : TPluginPlayerEntry{};
    if (Entry.UserID == UserID) return Entry;
    if (const STRU_PLUGIN_USERINFO* Left = FindLeftUser(UserID)) {
        Entry.UserID = Left->UserID;
        std::copy(std::begin(Left->NickName), std::end(Left->NickName), Entry.NickName);
        Entry.Seat = Left->Seat;
    }
    return Entry;
}

std::string TCustomPluginShare::UserDisplayName(std::int64_t UserID) const {
    const STRU_PLUGIN_USERINFO* User = FindUser(UserID);
    if (!User) return "";
    if (IsUserInfoHidden() && UserID != FOwnUserID) return TRoomMessages::SeatLabel(User->Seat);
    return ShownNickName(User->NickName);
}

void TCustomPluginShare::TakeUser(const STRU_PLUGIN_USERINFO& User) {
    if (User.Seated != 0)
        if (const STRU_PLUGIN_USERINFO* Holder = FUsers.SeatHolder(User.Seat)) DoUserLeave(Holder->UserID);
    FUsers.Add(User);
    if (User.Seated != 0)
        DoUserSitDown(ReadGbkField(User.NickName, sizeof User.NickName), User.Face, User.Seat, User.UserID);
    if (User.UserID == FOwnUserID) {
        FOwnSeat = User.Seat;
        FOwnSeated = User.Seated;
    }
}

void TCustomPluginShare::DoUserList(std::span<const STRU_PLUGIN_USERINFO> Users) {
    for (const STRU_PLUGIN_USERINFO& User : Users)
        if (!FindUser(User.UserID)) TakeUser(User);
    if (FPluginClient) FPluginClient->OnUserList(Users);
    if (FPluginUser) FPluginUser->OnUserList(Users);
    if (FOwnSeated == 0) RequestSeat(FOwnSeat, 1);
}

void TCustomPluginShare::DoUserEnter(const STRU_PLUGIN_USERINFO& User) {
    if (FindUser(User.UserID)) DoUserLeave(User.UserID);
    TakeUser(User);
    ShowSystemMessage(false, Quoted(UserDisplayName(User.UserID)) + "进入房间");
    if (FPluginClient) FPluginClient->OnUserEnter(User);
    if (FPluginUser) FPluginUser->OnUserEnter(User);
    if (User.UserID == FOwnUserID) return;
    if (const STRU_PLUGIN_USERINFO* Watched = FUsers.WatchedAt(User.Seat, User.UserID))
        ShowSystemMessage(false, Quoted(UserDisplayName(User.UserID)) + "正在旁观" +
                                     Quoted(UserDisplayName(Watched->UserID)));
}

void TCustomPluginShare::DoUserLeave(std::int64_t UserID) {
    if (FPluginClient) FPluginClient->OnUserLeave(UserID);
    if (FPluginUser) FPluginUser->OnUserLeave(UserID);
    if (const STRU_PLUGIN_USERINFO* Found = FUsers.FindLast(UserID)) {
        const STRU_PLUGIN_USERINFO User = *Found;
        if (User.Seated != 0) DoUserStandUp(User.Seat, UserID);
        const std::string Name =
            IsUserInfoHidden() ? TRoomMessages::SeatLabel(User.Seat) : ShownNickName(User.NickName);
        ShowSystemMessage(false, Quoted(Name) + "离开房间");
        FUsers.MoveToLeft(UserID);
    }
    if (UserID == FOwnUserID) ClosePlugin();
}

void TCustomPluginShare::DoUserSeat(std::uint8_t Seat, std::uint8_t Seated, std::uint8_t Changed,
                                    std::int64_t UserID) {
    if (Changed == 0) return;
    if (UserID == FOwnUserID) {
        FOwnSeat = Seat;
        FOwnSeated = Seated;
    }
    if (STRU_PLUGIN_USERINFO* Record = FUsers.Find(UserID)) {
        Record->Seat = Seat;
        Record->Seated = Seated;
        const STRU_PLUGIN_USERINFO User = *Record;
        if (Seated != 0)
            DoUserSitDown(ReadGbkField(User.NickName, sizeof User.NickName), User.Face, Seat, UserID);
        else
            DoUserStandUp(Seat, UserID);
    }
    if (FPluginClient) FPluginClient->OnUserSeat(Seat, Seated, Changed, UserID);
    if (FPluginUser) FPluginUser->OnUserSeat(Seat, Seated, Changed, UserID);
}

void TCustomPluginShare::DoGameResult(std::uint8_t Kind, std::span<const TPluginResultEntry> Entries) {
    if (!FPluginClient || Entries.empty() || Kind == 0) return;
    std::string ScoreLines, BeanLines;
    if (Kind != 2) {
        const TPluginTableSetup& Setup = FPluginClient->TableSetup();
        if (Setup.ScoreLines > 0) ScoreLines = "本局" + ScoreName() + ":";
        if (Setup.BeanLines > 0) BeanLines = "本局" + BeanName() + ":";
        if (ScoreLines.empty() && BeanLines.empty()) return;
    }
    const bool CountsGames = Kind == 1 && Entries.size() > 1;
    for (const TPluginResultEntry& Entry : Entries) {
        const TPluginPlayerEntry Player = FindPlayer(Entry.UserID);
        if (Player.UserID != Entry.UserID) continue;
        if (STRU_PLUGIN_USERINFO* User = FUsers.Find(Entry.UserID)) {
            User->Score = Entry.Score;
            User->Beans = Entry.Beans;
            if (CountsGames) {
                const __int128 Change = static_cast<__int128>(Entry.ScoreChange) + Entry.BeanChange;
                ++(Change < 0 ? User->Losses : Change == 0 ? User->Draws : User->Wins);
            }
        }
        if (Kind != 1 || Entry.UserID == 0) continue;
        const std::string Name = IsUserInfoHidden() && Entry.UserID != FOwnUserID
                                     ? TRoomMessages::SeatLabel(Player.Seat)
                                     : ShownNickName(Player.NickName);
        if (!ScoreLines.empty()) ScoreLines += "\r" + TRoomMessages::ResultLine(Name, Entry.ScoreChange);
        if (!BeanLines.empty()) BeanLines += "\r" + TRoomMessages::ResultLine(Name, Entry.BeanChange);
    }
    if (FPluginClient->ShowResultInChat()) {
        if (!ScoreLines.empty()) ShowChatText(ScoreLines, ResultLineCategory);
        if (!BeanLines.empty()) ShowChatText(BeanLines, ResultLineCategory);
    }
    if (FPluginClient) FPluginClient->OnGameResult(Kind, Entries);
    if (FPluginUser) FPluginUser->OnGameResult(Kind, Entries);
    if (FPluginScore) FPluginScore->OnGameResult(Kind, Entries);
    if (OnUserInfoUpdated) OnUserInfoUpdated(this);
}

// ---- Chat

std::optional<std::string> TCustomPluginShare::FilterText(const std::string& Text) {
    const std::string Gbk = Utf8ToGbk(Text);
    std::vector<char> Buffer(Gbk.size() + 10, '\0');
    char* Filtered = Buffer.data();
    auto Length = static_cast<std::int32_t>(Buffer.size());
    OleCheck(
        FHost->FilterText(FCookie, Gbk.c_str(), static_cast<std::int32_t>(Gbk.size()), &Filtered, &Length));
    if (Length < 1 || !Filtered) return std::nullopt;
    // The host's answer in our own buffer never runs past it.
    auto Size = static_cast<std::size_t>(Length);
    if (Filtered == Buffer.data()) Size = std::min(Size, Buffer.size());
    return GbkToUtf8(std::string_view(Filtered, Size));
}

void TCustomPluginShare::ShowChatText(const std::string& Text, std::int64_t Sender) {
    if (!FHost) return;
    std::optional<std::string> Line = FilterText(Text);
    if (!Line) return;
    // Everything from the first "&" on names the sound of a chat action.
    if (const std::size_t Action = Line->find('&'); Action != std::string::npos) {
        const std::string Sound =
            FOptionFile ? FOptionFile->ReadString("ActionSound", Line->substr(Action), "") : "";
        Line->resize(Action);
        if (!Sound.empty()) PlaySound(Sound);
    }
    if (Sender > LastLineCategory && Sender != FOwnUserID) PlaySound("Public_Information.wav");
    if (FPluginClient) FPluginClient->OnChatText(*Line, Sender);
    if (FPluginChat) FPluginChat->AddLine(*Line, Sender);
}

void TCustomPluginShare::ShowSystemLine(const std::string& Text) {
    ShowChatText(Text, SystemLineCategory);
}

bool TCustomPluginShare::RenderChatAction(std::string& Text) const {
    if (Text.find('&') == std::string::npos || !FOptionFile) return false;
    const std::vector<std::string> Typed = Words(Text);
    if (Typed.empty()) return false;
    const std::string Template = FOptionFile->ReadString("Action", Typed[0], "");
    if (Template.empty()) return false;
    const std::string Target =
        Typed.size() > 1 ? UserDisplayName(TRoomMessages::ActionTargetID(Typed[1])) : std::string("大家");
    if (Target.find('<') == std::string::npos)
        Text = TRoomMessages::ActionLine(Template, FOwnNickName, Target);
    return true;
}

void TCustomPluginShare::SendChat(const std::string& Text) {
    if (FBlocked) return;
    std::string Line = Text;
    // The typed text of an action rides along, so receivers find its sound.
    const std::string Suffix = RenderChatAction(Line) ? Text : "";
    if (Line.empty()) return;
    Line = CutToGbkBytes(Line, MaxChatBytes) + Suffix;
    if (!FHost) return;
    SendFrame(0, TPluginFrameWriter::TableText(FOwnUserID, TPluginFrame::Chat, Line));
    if (OnChatText) OnChatText(this, FOwnUserID, Line);
    ShowChatText(Line, FOwnUserID);
}

int TCustomPluginShare::SendBroadcast(const std::string& Text) {
    try {
        if (FBlocked) return 1;
        std::string Line = Text;
        RenderChatAction(Line);
        if (Line.find('\x07') != std::string::npos) Line.erase(0, 1);
        if (Line.empty()) return 1;
        Line = CutToGbkBytes(Line, MaxChatBytes);
        if (Line.find("http:") != std::string::npos || Line.find("www.") != std::string::npos) {
            ShowSystemLine("无效广播信息,请重新输入!");
            return 1;
        }
        if (Line == FLastBroadcastText) {
            ShowSystemLine("不可重复相同广播信息,请重新输入!");
            return 1;
        }
        if (!FHost) return 1;
        if (Utf16Length(Line) > MaxBroadcastLength) {
            ShowSystemLine("广播信息不能超过80个字符！");
            return 1;
        }
        const std::uint32_t Now = FTickSource();
        const std::int64_t Elapsed = static_cast<std::uint32_t>(Now - FLastBroadcastTick);
        if ((5000 - Elapsed) / 1000 > 0) {
            ShowSystemLine("不能频繁发送广播信息!");
            return 1;
        }
        FLastBroadcastTick = Now;
        FLastBroadcastText = Line;
        SendFrame(0, TPluginFrameWriter::TableText(FOwnUserID, TPluginFrame::Shout,
                                                   "[" + FOwnNickName + "]:" + Line));
        return 0;
    } catch (...) {
        return 1;
    }
}

// ---- Sending

void TCustomPluginShare::SendFrame(std::int64_t Target, TBytes Frame) {
    if (!FHost) return;
    OleCheck(FHost->SendData(FCookie, Target, static_cast<std::int32_t>(Frame.size()), Frame.data()));
}

void TCustomPluginShare::SendTableFrame(std::uint8_t Sub, TBytes Payload, std::int64_t Target) {
    SendFrame(Target, TPluginFrameWriter::TableFrame(FOwnUserID, Sub, Payload));
}

void TCustomPluginShare::RequestSeat(std::uint8_t Seat, std::uint8_t Seated) {
    if (FBlocked) return;
    if (Seated == FOwnSeated && Seat == FOwnSeat) return;
    if (Seated == 0 && FPluginDialog) {
        if (FPluginDialog->Busy()) return;
        const QPointer<TCustomPluginShare> Self(this);
        const int Result = AskDialog(TCustomPluginDialog::TwoButtons, "确认", "您确定真的要离开位置吗？",
                                     "退出", "不退出", QuitLifeCount);
        if (!Self || !Consented(Result)) return;
    }
    SendFrame(0, TPluginFrameWriter::SeatRequest(Seat, Seated));
}

void TCustomPluginShare::SendReady() {
    if (FBlocked) return;
    if (FPluginScore) FPluginScore->hide();
    SendTableFrame(TPluginFrame::Ready, {}, 0);
}

void TCustomPluginShare::SendGameData(TBytes Data, std::int64_t Target) {
    if (!FBlocked) SendTableFrame(TPluginFrame::GameDataOut, Data, Target);
}

void TCustomPluginShare::SendServerData(TBytes Data) {
    if (FOwnSeated == 0 || Data.size() >= TPluginFrame::ServerDataArea) return;
    SendFrame(0, TPluginFrameWriter::ServerDataRequest(FOwnUserID, FOwnSeat, Data));
}

void TCustomPluginShare::SendTableByte(std::uint8_t Value) {
    SendTableFrame(TPluginFrame::TableByte, std::span(&Value, 1), FOwnUserID);
}

void TCustomPluginShare::SendTableBlock(std::span<const std::uint8_t, 61> Data) {
    SendTableFrame(TPluginFrame::TableBlock, Data, FOwnUserID);
}

void TCustomPluginShare::SendKickRequest(std::int64_t UserID) {
    SendFrame(FOwnUserID, TPluginFrameWriter::UserRequest(FOwnUserID, TPluginFrame::KickRequest, UserID));
}

void TCustomPluginShare::SendVipRequest() {
    SendTableFrame(TPluginFrame::VipRequest, {}, FOwnUserID);
}

void TCustomPluginShare::SendSpaceRequest(std::int64_t UserID) {
    SendFrame(FOwnUserID, TPluginFrameWriter::UserRequest(FOwnUserID, TPluginFrame::SpaceRequest, UserID));
}

void TCustomPluginShare::SendUserFlag(std::uint8_t Value, std::int64_t UserID) {
    if (!FBlocked) SendFrame(0, TPluginFrameWriter::UserFlag(FOwnUserID, UserID, Value));
}

void TCustomPluginShare::SendEnterTable() {
    if (!FBlocked) SendTableFrame(TPluginFrame::EnterTable, {}, 0);
}

void TCustomPluginShare::SendSetupAck() {
    SendFrame(0, TPluginFrameWriter::SetupAck(FOwnUserID));
}

void TCustomPluginShare::SendLeave() {
    if (FOwnSeated != 0 && (FPluginClient || FGameRunning)) SendTableFrame(TPluginFrame::LeaveTable, {}, 0);
    SendFrame(0, TPluginFrameWriter::LeaveRoom(FOwnUserID));
}

// ---- Panels and room services

void TCustomPluginShare::ShowSystemMessage(bool Flash, const std::string& Text) {
    if (Flash && FOwnerForm && !HasFocusInside(FOwnerForm)) FlashWindow(FOwnerForm);
    if (!Text.empty() && FPluginChat) FPluginChat->AddLine(Text, RoomMessageCategory);
}

void TCustomPluginShare::ShowActionPanel() {
    if (FPluginAction) FPluginAction->ShowPanel();
}

void TCustomPluginShare::ShowOptionPanel() {
    if (FPluginOption) FPluginOption->ShowPanel();
}

void TCustomPluginShare::OptionAccepted() {
    if (FPluginClient) FPluginClient->OnOptionAccepted();
}

void TCustomPluginShare::ShowAdvicePanel() {
    if (FPluginAdvice) FPluginAdvice->ShowPanel();
}

void TCustomPluginShare::SetChatInput(const std::string& Text, bool Append) {
    if (FPluginChat) FPluginChat->SetInput(Text, Append);
}

void TCustomPluginShare::PlaySound(const std::string& Name) {
    if (!FHaveSound || FSoundFolder.empty()) return;
    std::string Relative = Name;
    std::replace(Relative.begin(), Relative.end(), '\\', '/');
    std::filesystem::path File = FSoundFolder + Relative;
    std::error_code Error;
    if (!std::filesystem::exists(File, Error)) File.replace_extension(".mp3");
    PlayNumberedAlias(File.string());
}

void TCustomPluginShare::LoadOptions() {
    if (FOptionFile) {
        FHaveSound = FOptionFile->ReadBool("Option", "HaveSound", true);
        FNeedShout = FOptionFile->ReadBool("Option", "NeedShout", true);
    }
    ForEachPanel(&TPluginPanel::LoadOptions);
}

void TCustomPluginShare::SaveOptions() {
    ForEachPanel(&TPluginPanel::SaveOptions);
}

bool TCustomPluginShare::IsUserInfoHidden() const {
    return !FPluginUser || FPluginUser->HideUserInfo() != 0;
}

void TCustomPluginShare::SetUserInfoHidden(std::uint8_t Value) {
    if (FPluginUser) FPluginUser->SetHideUserInfo(Value);
}

void TCustomPluginShare::SetChatDisabled(std::uint8_t Value) {
    if (FPluginChat) FPluginChat->SetChatDisabled(Value);
    FUserMenu->Item(TPluginUserMenu::NickNameItem)->setVisible(Value == 0);
}

std::string TCustomPluginShare::BeanName() const {
    return FPluginClient ? FPluginClient->BeanName() : "游戏豆";
}
std::string TCustomPluginShare::CoinName() const {
    return FPluginClient ? FPluginClient->CoinName() : "吧币";
}
std::string TCustomPluginShare::ScoreName() const {
    return FPluginClient ? FPluginClient->ScoreName() : "积分";
}

// ---- User pop-up menu

std::size_t TCustomPluginShare::BlockSlot(std::int64_t UserID) {
    return static_cast<std::size_t>((UserID % 200 + 200) % 200);
}

void TCustomPluginShare::ShowUserMenu(std::int64_t UserID) {
    if (!FPluginClient || !FMenuEnabled) return;
    const STRU_PLUGIN_USERINFO* User = FindUser(UserID);
    const bool Own = UserID == FOwnUserID;
    if (!User || (IsUserInfoHidden() && !Own)) return;
    FMenuUserID = UserID;
    FUserMenu->Prepare(*User, {Own, FBlockTable[BlockSlot(UserID)] == UserID, FGameRunning,
                               FPluginClient->CanKickPlayers(), BeanName(), CoinName(), ScoreName(),
                               LevelName(User->Beans, User->Score)});
    FUserMenu->popup(QCursor::pos());
}

void TCustomPluginShare::UserMenuClick(int Item) {
    switch (Item) {
    case TPluginUserMenu::KickItem:
        SendKickRequest(FMenuUserID);
        break;
    case TPluginUserMenu::VipItem:
        SendVipRequest();
        break;
    case TPluginUserMenu::SpaceItem:
        SendSpaceRequest(FMenuUserID);
        break;
    case TPluginUserMenu::BlockItem:
        ToggleBlock();
        break;
    default:
        break;
    }
}

void TCustomPluginShare::ToggleBlock() {
    const bool Blocking = FUserMenu->ToggleBlockMark();
    FBlockTable[BlockSlot(FMenuUserID)] = Blocking ? FMenuUserID : 0;
    const std::string Name = Quoted(UserDisplayName(FMenuUserID));
    ShowSystemMessage(false,
                      Blocking ? "您已屏蔽玩家" + Name + "的信息" : "您已恢复显示玩家" + Name + "的信息");
}
