/*
 * Builds a test bench around one table form. The constructor routes reported errors, plain
 * messages and sound commands into the fixture's vectors and recording backend. It then lays out a
 * temporary module folder whose Image and Sound subfolders link to the generated skin and sound
 * sets under the plugin class-id name, and hands that folder to the share hub. Option-file and
 * image-folder helpers all derive their paths from the same temporary folder, and the tests write
 * options or packs there before calling Start. The static helpers read, rebuild and decode packs
 * straight from the generated image folder and need no fixture instance.
 */
#include "table/TableFormFixture.h"

#include "base/GbkText.h"
#include "platform/ErrorReporter.h"
#include "platform/IniFile.h"
#include "plugin/PluginComServer.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/PackToolDoUnpackSteamMgr.h"
#include "table/PlainMessage.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives every fixture in one process a distinct cookie: the process id shifted left 20 bits, plus
// 0x80000, plus a per-process counter. With pid 5 the first call yields 5·1048576 + 524288 + 1 =
// 5767169, and the next call yields 5767170.
std::int64_t UniqueCookie() {
    static std::int64_t Counter = 0;
    return (static_cast<std::int64_t>(getpid()) << 20) + 0x80000 + ++Counter;
}

// Copies the stream's whole content, Size() bytes from Memory(), whatever its current position.
std::vector<std::uint8_t> StreamBytes(const TMemoryStream& Stream) {
    return std::vector<std::uint8_t>(Stream.Memory(), Stream.Memory() + Stream.Size());
}

} // namespace

// Share binds to the hub owned by Form, so Form must already exist; members initialise in
// declaration order, and the header declares Form before Share and Cookie.
TTableFormFixture::TTableFormFixture() : Share(*Form.PluginShare()), Cookie(UniqueCookie()) {
    // The handlers capture this, so the destructor resets them before the vectors they push into
    // are destroyed.
    SetErrorReporter([this](const std::string& Message) { Errors.push_back(Message); });
    SetPlainMessageHandler([this](const std::string& Text) { Messages.push_back(Text); });
    SetMciBackend(Sounds);
    // The trailing slash lets the subfolder paths below, and the hub's folder, be built by plain
    // concatenation.
    const std::string Module = ModuleFolder.path().toStdString() + "/";
    fs::create_directories(Module + "Image");
    fs::create_directories(Module + "Sound");
    // The links are in place of copies, so the form reads the build's generated files directly;
    // UseOwnImageFolder later swaps the image link for a real folder.
    fs::create_directory_symlink(GeneratedImageFolder(), Module + "Image/" + TPluginComServer::ClassIdText());
    fs::create_directory_symlink(GENERATED_SOUND_FOLDER, Module + "Sound/" + TPluginComServer::ClassIdText());
    Share.SetModuleFolder(Module);
}

// Host was created with new in the header and is handed back through Release. The global hooks are
// reset so that later tests never call into this destroyed fixture.
TTableFormFixture::~TTableFormFixture() {
    Host->Release();
    SetMciBackend(nullptr);
    SetPlainMessageHandler(nullptr);
    SetErrorReporter(nullptr);
}

// The host is set before StartPlugin, which receives the cookie, the form's native window id and
// OwnID.
void TTableFormFixture::Start() {
    Share.SetInterface(Host);
    Share.StartPlugin("斗地主", "自己", Cookie, static_cast<std::int64_t>(Form.winId()), OwnID, 3);
}

std::string TTableFormFixture::OptionFile() const {
    return ModuleFolder.path().toStdString() + "/" + TPluginComServer::ClassIdText() + ".ini";
}

void TTableFormFixture::WriteOptions(const std::string& Text) const {
    if (Text.empty()) {
        fs::remove(OptionFile());
        return;
    }
    // The text is written in binary so that the GBK bytes from Utf8ToGbk reach the disk unchanged.
    std::ofstream(OptionFile(), std::ios::binary) << Utf8ToGbk(Text);
}

