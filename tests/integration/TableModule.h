// The table module of one test process, loaded once: its private folder, the sound log, and the module
// loaded through the host's loader. Everything in the process uses this one copy.
#pragma once

#include "hosting/PluginModule.h"
#include "integration/ModuleFolder.h"
#include "integration/SoundLog.h"

class TTableModule {
public:
    TTableModule();

    TModuleFolder Folder;
    TSoundLog Sounds;
    TPluginModule Module;
};
