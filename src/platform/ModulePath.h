// Where this code was loaded from: the full path of the module (shared library or program) that holds it.
#pragma once

#include <string>

std::string ModuleFileName();
// The folder of ModuleFileName(), with a trailing '/'.
std::string ModuleFolder();
