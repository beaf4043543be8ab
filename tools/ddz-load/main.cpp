// ddz-load: many simulated players against a ddz-server over loopback TCP, with faults and shouts; it
// reports what the server did under the load and exits with 0 only when every game invariant held.
#include "ddz-load/LoadOptions.h"
#include "ddz-load/LoadRun.h"

#include <cstdio>
#include <exception>
#include <variant>

int main(int argc, char** argv) {
    const std::variant<TLoadOptions, int> Line =
        ReadCommandLineOrExitCode<TLoadOptions>("ddz-load", argc, argv);
    if (const int* ExitCode = std::get_if<int>(&Line)) return *ExitCode;
    try {
        TLoadRun Run(std::get<TLoadOptions>(Line));
        return Run.Execute();
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "ddz-load: %s\n", Error.what());
        return 1;
    }
}
