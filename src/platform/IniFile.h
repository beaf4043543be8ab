// The per-table option file: an INI profile file with the semantics of the platform's profile API.
// Sections and keys match without regard to ASCII case; the first section and the first key of a name
// win. Values are read with surrounding blanks (and one pair of surrounding quotes) removed; lines
// starting with ';' are comments. The file is GBK on disk (or UTF-8 when asked); every string here is
// UTF-8. A missing file reads as empty. Each write goes to disk at once through a temporary file in the
// same folder and a rename, so a failed write never loses the file; lines the write does not touch keep
// their bytes. Line breaks inside a section, key or value would forge other lines and become blanks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class TIniEncoding { Gbk, Utf8 };

class TIniFile {
public:
    explicit TIniFile(std::string FileName, TIniEncoding Encoding = TIniEncoding::Gbk);

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& Section, const std::string& Key,
                           const std::string& Default) const;
    // Decimal, or hexadecimal with "$" or "0x"; Default when missing or malformed.
    std::int32_t ReadInteger(const std::string& Section, const std::string& Key, std::int32_t Default) const;
    // ReadInteger(...) != 0.
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;

    // Raises std::runtime_error with the file name when the file cannot be written.
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    // Several keys of one section in one replacement of the file: a reader sees all of them or none.
    void WriteStrings(const std::string& Section,
                      const std::vector<std::pair<std::string, std::string>>& Values);
    void WriteInteger(const std::string& Section, const std::string& Key, std::int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Key, bool Value); // "1" / "0"

    std::vector<std::string> ReadSections() const;
    std::vector<std::string> ReadSection(const std::string& Section) const; // the keys, in file order
    bool SectionExists(const std::string& Section) const;
    bool ValueExists(const std::string& Section, const std::string& Key) const;
    // Removes every section of that name, with its keys and comments.
    void EraseSection(const std::string& Section);
    // Removes the key (every line of that name in the first section of that name).
    void DeleteKey(const std::string& Section, const std::string& Key);

private:
    std::string FFileName;
    TIniEncoding FEncoding;
};
