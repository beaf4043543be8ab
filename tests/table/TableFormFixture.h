// A table form started by its own share hub with a recording host, in a module folder of its own whose
// image and sound folders are the build's generated ones, so that the form loads the real skin. The option
// file is the folder's own. Errors the table reports, plain messages it shows and sound commands are
// collected.
#pragma once

#include "hosting/RecordingHost.h"
#include "platform/MciCommand.h"
#include "plugin/PluginShare50.h"
#include "resources/PngObject.h"
#include "table/TemplatePluginClientFrm.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TTableFormFixture : public testing::Test {
public:
    static constexpr std::int64_t OwnID = 40001;

    TTableFormFixture();
    ~TTableFormFixture() override;

    // Sets the host and starts the table as OwnID.
    void Start();
    // Writes the option file (UTF-8 text, GBK on disk); an empty text removes it.
    void WriteOptions(const std::string& Text) const;
    // A value of section "Option" as the file holds it now ("" when missing).
    std::string StoredOption(const std::string& Key) const;
    std::string OptionFile() const;

    // Gives the table an image folder of its own instead of the generated one: the generated files but the
    // two packs. The packs written then are the table's.
    void UseOwnImageFolder() const;
    void WritePack(const std::string& Name, const std::vector<std::uint8_t>& Bytes) const;
    std::string ImageFolder() const;

    // The generated skin: a pack's bytes, and the pack with some of its root files replaced (no bytes
    // remove the file).
    using TReplacedFiles = std::map<std::string, std::optional<std::vector<std::uint8_t>>>;
    static std::string GeneratedImageFolder();
    static std::vector<std::uint8_t> GeneratedPack(const std::string& Name);
    static std::vector<std::uint8_t> RepackedSkin(const std::string& Name, const TReplacedFiles& Replace);
    // A root picture of a generated pack, decoded.
    static TPngObject PackPicture(const std::string& Pack, const std::string& Name);

    std::vector<std::string> Errors;
    std::vector<std::string> Messages;
    QTemporaryDir ModuleFolder;
    std::shared_ptr<TRecordingMciBackend> Sounds = std::make_shared<TRecordingMciBackend>();
    TRecordingHost* Host = new TRecordingHost;
    TFormPluginClient Form;
    TPluginShare50& Share;
    const std::int64_t Cookie;
};
