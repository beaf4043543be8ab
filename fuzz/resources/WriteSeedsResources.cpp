// write_seeds_resources OUTDIR: writes the seed corpus of every fuzz target of fuzz/resources into
// OUTDIR/<target>/, everything made by our own writers (the packer, the profile API, the layout text, the
// skin builder and the picture encoders). Exit status 0, 1 when a seed cannot be made, 2 for a wrong
// command line.
#include "resources/WriteSeeds.h"
#include "skin-builder/SkinPaint.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>

int main(int Argc, char** Argv) {
    if (Argc != 2) {
        std::cerr << "usage: write_seeds_resources OUTDIR\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(Argc, Argv);
    try {
        TSkinPaint::RequireFont();
        TSeedFolder Seeds(Argv[1]);
        WritePackSeeds(Seeds);
        WriteIniSeeds(Seeds);
        WriteXmlSeeds(Seeds);
        WritePictureSeeds(Seeds);
        return 0;
    } catch (const std::exception& Error) {
        std::cerr << "write_seeds_resources: " << Error.what() << '\n';
        return 1;
    }
}
