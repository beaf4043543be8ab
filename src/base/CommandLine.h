// Reading a program's command line: the error that says what cannot be used, and whole numbers in a range.
#pragma once

#include <charconv>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A command line that cannot be used; the message says why (empty when only the usage is wanted).
class ECommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command line that asks for the usage (--help): it is printed on standard output, and the program ends
// with success.
class ECommandLineHelp : public ECommandLineError {
public:
    ECommandLineHelp() : ECommandLineError("") {}
};

// The value of option Name: a whole decimal number from Least to Most, nothing else.
template <typename T> T CommandLineNumber(std::string_view Name, std::string_view Text, T Least, T Most) {
    T Value{};
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || End != Text.data() + Text.size() || Value < Least || Value > Most)
        throw ECommandLineError(std::string(Name) + ": not a number from " + std::to_string(Least) + " to " +
                                std::to_string(Most) + ": " + std::string(Text));
    return Value;
}

// The options of a program's command line, read by TOptions::Parse, or the exit code of a program that
// ends at once: 0 after printing how to call it (TOptions::Usage) on standard output for ECommandLineHelp,
// 2 for a line that cannot be used, after saying why and how to call it on standard error.
template <typename TOptions>
std::variant<TOptions, int> ReadCommandLineOrExitCode(const char* Program, int argc, char** argv) {
    try {
        return TOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const ECommandLineHelp&) {
        std::printf("%s\n", TOptions::Usage);
        return 0;
    } catch (const ECommandLineError& Error) {
        if (*Error.what()) std::fprintf(stderr, "%s: %s\n", Program, Error.what());
        std::fprintf(stderr, "%s\n", TOptions::Usage);
        return 2;
    }
}

// The options of a program's command line; nothing when the program is to end at once (see above).
template <typename TOptions>
std::optional<TOptions> ReadCommandLine(const char* Program, int argc, char** argv) {
    std::variant<TOptions, int> Line = ReadCommandLineOrExitCode<TOptions>(Program, argc, argv);
    if (TOptions* Options = std::get_if<TOptions>(&Line)) return std::move(*Options);
    return std::nullopt;
}
