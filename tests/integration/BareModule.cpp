// A shared library that is not a table module: none of the exports (and, built plain, no version block).
extern "C" int PellimorBareModuleAnswer() {
    return 42;
}