// Opens the file afresh on each call, so it reflects values written after Start as well as those
// from WriteOptions.
std::string TTableFormFixture::StoredOption(const std::string& Key) const {
    return TIniFile(OptionFile()).ReadString("Option", Key, "");
}

std::string TTableFormFixture::ImageFolder() const {
    return ModuleFolder.path().toStdString() + "/Image/" + TPluginComServer::ClassIdText() + "/";
}

// ImageFolder ends in a slash, so parent_path() yields the folder itself, which is the symlink.
// Removing a symlink removes only the link, not the generated files. A real folder then gets links
// to every generated file except the .dat ones, which are left for WritePack.
void TTableFormFixture::UseOwnImageFolder() const {
    const std::string Folder = ImageFolder();
    fs::remove(fs::path(Folder).parent_path());
    fs::create_directory(Folder);
    for (const fs::directory_entry& Entry : fs::directory_iterator(GeneratedImageFolder()))
        if (Entry.path().extension() != ".dat")
            fs::create_symlink(Entry.path(), Folder + Entry.path().filename().string());
}

// Write packs only after UseOwnImageFolder; before that, this path would write through the link
// into the generated folder.
void TTableFormFixture::WritePack(const std::string& Name, const std::vector<std::uint8_t>& Bytes) const {
    std::ofstream(ImageFolder() + Name, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
}

std::string TTableFormFixture::GeneratedImageFolder() {
    return GENERATED_SKIN_FOLDER;
}

// A missing file gives an empty vector, because the stream fails at once.
std::vector<std::uint8_t> TTableFormFixture::GeneratedPack(const std::string& Name) {
    std::ifstream File(GeneratedImageFolder() + "/" + Name, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

// Root files absent from Replace are copied, an entry holding bytes substitutes them, and
// std::nullopt drops the file. Every folder file is copied unchanged, and Replace keys that name
// no root file are ignored.
std::vector<std::uint8_t> TTableFormFixture::RepackedSkin(const std::string& Name,
                                                          const TReplacedFiles& Replace) {
    TPackToolDoUnpackSteamMgr Source;
    Source.LoadPack(GeneratedImageFolder() + "/" + Name);
    TPackToolDoPackSteamMgr Pack;
    std::unique_ptr<TMemoryStream> Stream;
    for (const TPackFileInfo& File : Source.Header().Files) {
        const auto Replaced = Replace.find(File.FileName);
        if (Replaced == Replace.end()) {
            // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
            // returning void.
            EXPECT_TRUE(Source.ExtractFile(File.FileName, Stream)) << File.FileName;
            Pack.AddFile(File.FileName, StreamBytes(*Stream));
        } else if (Replaced->second) {
            Pack.AddFile(File.FileName, *Replaced->second);
        }
    }
    for (const TPackFileFolder& Folder : Source.Header().Folders)
        for (const TPackFileInfo& File : Folder.Files) {
            EXPECT_TRUE(Source.ExtractFolderFile(Folder, File.FileName, Stream)) << File.FileName;
            Pack.AddFolderFile(Folder.FolderName, File.FileName, StreamBytes(*Stream));
        }
    return Pack.SavePackToBytes();
}

TPngObject TTableFormFixture::PackPicture(const std::string& Pack, const std::string& Name) {
    TPackToolDoUnpackSteamMgr Source;
    Source.LoadPack(GeneratedImageFolder() + "/" + Pack);
    std::unique_ptr<TMemoryStream> Stream;
    TPngObject Picture;
    // A missing name records a failure and returns a default-constructed picture, so the test goes
    // on to its comparisons.
    if (!Source.ExtractFile(Name, Stream)) {
        ADD_FAILURE() << Name << " is not in " << Pack;
        return Picture;
    }
    // Rewound so that decoding starts at the first byte, whatever position extraction left.
    Stream->SetPosition(0);
    Picture.LoadFromStream(*Stream);
    return Picture;
}
