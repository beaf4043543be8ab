/*
 * Creates the recursive lock on demand and drops it when switched off; Lock and Unlock skip it
 * entirely while it is absent.
 */
#include "support/SyncObject.h"

void TSyncObject::SetLocking(bool On) {
    if (On && !FLock) FLock = std::make_unique<std::recursive_mutex>();
    if (!On) FLock.reset();
}

void TSyncObject::Lock() const {
    if (FLock) FLock->lock();
}

void TSyncObject::Unlock() const {
    if (FLock) FLock->unlock();
}
