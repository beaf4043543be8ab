/*
 * Holds the 90 emoticon names and maps indices to their three-digit codes. Code parsing is left to
 * TTemplateWrappedText, which must agree on the count. The names start from DefaultNames, which is
 * indexed like the emoticon pictures. SetHints then overwrites them from the skin's hints.
 */
#include "panels/EmotionTable.h"

#include "controls/TemplateWrappedText.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, TEmotionTable::Count> DefaultNames = {
    "微笑", "撇嘴", "色",     "发呆", "得意", "流泪", "害羞", "闭嘴",   "睡",   "大哭",   "尴尬",   "发怒",
    "调皮", "呲牙", "惊讶",   "难过", "酷",   "冷汗", "抓狂", "吐",     "偷笑", "可爱",   "白眼",   "傲慢",
    "饥饿", "困",   "惊恐",   "流汗", "憨笑", "大兵", "奋斗", "咒骂",   "疑问", "嘘...",  "晕",     "折磨",
    "衰",   "骷髅", "敲打",   "再见", "擦汗", "抠鼻", "鼓掌", "糗大了", "坏笑", "左哼哼", "右哼哼", "哈欠",
    "鄙视", "委屈", "快哭了", "阴险", "亲亲", "吓",   "可怜", "菜刀",   "西瓜", "啤酒",   "篮球",   "乒乓",
    "咖啡", "吃饭", "猪头",   "玫瑰", "凋谢", "示爱", "爱心", "心碎",   "蛋糕", "闪电",   "炸弹",   "刀",
    "足球", "瓢虫", "便便",   "月亮", "太阳", "礼物", "拥抱", "强",     "弱",   "握手",   "胜利",   "抱拳",
    "勾引", "拳头", "差劲",   "爱你", "No",   "OK"};

} // namespace

TEmotionTable::TEmotionTable() {
    for (int Index = 0; Index < Count; ++Index)
        FNames[static_cast<std::size_t>(Index)] =
            QString::fromUtf8(DefaultNames[static_cast<std::size_t>(Index)]);
}

QString TEmotionTable::Code(int Index) {
    // The index is padded to three digits, so 7 becomes "/007" and 89 becomes "/089".
    return QStringLiteral("/%1").arg(Index, 3, 10, QLatin1Char('0'));
}

int TEmotionTable::CodeAt(const QString& Text, qsizetype Pos) {
    // Fails the build if the parser and this table ever disagree on how many emoticons exist.
    static_assert(TTemplateWrappedText::CEmoticonCount == Count);
    return TTemplateWrappedText::EmoticonAt(Text, Pos);
}

const QString& TEmotionTable::Name(int Index) const {
    // A static empty string, so the returned reference stays valid for any index.
    static const QString None;
    return Index >= 0 && Index < Count ? FNames[static_cast<std::size_t>(Index)] : None;
}

void TEmotionTable::SetHints(const std::vector<std::string>& Hints) {
    // Extra hints beyond 90 are ignored; with fewer hints, the remaining entries keep their
    // current names.
    const std::size_t Taken = std::min(Hints.size(), FNames.size());
    for (std::size_t Index = 0; Index < Taken; ++Index)
        FNames[Index] = QString::fromStdString(Hints[Index]);
}
