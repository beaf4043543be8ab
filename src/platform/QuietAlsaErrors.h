// While it lives, the ALSA library's own error messages on the calling thread are dropped instead of printed
// on standard error. SDL opens the audio device through ALSA, and on a machine without a sound card the
// library prints a line for every step of its failed search for a device; the caller says once in its own
// words that there is no sound. Does nothing where the ALSA library is not installed.
#pragma once

#include <cstdarg>

class TQuietAlsaErrors {
public:
    TQuietAlsaErrors();
    ~TQuietAlsaErrors();
    TQuietAlsaErrors(const TQuietAlsaErrors&) = delete;
    TQuietAlsaErrors& operator=(const TQuietAlsaErrors&) = delete;

private:
    // alsa-lib's snd_local_error_handler_t and snd_lib_error_set_local.
    using TLocalHandler = void (*)(const char* File, int Line, const char* Function, int Error,
                                   const char* Format, va_list Arguments);
    using TSetLocalHandler = TLocalHandler (*)(TLocalHandler Handler);

    void* FLibrary = nullptr;
    TSetLocalHandler FSetLocalHandler = nullptr;
    TLocalHandler FPrevious = nullptr;
};
