// A private folder for the table module of one test process: the built module (hard-linked, so the
// module finds its option file, sounds and pictures here), the build's skin folders beside it, and a sound
// folder holding every sound the build made plus a short silent stand-in for each room sound the build
// did not make. Options are written per test; the folder goes with the object.
#pragma once

#include <string>
#include <vector>

class TModuleFolder {
public:
    explicit TModuleFolder(const std::string& BuiltModule);
    ~TModuleFolder();
    TModuleFolder(const TModuleFolder&) = delete;
    TModuleFolder& operator=(const TModuleFolder&) = delete;

    const std::string& Path() const { return FPath; } // with a trailing '/'
    std::string ModuleFile() const;
    std::string SoundFolder() const; // with a trailing '/'
    // The module's option file "{class id}.ini" with this content (UTF-8, written as GBK); an empty text
    // removes the file, so every option takes its default.
    void WriteOptions(const std::string& Text) const;
    // A sound file of this name in the sound folder, so that the table can play it.
    void AddSound(const std::string& Name) const;

private:
    std::string FPath;
    std::string FModuleName;
};
