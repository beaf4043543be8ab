// Opens a web address with the desktop's default handler. Only http:// and https:// addresses are
// opened (the scheme in any case), without blanks or control characters; anything else is refused
// (false). The handler ("xdg-open") runs without a shell, the address as its one argument, and is not
// waited for. True when the handler was started.
#pragma once

#include <string_view>

bool ShellOpenUrl(std::string_view Url);
