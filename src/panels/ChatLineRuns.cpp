/*
 * Prepares chat lines for display: ShownChatText cleans and shortens raw text, and ChatLineRuns
 * splits a line into plain text, link and emoticon runs. Links are found by an http or https
 * prefix followed by address characters, and emoticons through the emotion table's codes.
 */
#include "panels/ChatLineRuns.h"

#include "panels/EmotionTable.h"

#include <algorithm>
#include <utility>

namespace {

constexpr QChar Replacement = QChar::ReplacementCharacter;

bool IsUnsafe(char16_t C) {
    // Control characters, line and paragraph separators, two noncharacters and the bidirectional
    // embedding and isolate controls count as unsafe and are shown as the replacement character.
    return C < 0x20 || (C >= 0x7F && C <= 0x9F) || C == QChar::ObjectReplacementCharacter ||
           C == QChar::LineSeparator || C == QChar::ParagraphSeparator || C == 0xFDD0 || C == 0xFDD1 ||
           (C >= 0x202A && C <= 0x202E) || (C >= 0x2066 && C <= 0x2069);
}

bool StartsWithNoCase(const QString& Text, qsizetype Pos, QLatin1StringView Prefix) {
    return QStringView(Text).mid(Pos).startsWith(Prefix, Qt::CaseInsensitive);
}

bool IsAddressCharacter(QChar C) {
    const char16_t U = C.unicode();
    if (U <= 0x20 || U >= 0x7F) return false;
    return !QStringView(u"\"<>\\^`{|}").contains(C);
}

// The length of the address at Pos, 0 when none starts there.
qsizetype AddressLength(const QString& Line, qsizetype Pos) {
    qsizetype Scheme = 0;
    if (StartsWithNoCase(Line, Pos, QLatin1StringView("http://")))
        Scheme = 7;
    else if (StartsWithNoCase(Line, Pos, QLatin1StringView("https://")))
        Scheme = 8;
    else
        return 0;
    qsizetype End = Pos + Scheme;
    while (End < Line.size() && IsAddressCharacter(Line[End]))
        ++End;
    // Trailing sentence punctuation is dropped from the link, so a comma right after an address
    // stays plain text; a bare scheme gives 0.
    while (End > Pos + Scheme && QStringView(u".,;:!?").contains(Line[End - 1]))
        --End;
    return End > Pos + Scheme ? End - Pos : 0;
}

} // namespace

QString ShownChatText(const QString& Line) {
    QString Shown;
    Shown.reserve(std::min(Line.size(), MaxShownLength + 1));
    qsizetype Pos = 0;
    // Each step adds one character to Shown, a CRLF pair consuming two input characters, so Shown
    // never exceeds MaxShownLength before the ellipsis.
    for (; Pos < Line.size() && Shown.size() < MaxShownLength; ++Pos) {
        const char16_t C = Line[Pos].unicode();
        if (C == u'\r' || C == u'\n') {
            if (C == u'\r' && Pos + 1 < Line.size() && Line[Pos + 1] == u'\n') ++Pos;
            Shown += u'\n';
        } else if (C == u'\t') {
            Shown += u' ';
        } else {
            Shown += IsUnsafe(C) ? Replacement : QChar(C);
        }
    }
    // Input left over means the line was cut, marked by a trailing ellipsis.
    if (Pos < Line.size()) {
        // A cut never leaves half of a surrogate pair behind.
        if (Shown.back().isHighSurrogate()) Shown.chop(1);
        Shown += u'…';
    }
    return Shown;
}

std::vector<TChatRun> ChatLineRuns(const QString& Line, int EmoticonCount) {
    std::vector<TChatRun> Runs;
    QString Plain;
    const auto FlushPlain = [&] {
        if (!Plain.isEmpty()) Runs.push_back({TChatRun::TKind::Text, std::exchange(Plain, {}), -1});
    };
    for (qsizetype Pos = 0; Pos < Line.size();) {
        // Links are tried before emoticons, so an emoticon code inside an address stays part of
        // the link.
        if (const qsizetype Length = AddressLength(Line, Pos); Length > 0) {
            FlushPlain();
            Runs.push_back({TChatRun::TKind::Link, Line.mid(Pos, Length), -1});
            Pos += Length;
            continue;
        }
        if (const int Emoticon = TEmotionTable::CodeAt(Line, Pos);
            Emoticon >= 0 && Emoticon < EmoticonCount) {
            FlushPlain();
            Runs.push_back({TChatRun::TKind::Emoticon, Line.mid(Pos, TEmotionTable::CodeLength), Emoticon});
            Pos += TEmotionTable::CodeLength;
            continue;
        }
        Plain += Line[Pos++];
    }
    FlushPlain();
    return Runs;
}
