/*
 * Turns the layout into text by running VisitPicConfig with two visitors instead of the loader.
 * TKeyLister records each (section, key) pair it is handed, in visiting order. TIniFormatter
 * writes each value as a Key=Value line under its section. Both ignore the default and rule
 * arguments, so no value is checked or replaced.
 */
#include "resources/TemplatePicConfigText.h"

#include "resources/TemplatePicConfigKeys.h"

#include <algorithm>

namespace {

class TKeyLister {
public:
    void Section(const std::string& Name) { FSection = Name; }
    void Int(const std::string& Key, std::int32_t&, std::int32_t, TConfigRule) { Add(Key); }
    void Bool(const std::string& Key, bool&) { Add(Key); }
    void Text(const std::string& Key, std::string&) { Add(Key); }

    std::vector<TPicConfigKey> Keys;

private:
    void Add(const std::string& Key) { Keys.push_back({FSection, Key}); }
    std::string FSection;
};

// Gathers "Key=Value" lines per section, a section met again continuing its first block.
class TIniFormatter {
public:
    void Section(const std::string& Name) {
        const auto Found = std::find_if(FSections.begin(), FSections.end(),
                                        [&](const auto& Section) { return Section.first == Name; });
        // A new name gets index size(), which the following emplace_back makes valid: with two
        // sections, a third becomes index 2.
        FCurrent = static_cast<std::size_t>(Found - FSections.begin());
        if (Found == FSections.end()) FSections.emplace_back(Name, std::string());
    }
    void Int(const std::string& Key, std::int32_t& Value, std::int32_t, TConfigRule) {
        Line(Key, std::to_string(Value));
    }
    void Bool(const std::string& Key, bool& Value) { Line(Key, Value ? "1" : "0"); }
    void Text(const std::string& Key, std::string& Value) { Line(Key, Value); }

    // Each block is followed by an empty line, so the text ends with a blank line.
    std::string Result() const {
        std::string Text;
        for (const auto& [Name, Lines] : FSections)
            Text += "[" + Name + "]\r\n" + Lines + "\r\n";
        return Text;
    }

private:
    void Line(const std::string& Key, const std::string& Value) {
        FSections[FCurrent].second += Key + "=" + Value + "\r\n";
    }

    std::vector<std::pair<std::string, std::string>> FSections; // name and its lines
    std::size_t FCurrent = 0;
};

} // namespace

std::vector<TPicConfigKey> ListPicConfigKeys() {
    // A default record is enough because only section and key names are collected.
    TTemplatePicConfig Config;
    TKeyLister Lister;
    VisitPicConfig(Lister, Config);
    return Lister.Keys;
}

std::string FormatPicConfig(const TTemplatePicConfig& Config) {
    // Visited through a copy because the visitor callbacks take non-const references.
    TTemplatePicConfig Copy = Config;
    TIniFormatter Formatter;
    VisitPicConfig(Formatter, Copy);
    return Formatter.Result();
}
