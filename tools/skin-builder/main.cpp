// skin-builder: draws the default skin of the table and writes it, or draws pictures of it for a look;
// `skin-builder --help` describes the command line.
#include "skin-builder/SkinBuilderCommands.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Printed alone to standard error when Parse rejects the arguments, and ahead of SHelp for --help.
const char* const SUsage = "usage: skin-builder --image-folder DIR --face-folder DIR\n"
                           "       skin-builder --preview FILE.png [--scheme red|blue]\n"
                           "       skin-builder --table FILE.png [--scheme red|blue]\n"
                           "       skin-builder --help\n";

const char* const SHelp =
    "Draws the default skin of the table; needs the font WenQuanYi Micro Hei (fonts-wqy-microhei).\n"
    "\n"
    "options:\n"
    "  --image-folder DIR   writes both packs, Ad.png, Logo1.png and Icon.bmp into DIR (with --face-folder)\n"
    "  --face-folder DIR    writes the host's face pictures (FaceList.png, Big/0.png ...) into DIR\n"
    "  --preview FILE.png   draws every picture of one pack onto a contact sheet\n"
    "  --table FILE.png     draws a table composed from the pack's pictures at their places\n"
    "  --scheme red|blue    the pack that --preview and --table draw (red when not given)\n"
    "  --help               prints this text\n"
    "exit status:\n"
    "  0  the skin or the picture is written (or --help)\n"
    "  1  drawing or writing failed; the reason is on standard error\n"
    "  2  the command line is wrong; the usage is on standard error\n";

} // namespace

int main(int Argc, char** Argv) {
    // Help is answered before any Qt object exists, and only when it is the sole argument; --help
    // among other words goes to Parse.
    if (Argc == 2 && std::string(Argv[1]) == "--help") {
        std::cout << SUsage << '\n' << SHelp;
        return 0;
    }
    // Drawing needs no display: the offscreen platform is chosen unless the variable already holds
    // a value, which then wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(Argc, Argv);
    try {
        // Parse gets the arguments without the program name. An empty result means a malformed
        // command line and exit status 2, while anything Parse or Run throws becomes exit status 1
        // with its message.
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
