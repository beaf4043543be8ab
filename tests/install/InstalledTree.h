// The build installed into a fresh temporary prefix with `cmake --install`, and the installed programs run
// from there as a user runs them: no display, no library path, the prefix as working folder. The prefix
// goes with the object.
#pragma once

#include "install/ProgramRun.h"

#include <QTemporaryDir>

#include <string>

class TInstalledTree {
public:
    // Raises std::runtime_error with cmake's output when the installation fails.
    TInstalledTree();

    std::string Prefix() const { return FPrefix.path().toStdString(); }
    // Runs <prefix>/bin/Program offscreen and waits for it to end.
    TProgramRun Run(const std::string& Program, const QStringList& Arguments, int TimeoutMs = 30000) const;

private:
    QTemporaryDir FPrefix;
};
