// The entry object the host makes for one table: it owns the table form, made by its registered class
// name, and forwards each host call to the share hub on that form. Every call returns 0 on success; an
// exception becomes the call's failure result and never reaches the host.
#pragma once

#include "platform/Com.h"

#include <QPointer>

#include <memory>
#include <string>

class QWidget;
class TCustomPluginShare;

class TPluginInterface50 final : public TComObject<IPluginInterface50> {
public:
    // FormClassName: the registered class of the table form.
    explicit TPluginInterface50(const std::string& FormClassName = "TFormPluginClient");
    ~TPluginInterface50() override;

    QWidget* Form() const { return FForm.get(); }
    TCustomPluginShare* Share() const;

    HRESULT GetPluginVersion(std::int32_t* Result) override;
    HRESULT SetInterface(IVeylOpenInterfaceReq* Host) override;
    HRESULT StartPlugin(std::int64_t Cookie, const char* Title, const std::int64_t* UserID,
                        const char* NickName, std::uint32_t Face, std::uint32_t, std::uint32_t,
                        std::uint32_t) override;
    HRESULT Reserved1(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                      std::uint32_t, std::uint32_t) override {
        return S_OK;
    }
    HRESULT Reserved2(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                      std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                      std::uint32_t) override {
        return S_OK;
    }
    HRESULT Reserved3(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                      std::uint32_t) override {
        return S_OK;
    }
    HRESULT Reserved4(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                      std::uint32_t, std::uint32_t) override {
        return S_OK;
    }
    HRESULT ClosePlugin(std::uint32_t) override;
    HRESULT ActivateWindow(std::int32_t Command) override;
    HRESULT UpdateUserInfo(const std::int64_t* UserID, const char* NickName, std::uint32_t Face,
                           std::uint32_t, std::uint32_t) override;
    HRESULT Reserved5(std::uint32_t, std::uint32_t, std::uint32_t) override { return S_OK; }
    HRESULT ShowSystemText(std::int32_t Len, const char* Text) override;
    HRESULT DoCommand(std::int32_t Len, const std::uint8_t* Data) override;

private:
    // Runs Body with the share hub, when there is one, turning exceptions into the failure result.
    HRESULT WithShare(const std::function<void(TCustomPluginShare& Share)>& Body);

    std::unique_ptr<QWidget> FForm;
    QPointer<TCustomPluginShare> FShare;
};
