// Built against a library that must not see our Qt libraries: the build has to fail on this include.
#include "platform/Com.h"
