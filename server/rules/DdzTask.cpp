/*
 * Holds a fixed list of six game tasks, each a task-box text with a test on one play's card type;
 * All returns a view of that list.
 */
#include "rules/DdzTask.h"

#include <array>

namespace {

// Longer runs also pass: a straight of eight cards meets the five-group minimum.
bool IsSequence(const TCardTypeInfo& Play, std::uint8_t GroupSize, std::uint8_t MinGroups) {
    return Play.GroupSize == GroupSize && Play.GroupCount >= MinGroups;
}

const std::array<TDdzTask, 6> Tasks{{
    {"本局任务：打出一个炸弹",
     [](const TTemplateGameLogicProc& Logic, const TCardTypeInfo& Play) {
         // Rockets are left to the next entry.
         return Logic.IsBomb(Play) && !Logic.IsRocket(Play);
     }},
    {"本局任务：打出一个火箭",
     [](const TTemplateGameLogicProc& Logic, const TCardTypeInfo& Play) { return Logic.IsRocket(Play); }},
    {"本局任务：打出一个顺子",
     [](const TTemplateGameLogicProc&, const TCardTypeInfo& Play) { return IsSequence(Play, 1, 5); }},
    {"本局任务：打出一个连对",
     [](const TTemplateGameLogicProc&, const TCardTypeInfo& Play) { return IsSequence(Play, 2, 3); }},
    {"本局任务：打出一个飞机",
     [](const TTemplateGameLogicProc&, const TCardTypeInfo& Play) { return IsSequence(Play, 3, 2); }},
    {"本局任务：打出三带一对",
     [](const TTemplateGameLogicProc&, const TCardTypeInfo& Play) {
         // Exactly one triple with one attached pair; a triple with a single attached card fails.
         return Play.GroupSize == 3 && Play.GroupCount == 1 && Play.AttachCount == 1 && Play.AttachSize == 2;
     }},
}};

} // namespace

std::span<const TDdzTask> TDdzTask::All() {
    return Tasks;
}
