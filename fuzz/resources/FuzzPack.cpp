// Fuzz target: the resource pack reader on arbitrary bytes. The input is a whole pack file; a pack that
// loads is read back completely (every file by name, every folder as a PNG sequence). Most inputs stop at
// the digest; fuzz_pack_tables reaches the tables behind it.
#include "resources/FuzzGuiApp.h"
#include "resources/FuzzPackFiles.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzGuiApp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    TPackToolDoUnpackSteamMgr Pack;
    try {
        LoadPackBytes(Pack, Data, Size);
        ReadWholePack(Pack);
    } catch (const std::runtime_error&) {
        // EReadError, EFOpenError and the reader's messages for a damaged pack or picture
    }
    return 0;
}
