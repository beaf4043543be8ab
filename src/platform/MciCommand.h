// Multimedia command strings: the small language the table sends to play sounds.
//   open "FILE" alias NAME      open a sound file under a name (without alias the name is FILE)
//   play NAME [repeat]          start it (from the beginning), looping with repeat
//   stop NAME                   stop it
//   close NAME                  stop it and forget it ("close all" closes every name)
// Words are separated by blanks; a word in double quotes may hold blanks. Command words and names match
// without regard to ASCII case. File names are UTF-8 paths.
// Unknown commands, unknown names and files that cannot be opened fail quietly: the result is not 0 and
// nothing is raised. Sounds play through SDL2_mixer, each name on its own channel so sounds overlap.
// Setting the environment variable PELLIMOR_MCI_RECORD to a file name appends every command as a line to
// that file instead (the recording backend), which is how a host or a test sees what the table played.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What executes the parsed commands.
class IMciBackend {
public:
    virtual ~IMciBackend() = default;
    virtual bool Open(const std::string& File, const std::string& Alias) = 0;
    virtual bool Play(const std::string& Alias, bool Repeat) = 0;
    virtual bool Stop(const std::string& Alias) = 0;
    virtual bool Close(const std::string& Alias) = 0; // "all" closes every alias
};

// Keeps the command lines it is given; every command succeeds unless the named file is missing (open),
// and only commands that succeed are kept. With a log file, each line is also appended to that file.
class TRecordingMciBackend : public IMciBackend {
public:
    TRecordingMciBackend() = default;
    explicit TRecordingMciBackend(std::string LogFile);

    bool Open(const std::string& File, const std::string& Alias) override;
    bool Play(const std::string& Alias, bool Repeat) override;
    bool Stop(const std::string& Alias) override;
    bool Close(const std::string& Alias) override;
    std::vector<std::string> Commands; // normalised: open "FILE" alias NAME / play NAME [repeat] / ...

private:
    void Record(std::string Line);
    std::string FLogFile;
};

// Results of MciSendString other than 0.
enum TMciResult : int {
    MciSyntaxError = 1,   // unknown command or word, missing name, unterminated quote
    MciCommandFailed = 2, // the backend refused: a file that cannot be opened, an unknown name
};

// Parses and runs one command. 0 on success, a non-zero error number otherwise. Never raises.
int MciSendString(std::string_view Command);

// Replaces the backend of the process (nullptr restores the default one); for tests and hosts.
void SetMciBackend(std::shared_ptr<IMciBackend> Backend);
