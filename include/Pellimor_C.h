// Public interface of the table client module libPellimor_C.so, for lobby hosts.
//
// The module is an in-process component server with the binary layout of COM on this platform:
// every interface is a C++ class whose virtual table starts with QueryInterface, AddRef and Release,
// operations return an HRESULT (0 = success, negative = failure), and results come back through trailing
// out-parameters. Strings passed in either direction are NUL-terminated GBK (code page 936) text.
//
// How a host uses the module:
//  1. dlopen() the module and read its version block (below); the "Comments" string is the class
//     identifier of the entry object, as a braced GUID ("{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}").
//  2. DllGetClassObject(class id, IID_IClassFactory, &factory); factory->CreateInstance(nullptr,
//     IID_IPluginInterface50, &plugin). A Qt application object must exist in the process first: the
//     entry object creates the table window.
//  3. plugin->SetInterface(host), plugin->StartPlugin(...), then plugin->DoCommand(...) for every command
//     frame the game server sends. The module answers through the host's IVeylOpenInterfaceReq.
//  4. plugin->ClosePlugin(0) (or the player closes the window; the module then calls CloseTable), and
//     plugin->Release().
//
// The version block is stored in the ELF section named ".veyl_version" of the module file. Its layout is
// the VS_VERSIONINFO resource layout: nested blocks of {uint16 length, uint16 value length, uint16 type,
// UTF-16LE NUL-terminated key, padding to 4 bytes, value, padding, children}. The root block
// "VS_VERSION_INFO" holds the 52-byte fixed file information and the blocks "StringFileInfo" (one table per
// language and code page, keyed "%04x%04x", with the strings "FileVersion", "Comments", ...) and
// "VarFileInfo" ("Translation": pairs of uint16 language, code page). Of the strings, "Comments" is the class
// identifier, "FileVersion" "2.121.0.18", "ProductVersion" "1.0.0.0" and "InternalName" "Icon".
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};

inline bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);

inline bool Succeeded(HRESULT hr) {
    return hr >= 0;
}
inline bool Failed(HRESULT hr) {
    return hr < 0;
}

