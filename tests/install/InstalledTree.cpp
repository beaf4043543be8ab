/*
 * Installs the build into a fresh temporary prefix with cmake, then runs the installed programs
 * from its bin folder. The display and library-path variables are removed and Qt's offscreen
 * platform is set, so a program that still needs a display or the build tree's libraries fails
 * here.
 */
#include "install/InstalledTree.h"

#include <QProcessEnvironment>

#include <stdexcept>

TInstalledTree::TInstalledTree() {
    // isValid is false when the temporary folder could not be created.
    if (!FPrefix.isValid()) throw std::runtime_error("cannot make a temporary prefix");
    QProcess Install;
    const TProgramRun Run =
        RunProgram(Install, PELLIMOR_CMAKE_COMMAND,
                   {"--install", PELLIMOR_BUILD_FOLDER, "--prefix", FPrefix.path()}, 120000);
    if (Run.ExitCode != 0) throw std::runtime_error("cmake --install failed:\n" + Run.Output + Run.Errors);
}

TProgramRun TInstalledTree::Run(const std::string& Program, const QStringList& Arguments,
                                int TimeoutMs) const {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "LD_LIBRARY_PATH"})
        Environment.remove(Name);
    Environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess Process;
    Process.setProcessEnvironment(Environment);
    // The prefix is the working folder, so a path that depends on starting from the build tree
    // does not resolve.
    Process.setWorkingDirectory(FPrefix.path());
    return RunProgram(Process, FPrefix.path() + "/bin/" + QString::fromStdString(Program), Arguments,
                      TimeoutMs);
}
