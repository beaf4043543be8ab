#include "resources/FuzzGuiApp.h"

#include <QGuiApplication>

void StartFuzzGuiApp() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int Argc = 1;
    static char Name[] = "fuzz";
    static char* Argv[] = {Name, nullptr};
    new QGuiApplication(Argc, Argv); // Qt keeps it as its instance until the process exits
}
