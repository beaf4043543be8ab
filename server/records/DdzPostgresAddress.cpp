#include "records/DdzPostgresAddress.h"

#include <algorithm>
#include <cctype>
#include <libpq-fe.h>
#include <string_view>
#include <vector>

namespace {
constexpr std::string_view Schemes[] = {"postgresql://", "postgres://"};
constexpr std::string_view Hidden = "***";

bool StartsWithScheme(std::string_view Text) {
    return std::any_of(std::begin(Schemes), std::end(Schemes),
                       [&](std::string_view Scheme) { return Text.starts_with(Scheme); });
}

int HexValue(char Digit) {
    if (Digit >= '0' && Digit <= '9') return Digit - '0';
    Digit = static_cast<char>(std::tolower(static_cast<unsigned char>(Digit)));
    if (Digit >= 'a' && Digit <= 'f') return Digit - 'a' + 10;
    return -1;
}

// Percent-decoding that keeps a malformed sequence as written.
std::string PercentDecoded(std::string_view Text) {
    std::string Decoded;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '%' && I + 2 < Text.size()) {
            int High = HexValue(Text[I + 1]), Low = HexValue(Text[I + 2]);
            if (High >= 0 && Low >= 0) {
                Decoded += static_cast<char>(High * 16 + Low);
                I += 2;
                continue;
            }
        }
        Decoded += Text[I];
    }
    return Decoded;
}

// The password of a URI's user information: between the first ':' and the last '@' of the part before the
// query, as written.
std::string UriPassword(std::string_view Address) {
    if (!StartsWithScheme(Address)) return {};
    std::string_view Rest = Address.substr(Address.find("://") + 3);
    Rest = Rest.substr(0, Rest.find('?'));
    std::size_t At = Rest.rfind('@');
    if (At == std::string_view::npos) return {};
    std::string_view UserInfo = Rest.substr(0, At);
    std::size_t Colon = UserInfo.find(':');
    return Colon == std::string_view::npos ? std::string() : std::string(UserInfo.substr(Colon + 1));
}

// A keyword's value starting at Start: quoted ('...', with backslash escapes) or up to a space or '&'.
std::string ValueAt(std::string_view Address, std::size_t Start) {
    bool Quoted = Start < Address.size() && Address[Start] == '\'';
    if (Quoted) ++Start;
    std::size_t End = Start;
    for (; End < Address.size(); ++End) {
        char Char = Address[End];
        if (Quoted && Char == '\\')
            ++End;
        else if (Quoted ? Char == '\'' : Char == '&' || std::isspace(static_cast<unsigned char>(Char)))
            break;
    }
    return std::string(Address.substr(Start, std::min(End, Address.size()) - Start));
}

// Every value given as "password=..." (a URI's query parameter or a keyword pair, quoted or not), as written.
std::vector<std::string> KeywordPasswords(std::string_view Address) {
    std::vector<std::string> Values;
    constexpr std::string_view Keyword = "password";
    for (std::size_t At = Address.find(Keyword); At != std::string_view::npos;
         At = Address.find(Keyword, At + 1)) {
        std::size_t I = At + Keyword.size();
        while (I < Address.size() && std::isspace(static_cast<unsigned char>(Address[I])))
            ++I;
        if (I == Address.size() || Address[I] != '=') continue;
        ++I;
        while (I < Address.size() && std::isspace(static_cast<unsigned char>(Address[I])))
            ++I;
        Values.push_back(ValueAt(Address, I));
    }
    return Values;
}

// The password as libpq reads it from the address, when it can.
std::string ParsedPassword(const std::string& Address) {
    char* Error = nullptr;
    PQconninfoOption* Options = PQconninfoParse(Address.c_str(), &Error);
    PQfreemem(Error);
    std::string Password;
    for (PQconninfoOption* Option = Options; Option && Option->keyword; ++Option)
        if (std::string_view(Option->keyword) == "password" && Option->val) Password = Option->val;
    PQconninfoFree(Options);
    return Password;
}

// The pieces of a password between the characters that end a URI's user information: libpq splits a
// password written with a bare '@' or '/' there, and quotes the pieces as host, port or database.
std::vector<std::string> Pieces(const std::string& Password) {
    std::vector<std::string> Found;
    std::size_t Start = 0;
    for (std::size_t End; (End = Password.find_first_of("@/", Start)) != std::string::npos; Start = End + 1)
        Found.push_back(Password.substr(Start, End - Start));
    if (Start > 0) Found.push_back(Password.substr(Start));
    return Found;
}

void ReplaceAll(std::string& Text, const std::string& Secret) {
    for (std::size_t At = Text.find(Secret); At != std::string::npos;
         At = Text.find(Secret, At + Hidden.size()))
        Text.replace(At, Secret.size(), Hidden);
}
} // namespace

bool TDdzPostgresAddress::IsAddress(const std::string& Location) {
    return StartsWithScheme(Location);
}

std::string TDdzPostgresAddress::HidePassword(std::string Text, const std::string& Address) {
    std::vector<std::string> Secrets = KeywordPasswords(Address);
    const std::string Written = UriPassword(Address);
    Secrets.push_back(Written);
    for (std::string& Piece : Pieces(Written))
        Secrets.push_back(std::move(Piece));
    Secrets.push_back(ParsedPassword(Address));
    for (std::size_t I = 0, Count = Secrets.size(); I < Count; ++I)
        Secrets.push_back(PercentDecoded(Secrets[I]));
    // Longest first, so that a password written inside a longer spelling goes with the longer one.
    std::sort(Secrets.begin(), Secrets.end(),
              [](const std::string& A, const std::string& B) { return A.size() > B.size(); });
    for (const std::string& Secret : Secrets)
        if (!Secret.empty()) ReplaceAll(Text, Secret);
    return Text;
}
