/*
 * Splits command strings into words, dispatches them by verb to one process-wide backend, and maps
 * the backend's success to 0 or an error number. The backend is made on first use from the
 * environment and can be replaced at any time. One mutex guards both its creation and every
 * command run on it, so commands from several threads run one after another. The recording backend
 * turns each successful call back into a normalised command line.
 */
#include "platform/MciCommand.h"

#include "platform/SdlMciBackend.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace {

bool IsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

bool SameWord(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I) {
        const auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
        if (Lower(A[I]) != Lower(B[I])) return false;
    }
    return true;
}

// Blank-separated words, double quotes grouping; nullopt for a quote that is never closed.
std::optional<std::vector<std::string>> SplitWords(std::string_view Text) {
    std::vector<std::string> Words;
    std::size_t Pos = 0;
    for (;;) {
        while (Pos < Text.size() && IsBlank(Text[Pos]))
            ++Pos;
        if (Pos == Text.size()) return Words;
        // A quote only groups when it starts a word: ab"c d" splits at the blank into ab"c and d".
        // An empty pair "" gives an empty word.
        if (Text[Pos] == '"') {
            const std::size_t Close = Text.find('"', Pos + 1);
            if (Close == std::string_view::npos) return std::nullopt;
            Words.emplace_back(Text.substr(Pos + 1, Close - Pos - 1));
            Pos = Close + 1;
        } else {
            const std::size_t Start = Pos;
            while (Pos < Text.size() && !IsBlank(Text[Pos]))
                ++Pos;
            Words.emplace_back(Text.substr(Start, Pos - Start));
        }
    }
}

int Result(bool Done) {
    return Done ? 0 : MciCommandFailed;
}

int Execute(IMciBackend& Backend, const std::vector<std::string>& Words) {
    if (Words.size() < 2) return MciSyntaxError;
    const std::string& Verb = Words[0];
    const std::string& Name = Words[1];
    if (SameWord(Verb, "open")) {
        // Without alias the file name is also the name, so "open x.wav" is later played with "play
        // x.wav".
        if (Words.size() == 2) return Result(Backend.Open(Name, Name));
        if (Words.size() == 4 && SameWord(Words[2], "alias")) return Result(Backend.Open(Name, Words[3]));
        return MciSyntaxError;
    }
    if (SameWord(Verb, "play")) {
        if (Words.size() == 2) return Result(Backend.Play(Name, false));
        if (Words.size() == 3 && SameWord(Words[2], "repeat")) return Result(Backend.Play(Name, true));
        return MciSyntaxError;
    }
    if (Words.size() != 2) return MciSyntaxError;
    if (SameWord(Verb, "stop")) return Result(Backend.Stop(Name));
    // "ALL" in any case reaches the backend as lowercase "all", the spelling IMciBackend::Close
    // treats as every alias.
    if (SameWord(Verb, "close")) return Result(Backend.Close(SameWord(Name, "all") ? "all" : Name));
    return MciSyntaxError;
}

std::mutex BackendLock;
std::shared_ptr<IMciBackend> CurrentBackend;

std::shared_ptr<IMciBackend> MakeDefaultBackend() {
    const char* RecordFile = std::getenv("PELLIMOR_MCI_RECORD");
    // An empty variable counts as unset and gives the SDL backend.
    if (RecordFile && *RecordFile) return std::make_shared<TRecordingMciBackend>(RecordFile);
    return std::make_shared<TSdlMciBackend>();
}

bool IsFile(const std::string& File) {
    struct stat Info;
    return stat(File.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}

} // namespace

TRecordingMciBackend::TRecordingMciBackend(std::string LogFile) : FLogFile(std::move(LogFile)) {}

void TRecordingMciBackend::Record(std::string Line) {
    if (!FLogFile.empty()) {
        // Opened for each line, so that the file is complete whenever someone reads it.
        if (std::FILE* Log = std::fopen(FLogFile.c_str(), "ae")) {
            std::fprintf(Log, "%s\n", Line.c_str());
            std::fclose(Log);
        }
    }
    Commands.push_back(std::move(Line));
}

bool TRecordingMciBackend::Open(const std::string& File, const std::string& Alias) {
    // Only regular files pass, so a directory or a missing path fails the open and nothing is
    // recorded.
    if (!IsFile(File)) return false;
    Record("open \"" + File + "\" alias " + Alias);
    return true;
}

bool TRecordingMciBackend::Play(const std::string& Alias, bool Repeat) {
    Record("play " + Alias + (Repeat ? " repeat" : ""));
    return true;
}

bool TRecordingMciBackend::Stop(const std::string& Alias) {
    Record("stop " + Alias);
    return true;
}

bool TRecordingMciBackend::Close(const std::string& Alias) {
    Record("close " + Alias);
    return true;
}

int MciSendString(std::string_view Command) {
    try {
        const std::optional<std::vector<std::string>> Words = SplitWords(Command);
        if (!Words) return MciSyntaxError;
        // Splitting happens before the lock. The lock is held through Execute, so a SetMciBackend
        // call waits until the running command ends.
        std::lock_guard Guard(BackendLock);
        if (!CurrentBackend) CurrentBackend = MakeDefaultBackend();
        return Execute(*CurrentBackend, *Words);
    } catch (...) {
        return MciCommandFailed;
    }
}

void SetMciBackend(std::shared_ptr<IMciBackend> Backend) {
    std::lock_guard Guard(BackendLock);
    CurrentBackend = std::move(Backend);
}
