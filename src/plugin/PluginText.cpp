#include "plugin/PluginText.h"

#include "base/GbkText.h"

// One byte beyond the limit is enough to tell whether the last character is whole.
std::string GbkPrefix(std::string_view Gbk, std::size_t MaxBytes) {
    return CutToGbkBytes(GbkToUtf8(Gbk.substr(0, MaxBytes + 1)), MaxBytes);
}

std::string_view UpToNul(std::string_view Gbk) {
    return Gbk.substr(0, Gbk.find('\0'));
}
