#include "platform/QuietAlsaErrors.h"

#include <dlfcn.h>

namespace {

void DropAlsaError(const char*, int, const char*, int, const char*, va_list) {}

} // namespace

TQuietAlsaErrors::TQuietAlsaErrors() {
    // Loaded by its name, this is the same library SDL's ALSA driver loads; the handler is its thread-local
    // one, so messages of other threads (another program part's own use of ALSA) still appear.
    FLibrary = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!FLibrary) return;
    FSetLocalHandler = reinterpret_cast<TSetLocalHandler>(dlsym(FLibrary, "snd_lib_error_set_local"));
    if (FSetLocalHandler) FPrevious = FSetLocalHandler(DropAlsaError);
}

TQuietAlsaErrors::~TQuietAlsaErrors() {
    if (FSetLocalHandler) FSetLocalHandler(FPrevious);
    if (FLibrary) dlclose(FLibrary);
}