// {00000000-0000-0000-C000-000000000046}
constexpr GUID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// {00000001-0000-0000-C000-000000000046}
constexpr GUID IID_IClassFactory = {
    0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// {B3D7E2A4-61C8-4F09-A5E2-0C94D1F73B26}
constexpr GUID IID_IPluginInterface50 = {
    0xB3D7E2A4, 0x61C8, 0x4F09, {0xA5, 0xE2, 0x0C, 0x94, 0xD1, 0xF7, 0x3B, 0x26}};
// {7E42A9C1-3D05-4B8A-9F61-D28C5E0A47B3}
constexpr GUID IID_IVeylOpenInterfaceReq = {
    0x7E42A9C1, 0x3D05, 0x4B8A, {0x9F, 0x61, 0xD2, 0x8C, 0x5E, 0x0A, 0x47, 0xB3}};
// Class identifier of the entry object, as carried by the "Comments" string of the version block:
// {5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}
constexpr GUID CLSID_PellimorTable = {
    0x5A0C3E71, 0x94B2, 0x4D6F, {0x8E, 0x13, 0x27, 0xC9, 0xB4, 0x0D, 0x6A, 0x58}};

struct IUnknown {
    virtual HRESULT QueryInterface(const GUID& iid, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, const GUID& iid, void** object) = 0;
    virtual HRESULT LockServer(std::int32_t lock) = 0;

protected:
    ~IClassFactory() = default;
};

// The host's face pictures. The list stays the host's; the module reads it on the UI thread only.
struct IFaceImageList {
    virtual std::int32_t Width() = 0;
    virtual std::int32_t Height() = 0;
    virtual std::int32_t Count() = 0;
    // Copies picture Index as Width() x Height() pixels of 0xAARRGGBB, row by row; false when absent.
    virtual bool ReadPicture(std::int32_t Index, std::uint32_t* Pixels) = 0;

protected:
    ~IFaceImageList() = default;
};

// What the module asks of the host. Nineteen operations; the module calls the six that carry parameters
// (1, 6, 12, 14, 15, 19). Every call but GetHostValue passes the Cookie the host gave in StartPlugin.
struct IVeylOpenInterfaceReq : IUnknown {
    virtual HRESULT GetHostValue(void* Value8) = 0; // 1
    virtual HRESULT Unused2() = 0;                  // 2
    virtual HRESULT Unused3() = 0;                  // 3
    virtual HRESULT Unused4() = 0;                  // 4
    virtual HRESULT Unused5() = 0;                  // 5
    // Buffer points to TextLen + 10 bytes; the host may point it elsewhere. On return BufLen is the length
    // of the text to show; below 1 drops the line.
    virtual HRESULT FilterText(std::int64_t Cookie, const char* Text, std::int32_t TextLen, char** Buffer,
                               std::int32_t* BufLen) = 0; // 6
    virtual HRESULT Unused7() = 0;                        // 7
    virtual HRESULT Unused8() = 0;                        // 8
    virtual HRESULT Unused9() = 0;                        // 9
    virtual HRESULT Unused10() = 0;                       // 10
    virtual HRESULT Unused11() = 0;                       // 11
    virtual HRESULT CloseTable(std::int64_t Cookie) = 0;  // 12
    virtual HRESULT Unused13() = 0;                       // 13
    // Buffer is 260 zeroed bytes; the host writes its data folder, NUL-terminated.
    virtual HRESULT GetHostFolder(std::int64_t Cookie, char* Buffer) = 0;          // 14
    virtual HRESULT GetFaceImages(std::int64_t Cookie, IFaceImageList** List) = 0; // 15
    virtual HRESULT Unused16() = 0;                                                // 16
    virtual HRESULT Unused17() = 0;                                                // 17
    virtual HRESULT Unused18() = 0;                                                // 18
    // Delivers a frame: Target 0 to the table, otherwise to that user.
    virtual HRESULT SendData(std::int64_t Cookie, std::int64_t Target, std::int32_t Len,
                             const std::uint8_t* Data) = 0; // 19

protected:
    ~IVeylOpenInterfaceReq() = default;
};

// The entry object. Thirteen operations after those of IUnknown, in this order.
struct IPluginInterface50 : IUnknown {
    virtual HRESULT GetPluginVersion(std::int32_t* Result) = 0;
    virtual HRESULT SetInterface(IVeylOpenInterfaceReq* Host) = 0;
    virtual HRESULT StartPlugin(std::int64_t Cookie, const char* Title, const std::int64_t* UserID,
                                const char* NickName, std::uint32_t Face, std::uint32_t, std::uint32_t,
                                std::uint32_t) = 0;
    virtual HRESULT Reserved1(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::uint32_t, std::uint32_t) = 0;
    virtual HRESULT Reserved2(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::uint32_t) = 0;
    virtual HRESULT Reserved3(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::uint32_t) = 0;
    virtual HRESULT Reserved4(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                              std::uint32_t, std::uint32_t) = 0;
    virtual HRESULT ClosePlugin(std::uint32_t) = 0;
    // Command 2 brings the table window to the front (and restores it when minimized).
    virtual HRESULT ActivateWindow(std::int32_t Command) = 0;
    virtual HRESULT UpdateUserInfo(const std::int64_t* UserID, const char* NickName, std::uint32_t Face,
                                   std::uint32_t, std::uint32_t) = 0;
    virtual HRESULT Reserved5(std::uint32_t, std::uint32_t, std::uint32_t) = 0;
    virtual HRESULT ShowSystemText(std::int32_t Len, const char* Text) = 0;
    // One command frame from the server: byte 0 is the main type (3 = table frame).
    virtual HRESULT DoCommand(std::int32_t Len, const std::uint8_t* Data) = 0;

protected:
    ~IPluginInterface50() = default;
};

// The module's exports (C linkage).
extern "C" {
using PFN_DllGetClassObject = HRESULT (*)(const GUID& ClassID, const GUID& IID, void** Object);
using PFN_DllCanUnloadNow = HRESULT (*)();
using PFN_DllRegisterServer = HRESULT (*)();
using PFN_DllUnregisterServer = HRESULT (*)();
}
