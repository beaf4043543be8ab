#include "platform/ShellOpen.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace {

bool HasSchemePrefix(std::string_view Url, std::string_view Scheme) {
    if (Url.size() <= Scheme.size()) return false; // something must follow the scheme
    for (std::size_t I = 0; I < Scheme.size(); ++I) {
        const char C = Url[I] >= 'A' && Url[I] <= 'Z' ? static_cast<char>(Url[I] - 'A' + 'a') : Url[I];
        if (C != Scheme[I]) return false;
    }
    return true;
}

// A web address, and nothing a handler could take for an option, a second argument or a local file.
bool IsWebAddress(std::string_view Url) {
    if (!HasSchemePrefix(Url, "http://") && !HasSchemePrefix(Url, "https://")) return false;
    for (const char C : Url)
        if (static_cast<unsigned char>(C) <= 0x20 || C == 0x7F) return false;
    return true;
}

} // namespace

bool ShellOpenUrl(std::string_view Url) {
    if (!IsWebAddress(Url)) return false;
    // Started detached (the desktop handler may run as long as the browser does) and reaped by Qt, with
    // the address as the one argument; no shell sees it.
    return QProcess::startDetached(
        "xdg-open", QStringList{QString::fromUtf8(Url.data(), static_cast<qsizetype>(Url.size()))});
}
