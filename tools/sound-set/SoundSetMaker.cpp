/*
 * Runs each item's commands in order. In each word, {out} becomes the item's path under the folder
 * and {tmp} a per-item prefix inside a scratch folder, which is cleared before the run and removed
 * after it. Run spawns the first word through the PATH with the current environment, waits for it,
 * and raises if it cannot start or does not exit with status 0. A raise stops Make and leaves the
 * scratch folder for the next Make to clear.
 */
#include "sound-set/SoundSetMaker.h"

#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

namespace {

std::string Replaced(std::string Word, const std::string& Placeholder, const std::string& Value) {
    // The search resumes after the inserted value, so a value that itself holds the placeholder is
    // not replaced again; e.g. {tmp}a.wav with the prefix scratch/0- becomes scratch/0-a.wav.
    for (std::size_t At = Word.find(Placeholder); At != std::string::npos;
         At = Word.find(Placeholder, At + Value.size()))
        Word.replace(At, Placeholder.size(), Value);
    return Word;
}

void Run(const std::vector<std::string>& Command, const std::string& File) {
    std::vector<char*> Argv;
    for (const std::string& Word : Command)
        Argv.push_back(const_cast<char*>(Word.c_str()));
    Argv.push_back(nullptr);
    pid_t Child = 0;
    if (posix_spawnp(&Child, Argv[0], nullptr, nullptr, Argv.data(), environ) != 0)
        throw std::runtime_error("sound-set: cannot start " + Command[0] + " for " + File);
    int Status = 0;
    if (waitpid(Child, &Status, 0) != Child || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0)
        throw std::runtime_error("sound-set: " + Command[0] + " failed for " + File);
}

} // namespace

void TSoundSetMaker::Make(const std::vector<TSoundSetItem>& Items, const std::filesystem::path& Folder) {
    const std::filesystem::path Scratch = Folder / ".sound-set-scratch";
    std::filesystem::remove_all(Scratch);
    std::filesystem::create_directories(Scratch);
    int Number = 0;
    for (const TSoundSetItem& Item : Items) {
        const std::filesystem::path Target = Folder / Item.File;
        std::filesystem::create_directories(Target.parent_path());
        const std::string Tmp = (Scratch / (std::to_string(Number++) + "-")).string();
        for (const std::vector<std::string>& Command : Item.Commands) {
            std::vector<std::string> Words;
            for (const std::string& Word : Command)
                Words.push_back(Replaced(Replaced(Word, "{out}", Target.string()), "{tmp}", Tmp));
            Run(Words, Item.File);
        }
    }
    std::filesystem::remove_all(Scratch);
}
