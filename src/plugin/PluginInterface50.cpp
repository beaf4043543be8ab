/*
 * Acts as the host's entry object: the constructor builds the named form and finds its share hub.
 * Each interface method runs its work inside SafeCall, mostly through WithShare, which does
 * nothing when no hub was found. FromHost turns host texts from GBK into UTF-8. Required raises
 * EOleSysError with E_POINTER when a pointer that a method needs is null.
 */
#include "plugin/PluginInterface50.h"

#include "base/GbkText.h"
#include "platform/ClassRegistry.h"
#include "plugin/CustomPluginChat.h"
#include "plugin/CustomPluginClient.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/PluginText.h"

#include <QWidget>

#include <cstring>

namespace {

std::string FromHost(const char* Text) {
    return Text ? GbkToUtf8(Text) : "";
}

template <typename T> const T& Required(const T* Pointer) {
    if (!Pointer) throw EOleSysError("无效的指针参数", E_POINTER);
    return *Pointer;
}

} // namespace

TPluginInterface50::TPluginInterface50(const std::string& FormClassName)
    : TComObject(IID_IPluginInterface50) {
    const TWidgetClass FormClass = FindWidgetClass(FormClassName);
    // An unknown class name leaves both the form and the hub null, so every method that goes
    // through WithShare does nothing.
    if (!FormClass) return;
    FForm.reset(FormClass());
    // The last share hub among the form's components is the one the table talks to.
    for (QObject* Child : FForm->children())
        if (auto* Found = qobject_cast<TCustomPluginShare*>(Child)) FShare = Found;
}

TPluginInterface50::~TPluginInterface50() = default;

TCustomPluginShare* TPluginInterface50::Share() const {
    return FShare;
}

HRESULT TPluginInterface50::WithShare(const std::function<void(TCustomPluginShare& Share)>& Body) {
    return SafeCall([&] {
        if (FShare) Body(*FShare);
    });
}

HRESULT TPluginInterface50::GetPluginVersion(std::int32_t* Result) {
    return SafeCall([&] {
        if (!Result) throw EOleSysError("无效的指针参数", E_POINTER);
        *Result = FShare ? FShare->InterfaceVersion() : -1;
    });
}

HRESULT TPluginInterface50::SetInterface(IVeylOpenInterfaceReq* Host) {
    return WithShare([&](TCustomPluginShare& Share) { Share.SetInterface(Host); });
}

HRESULT TPluginInterface50::StartPlugin(std::int64_t Cookie, const char* Title, const std::int64_t* UserID,
                                        const char* NickName, std::uint32_t Face, std::uint32_t,
                                        std::uint32_t, std::uint32_t) {
    return WithShare([&](TCustomPluginShare& Share) {
        const std::string TitleText = FromHost(Title);
        const std::string NickText = FromHost(NickName);
        // The id is read before the form is touched, so a null UserID raises before the title
        // changes.
        const std::int64_t OwnUserID = Required(UserID);
        // The title joins the title and the nickname, as "Table 3[Bob]".
        FForm->setWindowTitle(QString::fromStdString(TitleText + "[" + NickText + "]"));
        const auto FormHandle = static_cast<std::int64_t>(FForm->winId());
        // FForm exists here because a hub was found among its children; the face is cut to 16
        // bits.
        Share.StartPlugin(TitleText, NickText, Cookie, FormHandle, OwnUserID,
                          static_cast<std::uint16_t>(Face));
        FForm->show();
    });
}

HRESULT TPluginInterface50::ClosePlugin(std::uint32_t) {
    return WithShare([](TCustomPluginShare& Share) { Share.ClosePlugin(); });
}

HRESULT TPluginInterface50::ActivateWindow(std::int32_t Command) {
    return SafeCall([&] {
        // Only command 2 brings the form forward; any other command is accepted and ignored.
        if (Command != 2 || !FForm) return;
        FForm->show();
        if (FForm->isMinimized()) FForm->showNormal();
        FForm->raise();
        FForm->activateWindow();
    });
}

HRESULT TPluginInterface50::UpdateUserInfo(const std::int64_t* UserID, const char* NickName,
                                           std::uint32_t Face, std::uint32_t, std::uint32_t) {
    return WithShare([&](TCustomPluginShare& Share) {
        Share.UpdateUserInfo(Required(UserID), FromHost(NickName), static_cast<std::uint16_t>(Face));
    });
}

HRESULT TPluginInterface50::ShowSystemText(std::int32_t Len, const char* Text) {
    return WithShare([&](TCustomPluginShare& Share) {
        // The first Len bytes of the text, never past its end nor into the middle of a character.
        const std::size_t Wanted = Len > 0 ? static_cast<std::size_t>(Len) : 0;
        // Reads at most Len + 1 bytes and stops at a NUL. Len 5 with "abcdefg" reads 6 bytes,
        // which GbkPrefix cuts to at most 5 without splitting a character.
        const std::size_t Read = Text ? strnlen(Text, Wanted + 1) : 0;
        const std::string Line = GbkPrefix(std::string_view(Text ? Text : "", Read), Wanted);
        // The same line goes to the chat panel and to the client, each only when the hub has one.
        if (TCustomPluginChat* Chat = Share.PluginChat()) Chat->AddLine(Line, 0);
        if (TCustomPluginClient* Client = Share.PluginClient()) Client->OnChatText(Line, 0);
    });
}

HRESULT TPluginInterface50::DoCommand(std::int32_t Len, const std::uint8_t* Data) {
    return WithShare([&](TCustomPluginShare& Share) {
        // A zero or negative Len returns before the pointer check, so a null Data with no length
        // is accepted.
        if (Len <= 0) return;
        if (!Data) throw EOleSysError("无效的指针参数", E_POINTER);
        Share.DoCommand(TBytes(Data, static_cast<std::size_t>(Len)));
    });
}
