// The module as a component server: its version block, read once from the module's own file, and the
// class factory of the entry object made from it. Both come into being when the module is loaded.
#pragma once

#include "platform/Com.h"
#include "platform/VersionBlock.h"

#include <string>

class TPluginComServer {
public:
    static const TFileVersionInfomation& VersionInformation();
    // The class identifier of the "Comments" string; raises EOleSysError when it is not a GUID.
    static GUID ClassID();
    // The class identifier in registry form, braces included.
    static std::string ClassIdText();
    // The factory of the entry object (multi-instance, apartment); null when the version block carries no
    // class identifier.
    static TComObjectFactory* Factory();
};
