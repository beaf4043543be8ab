/*
 * Keeps a process-wide map from class name to maker function, guarded by one mutex that each call
 * holds only for its single map access. FindWidgetClass returns a copy of the function, so the
 * caller can run it after the lock is released, even if the name is unregistered meanwhile.
 */
#include "platform/ClassRegistry.h"

#include <QString>

#include <map>
#include <mutex>

namespace {

// Class names match without regard to case, as the platform's class registry matches them.
struct TLessNoCase {
    bool operator()(const std::string& A, const std::string& B) const {
        // Both names are decoded from UTF-8 as QStrings, so case folding goes beyond ASCII; "Form"
        // and "FORM" are one key.
        return QString::compare(QString::fromStdString(A), QString::fromStdString(B), Qt::CaseInsensitive) <
               0;
    }
};

std::mutex RegistryLock;
std::map<std::string, TWidgetClass, TLessNoCase>& Classes() {
    static std::map<std::string, TWidgetClass, TLessNoCase> Map;
    return Map;
}

} // namespace

void RegisterWidgetClass(const std::string& Name, TWidgetClass Make) {
    std::lock_guard Guard(RegistryLock);
    // For an equivalent existing key, operator[] keeps the key's first spelling and only the maker
    // is replaced.
    Classes()[Name] = std::move(Make);
}

void UnregisterWidgetClass(const std::string& Name) {
    std::lock_guard Guard(RegistryLock);
    Classes().erase(Name);
}

TWidgetClass FindWidgetClass(const std::string& Name) {
    std::lock_guard Guard(RegistryLock);
    const auto Found = Classes().find(Name);
    return Found == Classes().end() ? TWidgetClass() : Found->second;
}
