// skin-builder: draws the default skin of the table and writes it.
//   skin-builder --image-folder DIR --face-folder DIR
//       writes "GameImageRed.dat", "GameImageBlue.dat", "Ad.png", "Logo1.png" and "Icon.bmp" into the
//       image folder, and the host's face pictures into the face folder
//   skin-builder --preview FILE.png [--scheme red|blue]
//       draws every picture of one pack onto a contact sheet
//   skin-builder --table FILE.png [--scheme red|blue]
//       draws a table composed from the pack's pictures at their configured places
// Exit status 0 on success, 1 when writing fails, 2 for a wrong command line.
#include "skin-builder/SkinBuilderCommands.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

const char* const SUsage = "usage: skin-builder --image-folder DIR --face-folder DIR\n"
                           "       skin-builder --preview FILE.png [--scheme red|blue]\n"
                           "       skin-builder --table FILE.png [--scheme red|blue]\n";

} // namespace

int main(int Argc, char** Argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(Argc, Argv);
    try {
        const auto Command = TSkinBuilderCommands::Parse(std::vector<std::string>(Argv + 1, Argv + Argc));
        if (!Command) {
            std::cerr << SUsage;
            return 2;
        }
        TSkinBuilderCommands::Run(*Command);
        return 0;
    } catch (const std::exception& Error) {
        std::cerr << "skin-builder: " << Error.what() << '\n';
        return 1;
    }
}
