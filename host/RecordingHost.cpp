/*
 * Stands in for the host that a loaded module calls back. Each callback first returns any failure
 * code a test has set for its operation number and then does nothing else; otherwise it records
 * the call for the test to inspect. Texts arrive and leave as GBK and are kept here as UTF-8.
 */
#include "RecordingHost.h"

#include "platform/GbkText.h"

#include <algorithm>
#include <cstring>

TRecordingHost::TRecordingHost() : TComObject(IID_IVeylOpenInterfaceReq) {}

// An operation with no entry in Failures succeeds, so a test lists only the calls it wants to
// fail.
HRESULT TRecordingHost::FailureOf(int Operation) const {
    const auto Found = Failures.find(Operation);
    return Found == Failures.end() ? S_OK : Found->second;
}

HRESULT TRecordingHost::GetHostValue(void* Value8) {
    if (Failed(FailureOf(1))) return FailureOf(1);
    ++HostValueRequests;
    std::memset(Value8, 0, 8);
    return S_OK;
}

HRESULT TRecordingHost::FilterText(std::int64_t, const char* Text, std::int32_t TextLen, char** Buffer,
                                   std::int32_t* BufLen) {
    if (Failed(FailureOf(6))) return FailureOf(6);
    // A negative TextLen is read as an empty text.
    const std::string Utf8 = GbkToUtf8(std::string_view(Text, static_cast<std::size_t>(std::max(TextLen, 0))));
    FilteredTexts.push_back(Utf8);
    if (!Filter) {
        std::memcpy(*Buffer, Text, static_cast<std::size_t>(std::max(TextLen, 0)));
        *BufLen = TextLen;
        return S_OK;
    }
    // The filtered text lives in FFilterBuffer, so the pointer handed back stays valid until the
    // next filtered call replaces it.
    FFilterBuffer = Utf8ToGbk(Filter(Utf8));
    *Buffer = FFilterBuffer.data();
    *BufLen = static_cast<std::int32_t>(FFilterBuffer.size());
    return S_OK;
}

HRESULT TRecordingHost::CloseTable(std::int64_t Cookie) {
    if (Failed(FailureOf(12))) return FailureOf(12);
    ClosedTables.push_back(Cookie);
    return S_OK;
}

HRESULT TRecordingHost::GetHostFolder(std::int64_t, char* Buffer) {
    if (Failed(FailureOf(14))) return FailureOf(14);
    // Cutting the folder to 259 GBK bytes and copying the terminating zero writes at most 260
    // bytes into Buffer.
    const std::string Gbk = Utf8ToGbk(CutToGbkBytes(Folder, 259));
    std::memcpy(Buffer, Gbk.c_str(), Gbk.size() + 1);
    return S_OK;
}

HRESULT TRecordingHost::GetFaceImages(std::int64_t, IFaceImageList** List) {
    if (Failed(FailureOf(15))) return FailureOf(15);
    *List = FaceImages;
    return S_OK;
}

HRESULT TRecordingHost::SendData(std::int64_t Cookie, std::int64_t Target, std::int32_t Len,
                                 const std::uint8_t* Data) {
    if (Failed(FailureOf(19))) return FailureOf(19);
    TSentFrame Frame{Cookie, Target, std::vector<std::uint8_t>(Data, Data + std::max(Len, 0))};
    Frames.push_back(Frame);
    if (OnFrame) OnFrame(Frame);
    return S_OK;
}
