// Runs a program to its end and keeps what it printed.
#pragma once

#include <QProcess>
#include <QStringList>

#include <string>

struct TProgramRun {
    int ExitCode = -1; // -1 when it did not start, crashed or did not end in time
    std::string Output, Errors;
};

// Process carries the environment and the working folder; a program still running after TimeoutMs is
// killed.
TProgramRun RunProgram(QProcess& Process, const QString& Program, const QStringList& Arguments,
                       int TimeoutMs = 30000);
