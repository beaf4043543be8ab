// Component basics on top of the binary interface of include/Pellimor_C.h: GUID text forms, the error
// that carries a failure result, reference counting and the class factory.
#pragma once

#include "Pellimor_C.h"

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// A failure result travelling as an exception; the component boundary hands Code back to the caller.
class EOleSysError : public std::runtime_error {
public:
    EOleSysError(const std::string& Message, HRESULT Code) : std::runtime_error(Message), Code(Code) {}
    HRESULT Code;
};

// Raises EOleSysError for a failure result; returns success results unchanged.
HRESULT OleCheck(HRESULT Result);

// Parses the braced registry form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (hex digits in either case);
// raises EOleSysError with E_INVALIDARG for anything else.
GUID StringToGUID(std::string_view Text);
// The braced registry form with upper-case hex digits.
std::string GUIDToString(const GUID& Id);

// Runs Body and turns every exception into a failure result: the exception's own code for EOleSysError,
// E_UNEXPECTED otherwise.
HRESULT SafeCall(const std::function<void()>& Body) noexcept;

// Objects and server locks alive in this module; DllCanUnloadNow answers from it.
std::atomic<int>& ModuleLockCount();

// Reference counting and QueryInterface for an object implementing one interface Interface with the
// interface identifier InterfaceId. Objects made for a host count towards ModuleLockCount while alive;
// the module's own class factory does not (LockServer counts for it).
template <typename Interface, bool CountsInModule = true> class TComObject : public Interface {
public:
    explicit TComObject(const GUID& InterfaceId) : FInterfaceId(InterfaceId) {
        if (CountsInModule) ++ModuleLockCount();
    }
    virtual ~TComObject() {
        if (CountsInModule) --ModuleLockCount();
    }
    TComObject(const TComObject&) = delete;
    TComObject& operator=(const TComObject&) = delete;

    HRESULT QueryInterface(const GUID& Iid, void** Object) override {
        if (!Object) return E_POINTER;
        if (Iid == IID_IUnknown || Iid == FInterfaceId) {
            *Object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *Object = nullptr;
        return E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return ++FRefCount; }
    std::uint32_t Release() override {
        const std::uint32_t Count = --FRefCount;
        if (Count == 0) delete this;
        return Count;
    }

private:
    GUID FInterfaceId;
    std::atomic<std::uint32_t> FRefCount{1};
};

// The class factory of one class: every CreateInstance makes a new object (multi-instance).
class TComObjectFactory final : public TComObject<IClassFactory, false> {
public:
    using TCreator = std::function<IUnknown*()>; // returns a new object holding one reference

    TComObjectFactory(const GUID& ClassID, std::string ClassName, std::string Description, TCreator Creator);

    HRESULT CreateInstance(IUnknown* Outer, const GUID& Iid, void** Object) override;
    HRESULT LockServer(std::int32_t Lock) override;

    const GUID& ClassID() const { return FClassID; }
    const std::string& ClassName() const { return FClassName; }
    const std::string& Description() const { return FDescription; }

private:
    GUID FClassID;
    std::string FClassName;
    std::string FDescription;
    TCreator FCreator;
};
