// A shared library that is not a table module: it has no version block and none of the exports.
extern "C" int PellimorBareModuleAnswer() { return 42; }
