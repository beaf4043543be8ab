/*
 * Each sound command the module runs is appended to a log file whose name is passed through an
 * environment variable and emptied when the log is built. Mark saves the file's current size in
 * bytes. Commands and Played then read only the lines appended after that point, and Played keeps
 * just the numbered-alias open commands.
 */
#include "integration/SoundLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

TSoundLog::TSoundLog(std::string File) : FFile(std::move(File)) {
    setenv("PELLIMOR_MCI_RECORD", FFile.c_str(), 1);
    // The temporary stream creates or empties the file, so lines from an earlier run never reach
    // Commands before the first Mark.
    std::ofstream(FFile, std::ios::trunc);
}

void TSoundLog::Mark() {
    std::error_code Error;
    FMark = std::filesystem::file_size(FFile, Error);
    // A missing or unreadable file sets the mark back to 0, and Commands then reads from the
    // start.
    if (Error) FMark = 0;
}

std::vector<std::string> TSoundLog::Commands() const {
    std::ifstream In(FFile, std::ios::binary);
    // The file is opened in binary mode so that the byte offset matches what file_size counted.
    In.seekg(static_cast<std::streamoff>(FMark));
    std::vector<std::string> Lines;
    for (std::string Line; std::getline(In, Line);)
        Lines.push_back(Line);
    return Lines;
}

std::vector<std::string> TSoundLog::Played() const {
    // open "FOLDER/NAME" alias ALIAS
    std::vector<std::string> Names;
    for (const std::string& Line : Commands()) {
        if (Line.rfind("open \"", 0) != 0) continue;
        const std::size_t Close = Line.find('"', 6);
        if (Close == std::string::npos) continue;
        // For open "snd/a.wav" alias 12, this takes the text after the last space, which gives
        // "12", and the file name becomes "a.wav".
        const std::string Alias = Line.substr(Line.rfind(' ') + 1);
        if (Alias.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string File = Line.substr(6, Close - 6);
        // When there is no '/', rfind gives npos, and npos + 1 wraps to 0, so the whole name is
        // kept.
        Names.push_back(File.substr(File.rfind('/') + 1));
    }
    return Names;
}
