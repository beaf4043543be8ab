// sound-set: the table's default sound folder; `sound-set --help` describes the command line.
#include "sound-set/SoundSetMaker.h"
#include "sound-set/SoundSetPlan.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

namespace {

const char* const SUsage = "usage: sound-set plan FILE\n"
                           "       sound-set make FOLDER\n"
                           "       sound-set --help\n";

const char* const SHelp =
    "Makes the table's default sound set with sox, espeak-ng and lame.\n"
    "\n"
    "commands:\n"
    "  plan FILE      writes the plan (every file and the commands that make it) to FILE\n"
    "  make FOLDER    makes every file of the set in FOLDER, made when missing\n"
    "options:\n"
    "  --help         prints this text\n"
    "exit status:\n"
    "  0  the command succeeded (or --help)\n"
    "  1  the command failed; the reason is on standard error\n"
    "  2  the command line is wrong; the usage is on standard error\n";

} // namespace

int main(int Argc, char** Argv) {
    // Help counts only as the sole argument; it goes to standard output with exit status 0.
    if (Argc == 2 && std::string(Argv[1]) == "--help") {
        std::cout << SUsage << '\n' << SHelp;
        return 0;
    }
    // Any argument count other than two leaves the command empty, so it falls to the usage error
    // with status 2.
    const std::string Command = Argc == 3 ? Argv[1] : "";
    if (Command != "plan" && Command != "make") {
        std::cerr << SUsage;
        return 2;
    }
    try {
        // The plan is built before either command runs, so a voice file without a phrase fails
        // both plan and make with status 1.
        const std::vector<TSoundSetItem> Items = TSoundSetPlan::Items();
        if (Command == "make") {
            TSoundSetMaker::Make(Items, Argv[2]);
            return 0;
        }
        // Binary mode keeps each "\n" unchanged on every platform, so the text compares byte for
        // byte with the last plan.
        std::ofstream Plan(Argv[2], std::ios::binary);
        Plan << TSoundSetPlan::Text(Items);
        // A file that could not be opened also leaves the stream failed, so the flush check
        // reports it too.
        if (!Plan.flush()) throw std::runtime_error(std::string("sound-set: cannot write ") + Argv[2]);
        return 0;
    } catch (const std::exception& Error) {
        std::cerr << Error.what() << '\n';
        return 1;
    }
}
