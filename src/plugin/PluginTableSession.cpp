/*
 * Runs the start and the close of a table on the share hub's own fields. Start resets the
 * per-table state, derives the folders, opens the option file named after the class id, loads the
 * options, the icon and the levels, initialises the panels and ends by taking the table's marker.
 * Close undoes this once and tells the host.
 */
#include "plugin/PluginTableSession.h"

#include "base/GbkText.h"
#include "platform/Com.h"
#include "platform/IniFile.h"
#include "platform/MarkerWindow.h"
#include "platform/SettingsFolder.h"
#include "plugin/CustomPluginShare.h"

#include <QBitmap>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <cstdio>

namespace {

// Class of the marker that tells a second copy of the table that this table is taken.
constexpr char MarkerClass[] = "T1A55E3";

// Only an empty folder stays without the slash, so "C:/Game" becomes "C:/Game/" while "" stays "".
std::string WithTrailingSlash(std::string Folder) {
    if (!Folder.empty() && Folder.back() != '/') Folder += '/';
    return Folder;
}

// Upper-case hex of the cookie read as unsigned: 255 gives "FF", and a negative cookie gives 16
// digits, which fit the 20-byte buffer.
std::string HexText(std::int64_t Value) {
    char Text[20];
    std::snprintf(Text, sizeof Text, "%llX", static_cast<unsigned long long>(Value));
    return Text;
}

} // namespace

void TPluginTableSession::Start(const std::string& NickName, std::int64_t Cookie, std::int64_t FormHandle,
                                std::int64_t UserID) {
    TCustomPluginShare& S = FShare;
    S.FChatRules.Restart();
    S.FCookie = Cookie;
    S.FFormHandle = FormHandle;
    S.FOwnUserID = UserID;
    S.FOwnNickName = NickName;
    // Clearing FClosed lets Close run again after this start.
    S.FClosed = false;
    S.FOwnSeated = 0;
    S.FOwnSeat = 0;

    // Folders come first, because the settings folder and the icon below are built from the plugin
    // and image folders.
    ResolveFolders();
    if (S.FHost) OleCheck(S.FHost->GetFaceImages(S.FCookie, &S.FFaceImages));

    const std::string OptionFileName = GUIDToString(S.FClassID) + ".ini";
    S.FSettingsFolder = SettingsFolderFor(S.FPluginFolder, OptionFileName);
    S.FOptionFile = std::make_unique<TIniFile>(S.FSettingsFolder + OptionFileName);
    S.LoadOptions();
    LoadIcon();
    // The level table is read from the option file just opened, so it must follow that file's
    // creation.
    S.FLevels.Load(*S.FOptionFile);

    S.ForEachPanel(&TPluginPanel::Initialize);
    if (S.OnInitialize) S.OnInitialize(&S);
    // This runs last, so the enter-table frame goes out only after the options, the panels and the
    // handler are ready.
    GuardAgainstSecondCopy();
}

void TPluginTableSession::ResolveFolders() {
    TCustomPluginShare& S = FShare;
    if (S.FHost) {
        std::array<char, 260> Folder{};
        OleCheck(S.FHost->GetHostFolder(S.FCookie, Folder.data()));
        // The buffer starts zeroed and its last byte is forced to NUL, so the folder text ends
        // inside the 260 bytes even when the host fills all of them.
        Folder.back() = '\0';
        S.FHostFolder = WithTrailingSlash(GbkToUtf8(Folder.data()));
    }
    const std::string ClassIdText = GUIDToString(S.FClassID);
    S.FFaceBigFolder = S.FHostFolder + "Face/Big/";
    S.FPluginFolder = WithTrailingSlash(S.FModuleFolder);
    S.FSoundFolder = S.FPluginFolder + "Sound/" + ClassIdText + "/";
    S.FImageFolder = S.FPluginFolder + "Image/" + ClassIdText + "/";
}

void TPluginTableSession::LoadIcon() {
    QWidget* Form = FShare.FOwnerForm;
    if (!Form) return;
    const QString File = QString::fromStdString(FShare.FImageFolder + FShare.FIconName + ".bmp");
    QImage Picture;
    // A missing or unreadable picture leaves the window icon as it was.
    if (!QFileInfo(File).isFile() || !Picture.load(File) || Picture.isNull()) return;
    // The colour of the bottom-left pixel becomes transparent in the 32x32 icon.
    const QColor Transparent = Picture.pixelColor(0, Picture.height() - 1);
    QPixmap Icon = QPixmap::fromImage(Picture.scaled(32, 32));
    Icon.setMask(Icon.createMaskFromColor(Transparent));
    Form->setWindowIcon(QIcon(Icon));
}

void TPluginTableSession::GuardAgainstSecondCopy() {
    TCustomPluginShare& S = FShare;
    // The marker text joins the class id and the cookie; for example, a cookie of 255 ends it with
    // "-FF".
    S.FMarkerText = GUIDToString(S.FClassID) + "-" + HexText(S.FCookie);
    S.FMarkerWindow = TMarkerWindow::Create(MarkerClass, S.FMarkerText);
    // A marker that could be made means this copy holds the table, so the setup acknowledgement is
    // cleared and the entry is announced.
    if (S.FMarkerWindow) {
        S.FSetupAcknowledged = false;
        S.SendEnterTable();
        return;
    }
    S.FBlocked = true;
    // The hub may be destroyed while the refusal runs; the guarded pointer then turns null and
    // ClosePlugin is skipped.
    const QPointer<TCustomPluginShare> Alive(&S);
    S.FConfirmations.RefuseSecondCopy();
    if (Alive) S.ClosePlugin();
}

void TPluginTableSession::Close() {
    TCustomPluginShare& S = FShare;
    // FClosed is set before the leave frames, the options and the handlers run, so a Close reached
    // from within them returns at once; the host is told last.
    if (S.FClosed) return;
    S.FFaceImages = nullptr;
    S.PlaySound("Public_Exit.wav");
    S.FClosed = true;
    S.SendLeave();
    S.SaveOptions();
    S.ForEachPanel(&TPluginPanel::Finalize);
    if (S.OnFinialize) S.OnFinialize(&S);
    if (S.FHost) OleCheck(S.FHost->CloseTable(S.FCookie));
}
