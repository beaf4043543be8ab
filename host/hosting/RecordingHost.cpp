/*
 * Implements the recording host's answers. Every operation first goes through Enter, which logs
 * its number in Calls and returns the failure configured in Failures, so a test can make any
 * operation fail before it records or changes anything. On success each operation records what the
 * table handed it and answers from the public fields.
 */
#include "hosting/RecordingHost.h"

#include "base/GbkText.h"

#include <algorithm>
#include <cstring>

TRecordingHost::TRecordingHost() : TComObject(IID_IVeylOpenInterfaceReq) {}

HRESULT TRecordingHost::Enter(int Operation) {
    Calls.push_back(Operation);
    const auto Found = Failures.find(Operation);
    return Found == Failures.end() ? S_OK : Found->second;
}

HRESULT TRecordingHost::GetHostValue(void* Value8) {
    if (const HRESULT Failure = Enter(1); Failed(Failure)) return Failure;
    ++HostValueRequests;
    std::memset(Value8, 0, 8);
    return S_OK;
}

HRESULT TRecordingHost::FilterText(std::int64_t, const char* Text, std::int32_t TextLen, char** Buffer,
                                   std::int32_t* BufLen) {
    if (const HRESULT Failure = Enter(6); Failed(Failure)) return Failure;
    // A negative TextLen counts as 0, both for the recorded text and for the copy back.
    const std::string Utf8 =
        GbkToUtf8(std::string_view(Text, static_cast<std::size_t>(std::max(TextLen, 0))));
    FilteredTexts.push_back(Utf8);
    if (OnText) OnText(Utf8);
    if (!Filter) {
        // Without a Filter the original GBK bytes are copied back unchanged into the buffer the
        // table passed in.
        std::memcpy(*Buffer, Text, static_cast<std::size_t>(std::max(TextLen, 0)));
        *BufLen = TextLen;
        return S_OK;
    }
    // The replaced text lives in FFilterBuffer and *Buffer points into it, so it stays readable
    // until the next filtered text replaces it.
    FFilterBuffer = Utf8ToGbk(Filter(Utf8));
    *Buffer = FFilterBuffer.data();
    *BufLen = static_cast<std::int32_t>(FFilterBuffer.size());
    return S_OK;
}

HRESULT TRecordingHost::CloseTable(std::int64_t Cookie) {
    if (const HRESULT Failure = Enter(12); Failed(Failure)) return Failure;
    ClosedTables.push_back(Cookie);
    return S_OK;
}

HRESULT TRecordingHost::GetHostFolder(std::int64_t, char* Buffer) {
    if (const HRESULT Failure = Enter(14); Failed(Failure)) return Failure;
    const std::string Gbk = Utf8ToGbk(CutToGbkBytes(Folder, 259));
    // The GBK bytes are copied together with their terminating zero (size() + 1).
    std::memcpy(Buffer, Gbk.c_str(), Gbk.size() + 1);
    return S_OK;
}

HRESULT TRecordingHost::GetFaceImages(std::int64_t, IFaceImageList** List) {
    if (const HRESULT Failure = Enter(15); Failed(Failure)) return Failure;
    *List = FaceImages;
    return S_OK;
}

HRESULT TRecordingHost::SendData(std::int64_t Cookie, std::int64_t Target, std::int32_t Len,
                                 const std::uint8_t* Data) {
    if (const HRESULT Failure = Enter(19); Failed(Failure)) return Failure;
    TSentFrame Frame{Cookie, Target, std::vector<std::uint8_t>(Data, Data + std::max(Len, 0))};
    Frames.push_back(Frame);
    if (OnFrame) OnFrame(Frame);
    return S_OK;
}
