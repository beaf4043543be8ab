// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

class TTempFolder {
public:
    TTempFolder() {
        std::string Pattern = (std::filesystem::temp_directory_path() / "pellimor-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, which needs the string's writable buffer.
        if (!mkdtemp(Pattern.data())) throw std::runtime_error("mkdtemp failed");
        FPath = Pattern;
    }
    ~TTempFolder() {
        std::error_code Ignored;
        // Owner permissions are given back to the folder first, so a test that made it read-only
        // cannot stop the removal; errors are ignored because a destructor must not throw.
        std::filesystem::permissions(FPath, std::filesystem::perms::owner_all, Ignored);
        std::filesystem::remove_all(FPath, Ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    std::string File(std::string_view Name) const { return FPath + "/" + std::string(Name); }

    // Writes in binary, replacing any file of that name, and returns the full path; a failed write
    // is not reported.
    std::string Write(std::string_view Name, std::string_view Bytes) const {
        const std::string Target = File(Name);
        std::ofstream(Target, std::ios::binary)
            .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
        return Target;
    }
    static std::string Read(const std::string& File) {
        std::ifstream In(File, std::ios::binary);
        // A file that cannot be opened gives an empty string.
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

private:
    std::string FPath;
};
