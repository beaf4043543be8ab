/*
 * Implements TIniFile by loading the whole file into a TIniDocument on every call and, for writes,
 * saving the edited document back with one atomic replacement. Reads and writes use different
 * loaders: a read treats an unreadable file as empty, while a write lets the read failure
 * propagate. The encoding selects the per-line byte converters. Numbers and booleans are stored as
 * decimal text and parsed back by ParseInteger. Nothing is cached, so each call sees the file as
 * it is on disk at that moment.
 */
#include "platform/IniFile.h"

#include "base/GbkText.h"
#include "platform/AtomicFile.h"
#include "platform/IniDocument.h"

#include <optional>
#include <stdexcept>

namespace {

// Identity conversion for UTF-8 files, whose bytes already are the document's text.
std::string SameBytes(std::string_view Text) {
    return std::string(Text);
}

TIniDocument MakeDocument(const std::string& Bytes, TIniEncoding Encoding) {
    if (Encoding == TIniEncoding::Gbk) return TIniDocument(Bytes, GbkToUtf8, Utf8ToGbk);
    return TIniDocument(Bytes, SameBytes, SameBytes);
}

// For reading: a file that is missing or cannot be read is empty.
TIniDocument LoadForRead(const std::string& FileName, TIniEncoding Encoding) {
    std::optional<std::string> Bytes;
    try {
        Bytes = ReadFileBytes(FileName);
    } catch (const std::runtime_error&) {
    }
    return MakeDocument(Bytes.value_or(""), Encoding);
}

// For writing: a file that exists but cannot be read raises, since rewriting it would lose its content.
TIniDocument LoadForWrite(const std::string& FileName, TIniEncoding Encoding) {
    // An absent file gives an empty document, so the first write creates it; exceptions from
    // ReadFileBytes reach the caller.
    return MakeDocument(ReadFileBytes(FileName).value_or(""), Encoding);
}

int HexDigit(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

// Decimal with an optional sign, or "$"/"0x" followed by up to eight hex digits (taken as 32 bits, so
// "$FFFFFFFF" is -1).
std::optional<std::int32_t> ParseInteger(std::string_view Text) {
    bool Negative = false;
    // At most one sign, before any prefix: "-$10" gives -16, while "$-10" is rejected by the digit
    // loop.
    if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    unsigned Base = 10;
    if (!Text.empty() && Text.front() == '$') {
        Base = 16;
        Text.remove_prefix(1);
    } else if (Text.size() > 1 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
        Base = 16;
        Text.remove_prefix(2);
    }
    if (Text.empty()) return std::nullopt;
    std::uint64_t Value = 0;
    for (const char C : Text) {
        const int Digit = HexDigit(C);
        if (Digit < 0 || static_cast<unsigned>(Digit) >= Base) return std::nullopt;
        Value = Value * Base + static_cast<unsigned>(Digit);
        // Stopping at 32 bits after each digit keeps the 64-bit accumulator from overflowing,
        // since the next step multiplies at most 0xFFFFFFFF by 16.
        if (Value > 0xFFFFFFFFu) return std::nullopt;
    }
    if (Base == 16) {
        const auto Bits = static_cast<std::uint32_t>(Value);
        // Hex keeps the bit pattern, and negation wraps modulo 2^32: "-$1" becomes 0xFFFFFFFF,
        // which is -1.
        return static_cast<std::int32_t>(Negative ? 0u - Bits : Bits);
    }
    // Decimal must fit int32: "-2147483648" passes the 0x80000000 limit, while "2147483648" gives
    // nullopt and so the caller's default.
    if (Value > (Negative ? 0x80000000u : 0x7FFFFFFFu)) return std::nullopt;
    return static_cast<std::int32_t>(Negative ? -static_cast<std::int64_t>(Value)
                                              : static_cast<std::int64_t>(Value));
}

} // namespace

TIniFile::TIniFile(std::string FileName, TIniEncoding Encoding)
    : FFileName(std::move(FileName)), FEncoding(Encoding) {}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key,
                                 const std::string& Default) const {
    return LoadForRead(FFileName, FEncoding).Find(Section, Key).value_or(Default);
}

std::int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Key,
                                   std::int32_t Default) const {
    const std::optional<std::string> Text = LoadForRead(FFileName, FEncoding).Find(Section, Key);
    if (!Text) return Default;
    return ParseInteger(*Text).value_or(Default);
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const {
    // Default goes in as 1 or 0, so a missing or non-numeric value such as "yes" returns Default,
    // and any other number, for example "2" or "$FF", is true.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Key, const std::string& Value) {
    WriteStrings(Section, {{Key, Value}});
}

void TIniFile::WriteStrings(const std::string& Section,
                            const std::vector<std::pair<std::string, std::string>>& Values) {
    // All keys are set on one loaded document before a single save, which makes the batch appear
    // at once.
    TIniDocument Document = LoadForWrite(FFileName, FEncoding);
    for (const auto& [Key, Value] : Values)
        Document.Set(Section, Key, Value);
    WriteFileAtomically(FFileName, Document.Bytes());
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Key, std::int32_t Value) {
    WriteString(Section, Key, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Key, bool Value) {
    WriteString(Section, Key, Value ? "1" : "0");
}

std::vector<std::string> TIniFile::ReadSections() const {
    return LoadForRead(FFileName, FEncoding).Sections();
}

std::vector<std::string> TIniFile::ReadSection(const std::string& Section) const {
    return LoadForRead(FFileName, FEncoding).Keys(Section);
}

bool TIniFile::SectionExists(const std::string& Section) const {
    return LoadForRead(FFileName, FEncoding).HasSection(Section);
}

bool TIniFile::ValueExists(const std::string& Section, const std::string& Key) const {
    return LoadForRead(FFileName, FEncoding).Find(Section, Key).has_value();
}

void TIniFile::EraseSection(const std::string& Section) {
    TIniDocument Document = LoadForWrite(FFileName, FEncoding);
    // Saved only when something was removed, so erasing from a missing file does not create it.
    if (Document.EraseSection(Section)) WriteFileAtomically(FFileName, Document.Bytes());
}

void TIniFile::DeleteKey(const std::string& Section, const std::string& Key) {
    TIniDocument Document = LoadForWrite(FFileName, FEncoding);
    if (Document.DeleteKey(Section, Key)) WriteFileAtomically(FFileName, Document.Bytes());
}
