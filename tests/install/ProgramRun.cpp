/*
 * Runs Program on the caller's QProcess, kills it if still running after TimeoutMs, and collects
 * its standard output, standard error and exit code.
 */
#include "install/ProgramRun.h"

TProgramRun RunProgram(QProcess& Process, const QString& Program, const QStringList& Arguments,
                       int TimeoutMs) {
    Process.start(Program, Arguments);
    const bool Ended = Process.waitForFinished(TimeoutMs);
    if (!Ended) Process.kill();
    Process.waitForFinished(5000);
    TProgramRun Run;
    Run.Output = Process.readAllStandardOutput().toStdString();
    Run.Errors = Process.readAllStandardError().toStdString();
    // A run that was killed or crashed keeps ExitCode at -1.
    if (Ended && Process.exitStatus() == QProcess::NormalExit) Run.ExitCode = Process.exitCode();
    return Run;
}
