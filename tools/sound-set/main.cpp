// sound-set: the table's default sound folder.
//   sound-set plan FILE     writes the plan (every file and the commands that make it) to FILE
//   sound-set make FOLDER   makes every file of the set in FOLDER with sox, espeak-ng and lame
// Exit status 0 on success, 1 when a command fails, 2 for a wrong command line.
#include "sound-set/SoundSetMaker.h"
#include "sound-set/SoundSetPlan.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

int main(int Argc, char** Argv) {
    const std::string Command = Argc == 3 ? Argv[1] : "";
    if (Command != "plan" && Command != "make") {
        std::cerr << "usage: sound-set plan FILE\n       sound-set make FOLDER\n";
        return 2;
    }
    try {
        const std::vector<TSoundSetItem> Items = TSoundSetPlan::Items();
        if (Command == "make") {
            TSoundSetMaker::Make(Items, Argv[2]);
            return 0;
        }
        std::ofstream Plan(Argv[2], std::ios::binary);
        Plan << TSoundSetPlan::Text(Items);
        if (!Plan.flush()) throw std::runtime_error(std::string("sound-set: cannot write ") + Argv[2]);
        return 0;
    } catch (const std::exception& Error) {
        std::cerr << Error.what() << '\n';
        return 1;
    }
}
