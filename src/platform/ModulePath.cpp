#include "platform/ModulePath.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>

namespace {

std::string RealPath(const char* Path) {
    char Resolved[PATH_MAX];
    return realpath(Path, Resolved) ? Resolved : "";
}

} // namespace

std::string ModuleFileName() {
    // Any address inside this module names it; the loader's map entry of the main program has no name.
    static const char Anchor = 0;
    Dl_info Info{};
    link_map* Map = nullptr;
    if (!dladdr1(&Anchor, &Info, reinterpret_cast<void**>(&Map), RTLD_DL_LINKMAP) || !Map) return "";
    if (Map->l_name && Map->l_name[0] != '\0') return RealPath(Map->l_name);
    return RealPath("/proc/self/exe");
}

std::string ModuleFolder() {
    const std::string File = ModuleFileName();
    return File.substr(0, File.rfind('/') + 1);
}
