// The task of a game: a kind of play to make during it, drawn when the cards are dealt. Every seat that
// makes such a play finishes the task; the result tells each seat whether it did.
#pragma once

#include "cards/TemplateGameLogicProc.h"

#include <cstddef>
#include <span>
#include <string_view>

struct TDdzTask {
    std::string_view Text; // as the task box shows it
    bool (*IsDoneBy)(const TTemplateGameLogicProc& Logic, const TCardTypeInfo& Play);

    static std::span<const TDdzTask> All();
};
