/*
 * Converts between UTF-8 and GBK through iconv, opening one handle per call. The byte-count
 * helpers convert character by character to find where a GBK limit falls, and Utf16Length reads
 * only UTF-8 lead bytes, converting nothing.
 */
#include "base/GbkText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace {

// One conversion direction; invalid or unmappable input is replaced by '?' one input unit at a time.
std::string Convert(const char* To, const char* From, std::string_view Input, std::size_t InvalidStep) {
    iconv_t Cd = iconv_open(To, From);
    if (Cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("GBK conversion is not available");
    std::string Output;
    Output.reserve(Input.size() * 2 + 4);
    char* In = const_cast<char*>(Input.data());
    std::size_t InLeft = Input.size();
    char Buffer[256];
    while (InLeft > 0) {
        char* Out = Buffer;
        std::size_t OutLeft = sizeof Buffer;
        // iconv advances In and Out as it works; the bytes written are appended, and E2BIG only
        // means the buffer filled, so the loop calls again.
        const std::size_t Done = iconv(Cd, &In, &InLeft, &Out, &OutLeft);
        Output.append(Buffer, static_cast<std::size_t>(Out - Buffer));
        if (Done != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // EILSEQ or EINVAL: skip one unit of bad input (a whole UTF-8 sequence, or one GBK byte).
        std::size_t Skip = 1;
        // Example: a four-byte UTF-8 character GBK cannot hold, a lead byte then three bytes of
        // the form 10xxxxxx, is skipped whole and yields one '?'.
        if (InvalidStep == 0) { // UTF-8 input: skip the continuation bytes of the character too
            while (Skip < InLeft && (static_cast<unsigned char>(In[Skip]) & 0xC0) == 0x80)
                ++Skip;
        }
        In += Skip;
        InLeft -= Skip;
        Output.push_back('?');
        // Resets the conversion state before converting resumes after the skipped input.
        iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(Cd);
    return Output;
}

// Byte length of the UTF-8 character starting with Lead (1 for a stray byte).
std::size_t Utf8CharLength(unsigned char Lead) {
    if (Lead < 0x80) return 1;
    if ((Lead & 0xE0) == 0xC0) return 2;
    if ((Lead & 0xF0) == 0xE0) return 3;
    if ((Lead & 0xF8) == 0xF0) return 4;
    return 1;
}

} // namespace

std::string Utf8ToGbk(std::string_view Utf8) {
    return Convert("GBK", "UTF-8", Utf8, 0);
}

std::string GbkToUtf8(std::string_view Gbk) {
    return Convert("UTF-8", "GBK", Gbk, 1);
}

std::size_t GbkLength(std::string_view Utf8) {
    return Utf8ToGbk(Utf8).size();
}

std::string CutToGbkBytes(std::string_view Utf8, std::size_t MaxBytes) {
    std::size_t Used = 0;
    std::size_t Pos = 0;
    while (Pos < Utf8.size()) {
        const std::size_t Len =
            std::min(Utf8CharLength(static_cast<unsigned char>(Utf8[Pos])), Utf8.size() - Pos);
        // Each character is converted alone, and one GBK cannot hold counts 1 byte for its '?'.
        // Example: "ab" followed by a two-byte GBK character, with MaxBytes 3, stops at 2 + 2 > 3
        // and returns "ab".
        const std::size_t Bytes = Utf8ToGbk(Utf8.substr(Pos, Len)).size();
        if (Used + Bytes > MaxBytes) break;
        Used += Bytes;
        Pos += Len;
    }
    return std::string(Utf8.substr(0, Pos));
}

std::string ReadGbkField(const std::uint8_t* Field, std::size_t Size) {
    const void* Nul = std::memchr(Field, 0, Size);
    const std::size_t Len =
        Nul ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(Nul) - Field) : Size;
    return GbkToUtf8(std::string_view(reinterpret_cast<const char*>(Field), Len));
}

void WriteGbkField(std::string_view Utf8, std::uint8_t* Field, std::size_t Size) {
    const std::string Gbk = Utf8ToGbk(CutToGbkBytes(Utf8, Size));
    // The zeroed field pads what is left. A text filling all Size bytes gets no NUL, which
    // ReadGbkField handles by taking the whole field.
    std::memset(Field, 0, Size);
    std::memcpy(Field, Gbk.data(), Gbk.size());
}

std::size_t Utf16Length(std::string_view Utf8) {
    std::size_t Units = 0;
    for (std::size_t Pos = 0; Pos < Utf8.size();) {
        const std::size_t Len = Utf8CharLength(static_cast<unsigned char>(Utf8[Pos]));
        // A four-byte sequence needs a surrogate pair. A cut-off sequence at the end still counts,
        // because the loop stops once Pos passes the end.
        Units += Len == 4 ? 2 : 1;
        Pos += Len;
    }
    return Units;
}
