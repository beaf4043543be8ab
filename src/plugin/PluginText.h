// GBK text taken from a frame or from the host, as UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The first MaxBytes bytes of a GBK text, never splitting a character: a character that would cross the
// limit is left out. Gbk may run on past MaxBytes.
std::string GbkPrefix(std::string_view Gbk, std::size_t MaxBytes);
// The GBK bytes up to the first NUL (or all of them).
std::string_view UpToNul(std::string_view Gbk);
