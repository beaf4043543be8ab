// Opens a web address with the desktop's default handler. Only http:// and https:// addresses are
// opened; anything else is refused (false). The handler runs without a shell, the address as one argument.
#pragma once

#include <string_view>

bool ShellOpenUrl(std::string_view Url);
