// Seeds of the XML readers: documents written by a small XML writer in the layout of the match tips files,
// with every character the reader must decode written as an entity.
#include "base/GbkText.h"
#include "resources/WriteSeeds.h"

#include <utility>
#include <vector>

namespace {

using TAttributes = std::vector<std::pair<std::string, std::string>>;

// Writes elements two blanks deeper per level, after the declaration the reader requires; the text is
// UTF-8 until Gbk() encodes it as the files are stored.
class TXmlSeedWriter {
public:
    TXmlSeedWriter& Open(const std::string& Name, const TAttributes& Attributes = {}) {
        Tag(Name, Attributes, ">");
        FOpen.push_back(Name);
        return *this;
    }
    TXmlSeedWriter& Leaf(const std::string& Name, const TAttributes& Attributes = {}) {
        Tag(Name, Attributes, "/>");
        return *this;
    }
    TXmlSeedWriter& Text(const std::string& Text) {
        FText += Escaped(Text) + "\r\n";
        return *this;
    }
    TXmlSeedWriter& Comment(const std::string& Text) {
        FText += Indent() + "<!-- " + Text + " -->\r\n";
        return *this;
    }
    TXmlSeedWriter& Close() {
        const std::string Name = FOpen.back();
        FOpen.pop_back();
        FText += Indent() + "</" + Name + ">\r\n";
        return *this;
    }
    TSeedBytes Gbk() const { return SeedBytesOf(Utf8ToGbk(FText)); }

private:
    // '&' as a numeric entity: the reader leaves "&amp;" as it is.
    static std::string Escaped(const std::string& Text) {
        std::string Out;
        for (const char C : Text) {
            if (C == '<')
                Out += "&lt;";
            else if (C == '>')
                Out += "&gt;";
            else if (C == '"')
                Out += "&quot;";
            else if (C == '&' || (C >= 0 && C < ' '))
                Out += "&#" + std::to_string(static_cast<unsigned char>(C)) + ";";
            else
                Out += C;
        }
        return Out;
    }
    std::string Indent() const { return std::string(2 * FOpen.size(), ' '); }
    void Tag(const std::string& Name, const TAttributes& Attributes, const char* End) {
        FText += Indent() + "<" + Name;
        for (const auto& [Key, Value] : Attributes)
            FText += " " + Key + "=\"" + Escaped(Value) + "\"";
        FText += End;
        FText += "\r\n";
    }

    std::string FText = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n";
    std::vector<std::string> FOpen;
};

// A tips file: levels, rounds and placings numbered from 1, each placing with its hints.
TSeedBytes MatchTips(int Levels, int Rounds, int Placings, int Hints) {
    TXmlSeedWriter Xml;
    Xml.Open("Match", {{"Name", "周赛"}});
    for (int Level = 1; Level <= Levels; ++Level) {
        Xml.Open("LevelID" + std::to_string(Level));
        for (int Round = 1; Round <= Rounds; ++Round) {
            Xml.Open("Round" + std::to_string(Round));
            for (int Placing = 1; Placing <= Placings; ++Placing) {
                Xml.Open("Placing" + std::to_string(Placing));
                for (int Hint = 1; Hint <= Hints; ++Hint)
                    Xml.Leaf("Hint" + std::to_string(Hint),
                             {{"Sec", std::to_string(15 * Hint)},
                              {"Msg", "第" + std::to_string(Round) + "轮：名次 " + std::to_string(Placing)}});
                Xml.Close();
            }
            Xml.Close();
        }
        Xml.Close();
    }
    return Xml.Close().Gbk();
}

TSeedBytes HintsOnly() {
    TXmlSeedWriter Xml;
    Xml.Open("Match").Comment("hints without levels");
    for (int Hint = 1; Hint <= 3; ++Hint)
        Xml.Leaf("Hint" + std::to_string(Hint), {{"Sec", std::to_string(Hint - 2)}, {"Msg", "加油"}});
    return Xml.Close().Gbk();
}

TSeedBytes Escapes() {
    TXmlSeedWriter Xml;
    Xml.Open("Doc", {{"Msg", "a < b > c \"d\" & e\tf"}, {"Empty", ""}})
        .Text("text & <more>\x01")
        .Comment("a comment -- with dashes");
    Xml.Leaf("Item", {{"Sec", "$1F"}}).Open("Inner").Text("中文").Close();
    return Xml.Close().Gbk();
}

TSeedBytes Nested(int Depth) {
    TXmlSeedWriter Xml;
    for (int Level = 0; Level < Depth; ++Level)
        Xml.Open(Level % 2 ? "a" : "A");
    for (int Level = 0; Level < Depth; ++Level)
        Xml.Close();
    return Xml.Gbk();
}

} // namespace

void WriteXmlSeeds(TSeedFolder& Seeds) {
    Seeds.Put("xml", "match-tips", MatchTips(2, 2, 2, 2));
    Seeds.Put("xml", "escapes", Escapes());
    Seeds.Put("xml", "nested", Nested(40));

    // Three bytes first: the level, round and placing asked for.
    Seeds.Put("match_tips", "level1-round1", Prefixed({1, 1, 1}, MatchTips(2, 2, 2, 3)));
    Seeds.Put("match_tips", "round-beyond-last", Prefixed({2, 9, 1}, MatchTips(2, 3, 1, 2)));
    Seeds.Put("match_tips", "single-branches", Prefixed({5, 5, 5}, MatchTips(1, 1, 1, 2)));
    Seeds.Put("match_tips", "hints-only", Prefixed({0, 0, 0}, HintsOnly()));
}
