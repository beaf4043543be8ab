// ddz-load: many simulated players against a ddz-server over loopback TCP, with faults and shouts; it
// reports what the server did under the load and exits with 0 only when every game invariant held.
#include "ddz-load/LoadOptions.h"
#include "ddz-load/LoadRun.h"

#include <cstdio>
#include <exception>
#include <optional>

int main(int argc, char** argv) {
    const std::optional<TLoadOptions> Options = ReadCommandLine<TLoadOptions>("ddz-load", argc, argv);
    if (!Options) return 2;
    try {
        TLoadRun Run(*Options);
        return Run.Execute();
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "ddz-load: %s\n", Error.what());
        return 1;
    }
}
