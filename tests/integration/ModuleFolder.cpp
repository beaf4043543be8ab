/*
 * Builds a throwaway copy of the table module's folder under the temp directory: the built module
 * is hard-linked in, or copied when linking fails, each sibling folder of the build except Sound
 * is symlinked, and the sound folder named by the class id gets links to the build's sounds. Each
 * room sound still missing then gets a 10 ms silent WAVE, and the option file is named after the
 * same class id text. All paths derive from FPath, which the destructor removes with everything in
 * it.
 */
#include "integration/ModuleFolder.h"

#include "base/GbkText.h"
#include "platform/Com.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The sounds the room rules play, whether or not the build has made them yet.
const char* const RoomSounds[] = {"Ready.wav",       "Start.wav",        "GameOver.wav",
                                  "Public_BeOn.wav", "Public_BeOff.wav", "Public_Information.wav",
                                  "Public_Exit.wav", "Public_Error.wav"};

std::string ClassIdText() {
    return GUIDToString(CLSID_PellimorTable);
}

// 10 ms of silence: 8 kHz, 16-bit mono PCM.
void WriteSilentWave(const fs::path& File) {
    // 80 samples at 8000 Hz last 10 ms; at 2 bytes a sample the data chunk holds 160 bytes.
    const std::uint32_t Samples = 80, DataSize = Samples * 2;
    std::ofstream Out(File, std::ios::binary);
    const auto U32 = [&](std::uint32_t V) { Out.write(reinterpret_cast<const char*>(&V), 4); };
    const auto U16 = [&](std::uint16_t V) { Out.write(reinterpret_cast<const char*>(&V), 2); };
    Out.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
    // header, then the data, so 36 + 160 = 196.
    U32(36 + DataSize);
    Out.write("WAVEfmt ", 8);
    U32(16);
    U16(1);
    U16(1);
    U32(8000);
    // Byte rate is 8000 samples a second times 2 bytes = 16000, and each block holds those 2
    // bytes.
    U32(16000);
    U16(2);
    U16(16);
    Out.write("data", 4);
    U32(DataSize);
    const std::string Silence(DataSize, '\0');
    Out.write(Silence.data(), DataSize);
}

} // namespace

TModuleFolder::TModuleFolder(const std::string& BuiltModule) {
    std::string Template = (fs::temp_directory_path() / "pellimor-table-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of Template's own buffer in place, so Template names the new
    // folder afterwards.
    if (!mkdtemp(Template.data())) throw std::runtime_error("cannot make a module folder under " + Template);
    FPath = Template + "/";
    const fs::path Built(BuiltModule);
    FModuleName = Built.filename().string();

    std::error_code Error;
    // A hard link fails across file systems; the error_code form reports that without throwing,
    // and copying takes over.
    fs::create_hard_link(Built, ModuleFile(), Error);
    if (Error) fs::copy_file(Built, ModuleFile());
    // Sound is skipped because this folder makes its own sound folder below.
    for (const fs::directory_entry& Entry : fs::directory_iterator(Built.parent_path()))
        if (Entry.is_directory() && Entry.path().filename() != "Sound")
            fs::create_directory_symlink(Entry.path(), FPath + Entry.path().filename().string());

    fs::create_directories(SoundFolder());
    const fs::path BuiltSounds = Built.parent_path() / "Sound" / ClassIdText();
    if (fs::is_directory(BuiltSounds))
        for (const fs::directory_entry& Entry : fs::directory_iterator(BuiltSounds))
            fs::create_symlink(Entry.path(), SoundFolder() + Entry.path().filename().string());
    for (const char* Name : RoomSounds)
        if (!fs::exists(SoundFolder() + Name)) AddSound(Name);
}

TModuleFolder::~TModuleFolder() {
    std::error_code Ignored;
    // The error_code form keeps the destructor from throwing.
    fs::remove_all(FPath, Ignored);
}

std::string TModuleFolder::ModuleFile() const {
    return FPath + FModuleName;
}

std::string TModuleFolder::SoundFolder() const {
    return FPath + "Sound/" + ClassIdText() + "/";
}

void TModuleFolder::WriteOptions(const std::string& Text) const {
    const std::string File = FPath + ClassIdText() + ".ini";
    if (Text.empty()) {
        fs::remove(File);
        return;
    }
    // The text is converted from UTF-8 to GBK as it is written; the temporary stream is closed at
    // the end of the statement.
    std::ofstream(File, std::ios::binary) << Utf8ToGbk(Text);
}

void TModuleFolder::AddSound(const std::string& Name) const {
    WriteSilentWave(SoundFolder() + Name);
}
