// A base class whose lock exists only while locking is switched on, for objects that are sometimes shared
// between threads and sometimes owned by one.
#pragma once

#include <memory>
#include <mutex>

class TSyncObject {
public:
    TSyncObject() = default;
    virtual ~TSyncObject() = default;
    TSyncObject(const TSyncObject&) = delete;
    TSyncObject& operator=(const TSyncObject&) = delete;

    // On creates the lock if there is none; off deletes it. Switch only while nobody holds the lock.
    void SetLocking(bool On);
    bool Locking() const { return FLock != nullptr; }

    // Enter and leave the lock (re-entrant on one thread); both do nothing while locking is off.
    void Lock() const;
    void Unlock() const;

    // Holds the object's lock for a scope.
    class TGuard {
    public:
        explicit TGuard(const TSyncObject& Object) : FObject(Object) { FObject.Lock(); }
        ~TGuard() { FObject.Unlock(); }
        TGuard(const TGuard&) = delete;
        TGuard& operator=(const TGuard&) = delete;

    private:
        const TSyncObject& FObject;
    };

private:
    std::unique_ptr<std::recursive_mutex> FLock;
};
