// pack-tool: writes and reads the skin's resource packs; `pack-tool --help` describes the commands.
#include "pack-tool/PackToolCommands.h"
#include "resources/IntegerText.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The usage goes alone to standard error for a wrong command line, and to standard output ahead of
// SHelp for --help.
const char* const SUsage = "usage: pack-tool create OUT.dat DIR [--pack-key K] [--file-key K]\n"
                           "       pack-tool list PACK.dat\n"
                           "       pack-tool extract PACK.dat DIR\n"
                           "       pack-tool verify PACK.dat\n"
                           "       pack-tool --help\n";

const char* const SHelp =
    "Writes and reads the resource packs of a skin.\n"
    "\n"
    "commands:\n"
    "  create OUT.dat DIR    packs the files of DIR (and of its subfolders, one level) into OUT.dat\n"
    "  list PACK.dat         prints each file of the pack: its size, a tab, its name\n"
    "  extract PACK.dat DIR  writes every file of the pack into DIR, made when missing\n"
    "  verify PACK.dat       loads and checks the pack and says what it holds\n"
    "options:\n"
    "  --pack-key K          create: the key of the data area, 0 to 255 (random when not given)\n"
    "  --file-key K          create: the key of each file, 0 to 255 (random per file when not given)\n"
    "  --help                prints this text\n"
    "exit status:\n"
    "  0  the command succeeded (or --help)\n"
    "  1  the command failed; the reason is on standard error\n"
    "  2  the command line is wrong; the usage is on standard error\n";

// Thrown for any malformed command line. It does not derive from std::exception, so main catches
// it separately and maps it to exit status 2 rather than 1.
struct EUsage {};

std::uint8_t ParseKey(const std::string& Text) {
    const auto Value = TryStrToInt(Text);
    // Only whole numbers from 0 to 255 pass. "256", "-1" or a non-number makes the whole command
    // line a usage error.
    if (!Value || *Value < 0 || *Value > 255) throw EUsage();
    return static_cast<std::uint8_t>(*Value);
}

TPackCreateOptions ParseCreateOptions(const std::vector<std::string>& Args) {
    TPackCreateOptions Options;
    // Options start after "create OUT.dat DIR" and come in name-value pairs. A trailing name
    // without a value, or an unknown name, is a usage error, and a repeated option keeps its last
    // value.
    for (std::size_t I = 3; I < Args.size(); I += 2) {
        if (I + 1 >= Args.size()) throw EUsage();
        if (Args[I] == "--pack-key")
            Options.PackKey = ParseKey(Args[I + 1]);
        else if (Args[I] == "--file-key")
            Options.FileKey = ParseKey(Args[I + 1]);
        else
            throw EUsage();
    }
    return Options;
}

void Run(const std::vector<std::string>& Args) {
    // An empty argument list gives an empty Command, which matches nothing. Each command needs an
    // exact argument count (create at least three), so extra words become a usage error.
    const std::string Command = Args.empty() ? std::string() : Args[0];
    if (Command == "create" && Args.size() >= 3)
        CreatePack(Args[1], Args[2], ParseCreateOptions(Args));
    else if (Command == "list" && Args.size() == 2)
        ListPack(Args[1], std::cout);
    else if (Command == "extract" && Args.size() == 3)
        ExtractPack(Args[1], Args[2]);
    else if (Command == "verify" && Args.size() == 2)
        VerifyPack(Args[1], std::cout);
    else
        throw EUsage();
}

} // namespace

int main(int Argc, char** Argv) {
    // --help is recognised only as the sole argument; combined with anything else it reaches Run
    // and fails as a usage error.
    if (Argc == 2 && std::string(Argv[1]) == "--help") {
        std::cout << SUsage << '\n' << SHelp;
        return 0;
    }
    try {
        // Argv[0] is skipped, so Args[0] is the command word.
        Run(std::vector<std::string>(Argv + 1, Argv + Argc));
        return 0;
    } catch (const EUsage&) {
        std::cerr << SUsage;
        return 2;
    } catch (const std::exception& Error) {
        std::cerr << "pack-tool: " << Error.what() << '\n';
        return 1;
    }
}
