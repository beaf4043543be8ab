// The chat's emoticons: 90 entries, entry i having the code "/" followed by i in three digits ("/000" ...
// "/089") and a name that the picker's preview shows. The names start as the table's own and take the
// skin's hint texts where it gives them.
#pragma once

#include <QString>

#include <array>
#include <string>
#include <vector>

class TEmotionTable {
public:
    static constexpr int Count = 90;
    static constexpr int CodeLength = 4;

    TEmotionTable();

    static QString Code(int Index);
    // The entry whose code starts at Pos of Text, or -1 when the text there is no code.
    static int CodeAt(const QString& Text, qsizetype Pos);

    // "" for an index outside the table.
    const QString& Name(int Index) const;
    // The first Count hints replace the names of their entries; entries without a hint keep theirs.
    void SetHints(const std::vector<std::string>& Hints);

private:
    std::array<QString, Count> FNames;
};
