// Marks where an object passes from one thread to another through a library that ThreadSanitizer cannot
// see into. Qt hands a posted event to the receiving thread under its own locks, and the Qt library is not
// instrumented: without these marks the sanitizer would take the hand-off for a race. Without the
// sanitizer they compile to nothing.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define PELLIMOR_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PELLIMOR_THREAD_SANITIZER 1
#endif
#endif

#ifdef PELLIMOR_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

// On the sending thread, once the object is complete and before it is handed over.
inline void MarkHandedOver(void* Object) {
#ifdef PELLIMOR_THREAD_SANITIZER
    __tsan_release(Object);
#else
    (void)Object;
#endif
}

// On the receiving thread, before the object is read.
inline void MarkTakenOver(void* Object) {
#ifdef PELLIMOR_THREAD_SANITIZER
    __tsan_acquire(Object);
#else
    (void)Object;
#endif
}
