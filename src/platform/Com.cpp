/*
 * Implements the GUID text conversions, result checking, the conversion of exceptions to results,
 * the module lock count and the class factory. CreateInstance runs the creator through SafeCall,
 * so no exception leaves the component boundary. It then asks the new object for the requested
 * interface and drops the creator's reference. On success the caller holds the object's reference;
 * otherwise the count falls to zero.
 */
#include "platform/Com.h"

#include <cctype>
#include <cstdio>

HRESULT OleCheck(HRESULT Result) {
    if (Failed(Result)) {
        char Text[64];
        // The result is printed as "0x" and eight zero-padded upper-case hex digits.
        std::snprintf(Text, sizeof Text, "操作失败 (0x%08X)", static_cast<unsigned>(Result));
        throw EOleSysError(Text, Result);
    }
    return Result;
}

namespace {

int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Reads Digits hex digits at Pos; false when any is not a hex digit.
bool ReadHex(std::string_view Text, std::size_t Pos, int Digits, std::uint64_t& Value) {
    Value = 0;
    for (int I = 0; I < Digits; ++I) {
        const int Nibble = HexValue(Text[Pos + I]);
        if (Nibble < 0) return false;
        // Each digit shifts in four bits: "1A" gives 0x1, then 0x1A (26).
        Value = Value << 4 | static_cast<unsigned>(Nibble);
    }
    return true;
}

} // namespace

GUID StringToGUID(std::string_view Text) {
    // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
    const auto Invalid = [&] {
        return EOleSysError("无效的类标识符字符串: " + std::string(Text), E_INVALIDARG);
    };
    // Length, braces and dash positions are all checked before any digit is read, so ReadHex never
    // reads past the text.
    if (Text.size() != 38 || Text[0] != '{' || Text[37] != '}' || Text[9] != '-' || Text[14] != '-' ||
        Text[19] != '-' || Text[24] != '-')
        throw Invalid();
    GUID Id{};
    std::uint64_t V;
    if (!ReadHex(Text, 1, 8, V)) throw Invalid();
    Id.Data1 = static_cast<std::uint32_t>(V);
    if (!ReadHex(Text, 10, 4, V)) throw Invalid();
    Id.Data2 = static_cast<std::uint16_t>(V);
    if (!ReadHex(Text, 15, 4, V)) throw Invalid();
    Id.Data3 = static_cast<std::uint16_t>(V);
    // Data4's eight bytes are two pairs before the fourth dash (20, 22) and six pairs after it (25
    // to 35).
    static constexpr std::size_t BytePos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int I = 0; I < 8; ++I) {
        if (!ReadHex(Text, BytePos[I], 2, V)) throw Invalid();
        Id.Data4[I] = static_cast<std::uint8_t>(V);
    }
    return Id;
}

std::string GUIDToString(const GUID& Id) {
    char Text[39];
    // 38 characters plus the terminating zero.
    std::snprintf(Text, sizeof Text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", Id.Data1, Id.Data2,
                  Id.Data3, Id.Data4[0], Id.Data4[1], Id.Data4[2], Id.Data4[3], Id.Data4[4], Id.Data4[5],
                  Id.Data4[6], Id.Data4[7]);
    return Text;
}

HRESULT SafeCall(const std::function<void()>& Body) noexcept {
    try {
        Body();
        return S_OK;
    } catch (const EOleSysError& E) {
        return E.Code;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

std::atomic<int>& ModuleLockCount() {
    static std::atomic<int> Count{0};
    return Count;
}

TComObjectFactory::TComObjectFactory(const GUID& ClassID, std::string ClassName, std::string Description,
                                     TCreator Creator)
    : TComObject(IID_IClassFactory), FClassID(ClassID), FClassName(std::move(ClassName)),
      FDescription(std::move(Description)), FCreator(std::move(Creator)) {}

HRESULT TComObjectFactory::CreateInstance(IUnknown* Outer, const GUID& Iid, void** Object) {
    if (!Object) return E_POINTER;
    *Object = nullptr;
    if (Outer) return CLASS_E_NOAGGREGATION;
    IUnknown* Instance = nullptr;
    const HRESULT Made = SafeCall([&] { Instance = FCreator(); });
    if (Failed(Made)) return Made;
    // A creator that returns null without raising is reported as out of memory.
    if (!Instance) return E_OUTOFMEMORY;
    const HRESULT Result = Instance->QueryInterface(Iid, Object);
    // On success QueryInterface added the caller's reference, so dropping the creator's reference
    // leaves the object alive; on failure this release is the last one.
    Instance->Release();
    return Result;
}

HRESULT TComObjectFactory::LockServer(std::int32_t Lock) {
    // Any nonzero Lock locks and zero unlocks, moving the same counter that counted objects keep.
    if (Lock)
        ++ModuleLockCount();
    else
        --ModuleLockCount();
    return S_OK;
}
