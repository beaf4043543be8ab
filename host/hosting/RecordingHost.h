// A lobby host that records what the table asks of it: the frames it sends, the texts it passes through
// the filter, the close request. Used by the tests and by the lobby's offline mode.
#pragma once

#include "platform/Com.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class TRecordingHost final : public TComObject<IVeylOpenInterfaceReq> {
public:
    TRecordingHost();

    struct TSentFrame {
        std::int64_t Cookie;
        std::int64_t Target;
        std::vector<std::uint8_t> Data;
    };

    // What the host answers.
    std::string Folder;                                    // UTF-8; GetHostFolder writes it as GBK
    IFaceImageList* FaceImages = nullptr;                  // GetFaceImages hands this out
    std::function<std::string(const std::string&)> Filter; // rewrites a filtered text; "" drops it
    std::map<int, HRESULT> Failures;                       // operation number -> failure result to answer

    // What the table did.
    std::uint64_t HostValueRequests = 0;
    std::vector<int> Calls; // operation numbers, in the order called
    std::vector<TSentFrame> Frames;
    std::vector<std::string> FilteredTexts;         // UTF-8, as the table passed them
    std::vector<std::int64_t> ClosedTables;         // cookies of CloseTable calls
    std::function<void(const TSentFrame&)> OnFrame; // called for each frame, after recording
    std::function<void(const std::string&)> OnText; // called for each filtered text (UTF-8)

    HRESULT GetHostValue(void* Value8) override;
    HRESULT Unused2() override { return E_NOTIMPL; }
    HRESULT Unused3() override { return E_NOTIMPL; }
    HRESULT Unused4() override { return E_NOTIMPL; }
    HRESULT Unused5() override { return E_NOTIMPL; }
    HRESULT FilterText(std::int64_t Cookie, const char* Text, std::int32_t TextLen, char** Buffer,
                       std::int32_t* BufLen) override;
    HRESULT Unused7() override { return E_NOTIMPL; }
    HRESULT Unused8() override { return E_NOTIMPL; }
    HRESULT Unused9() override { return E_NOTIMPL; }
    HRESULT Unused10() override { return E_NOTIMPL; }
    HRESULT Unused11() override { return E_NOTIMPL; }
    HRESULT CloseTable(std::int64_t Cookie) override;
    HRESULT Unused13() override { return E_NOTIMPL; }
    HRESULT GetHostFolder(std::int64_t Cookie, char* Buffer) override;
    HRESULT GetFaceImages(std::int64_t Cookie, IFaceImageList** List) override;
    HRESULT Unused16() override { return E_NOTIMPL; }
    HRESULT Unused17() override { return E_NOTIMPL; }
    HRESULT Unused18() override { return E_NOTIMPL; }
    HRESULT SendData(std::int64_t Cookie, std::int64_t Target, std::int32_t Len,
                     const std::uint8_t* Data) override;

private:
    // Records the call of an operation; its configured failure result, or S_OK.
    HRESULT Enter(int Operation);
    std::string FFilterBuffer; // storage for a replaced filter result
};
