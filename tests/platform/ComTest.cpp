/*
 * Checks GUID text conversion both ways, malformed text raising E_INVALIDARG, SafeCall turning
 * exceptions into result codes, and a class factory whose objects each hold one module lock until
 * they are released.
 */
#include "platform/Com.h"

#include <gtest/gtest.h>

TEST(Com, GuidRoundTripsThroughRegistryForm) {
    const GUID Id = StringToGUID("{5a0c3e71-94b2-4d6f-8e13-27c9b40d6a58}");
    // Lower case input parses, and formatting gives upper case inside braces.
    EXPECT_TRUE(Id == CLSID_PellimorTable);
    EXPECT_EQ(GUIDToString(Id), "{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58}");
}

TEST(Com, MalformedGuidTextRaisesInvalidArgument) {
    // Empty text, missing braces, one digit short, an underscore for a dash, and a character that
    // is not hex.
    for (const char* Text :
         {"", "5A0C3E71-94B2-4D6F-8E13-27C9B40D6A58", "{5A0C3E71-94B2-4D6F-8E13-27C9B40D6A5}",
          "{5A0C3E71-94B2-4D6F-8E13_27C9B40D6A58}", "{5A0C3E71-94B2-4D6F-8E13-27C9B40D6AZ8}"}) {
        try {
            StringToGUID(Text);
            ADD_FAILURE() << Text;
        } catch (const EOleSysError& E) {
            EXPECT_EQ(E.Code, E_INVALIDARG) << Text;
        }
    }
}

TEST(Com, SafeCallTurnsExceptionsIntoFailureResults) {
    EXPECT_EQ(SafeCall([] {}), S_OK);
    // Any other exception becomes E_UNEXPECTED, while OleCheck's raised code passes through
    // unchanged.
    EXPECT_EQ(SafeCall([] { throw std::runtime_error("x"); }), E_UNEXPECTED);
    EXPECT_EQ(SafeCall([] { OleCheck(E_NOINTERFACE); }), E_NOINTERFACE);
    // A success code such as S_FALSE is returned, not raised.
    EXPECT_EQ(OleCheck(S_FALSE), S_FALSE);
}

namespace {
struct TThing : TComObject<IUnknown> {
    TThing() : TComObject(IID_IUnknown) {}
};
} // namespace

TEST(Com, FactoryMakesNewObjectsAndCountsThemInTheModule) {
    const int Before = ModuleLockCount();
    auto* Factory = new TComObjectFactory(CLSID_PellimorTable, "", "", [] { return new TThing; });
    EXPECT_EQ(ModuleLockCount(), Before) << "the factory itself does not keep the module loaded";
    void* A = nullptr;
    void* B = nullptr;
    ASSERT_EQ(Factory->CreateInstance(nullptr, IID_IUnknown, &A), S_OK);
    ASSERT_EQ(Factory->CreateInstance(nullptr, IID_IUnknown, &B), S_OK);
    EXPECT_NE(A, B);
    // Each made object adds one lock; releasing both brings the count back to Before.
    EXPECT_EQ(ModuleLockCount(), Before + 2);
    void* C = nullptr;
    EXPECT_EQ(Factory->CreateInstance(nullptr, IID_IPluginInterface50, &C), E_NOINTERFACE);
    EXPECT_EQ(C, nullptr);
    // A non-null outer object asks for aggregation, which the factory refuses.
    EXPECT_EQ(Factory->CreateInstance(static_cast<IUnknown*>(A), IID_IUnknown, &C), CLASS_E_NOAGGREGATION);
    static_cast<IUnknown*>(A)->Release();
    static_cast<IUnknown*>(B)->Release();
    EXPECT_EQ(ModuleLockCount(), Before);
    // LockServer(1) adds one lock and LockServer(0) removes it again.
    Factory->LockServer(1);
    EXPECT_EQ(ModuleLockCount(), Before + 1);
    Factory->LockServer(0);
    Factory->Release();
}
