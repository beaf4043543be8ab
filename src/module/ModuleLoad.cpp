// What the module sets up in the host's process as soon as it is loaded, before the host asks it for
// anything: the skin's font family gets its substitute before any table text is laid out.
#include "platform/SkinFontSubstitution.h"

namespace {

__attribute__((constructor)) void PrepareHostProcess() {
    InstallSkinFontSubstitution();
}

} // namespace
