/*
 * Both trims share one loop that strips from the front, then the back, returning a view into the
 * caller's text.
 */
#include "base/TextTrim.h"

namespace {

template <typename Predicate> std::string_view TrimWhere(std::string_view Text, Predicate Strip) {
    while (!Text.empty() && Strip(Text.front()))
        Text.remove_prefix(1);
    while (!Text.empty() && Strip(Text.back()))
        Text.remove_suffix(1);
    return Text;
}

} // namespace

std::string_view Trim(std::string_view Text) {
    // The unsigned cast keeps bytes above 127 from reading as negative and being stripped.
    return TrimWhere(Text, [](char C) { return static_cast<unsigned char>(C) <= 32; });
}

std::string_view TrimBlanks(std::string_view Text) {
    return TrimWhere(Text, [](char C) { return C == ' ' || C == '\t'; });
}
