#include "room/DdzComputerIdentity.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

constexpr std::array<TDdzComputerIdentity::TName, 26> SNames = {{
    {"小明", 1}, {"老王", 1}, {"阿强", 1}, {"大刘", 1}, {"老张", 1}, {"小军", 1}, {"阿杰", 1},
    {"老李", 1}, {"小伟", 1}, {"阿龙", 1}, {"大勇", 1}, {"小鹏", 1}, {"老赵", 1}, {"阿斌", 1},
    {"小红", 0}, {"阿芳", 0}, {"小丽", 0}, {"婷婷", 0}, {"小燕", 0}, {"阿梅", 0}, {"小雪", 0},
    {"丽丽", 0}, {"小娟", 0}, {"阿兰", 0}, {"晓月", 0}, {"小静", 0},
}};

template <typename T> bool Contains(const std::vector<T>& Values, const T& Value) {
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

} // namespace

std::span<const TDdzComputerIdentity::TName> TDdzComputerIdentity::Names() {
    return SNames;
}

TDdzComputerIdentity TDdzComputerIdentity::Draw(std::uint32_t Seed,
                                                const std::vector<std::string>& TakenNames,
                                                const std::vector<std::uint16_t>& TakenFaces) {
    std::mt19937 Random(Seed);
    std::vector<TName> Free;
    for (const TName& Name : SNames)
        if (!Contains(TakenNames, std::string(Name.NickName))) Free.push_back(Name);

    TDdzComputerIdentity Identity;
    if (!Free.empty()) {
        const TName& Chosen = Free[Random() % Free.size()];
        Identity.NickName = Chosen.NickName;
        Identity.Sex = Chosen.Sex;
    } else {
        // Only a crowd of watchers can take them all; one of the numbers up to their count is free.
        const TName& Chosen = SNames[Random() % SNames.size()];
        Identity.Sex = Chosen.Sex;
        for (std::size_t Number = 2; Identity.NickName.empty() || Contains(TakenNames, Identity.NickName);
             ++Number)
            Identity.NickName = Chosen.NickName + std::to_string(Number);
    }

    std::vector<std::uint16_t> Faces, FreeFaces;
    for (std::uint16_t Face = 1; Face < FaceCount; ++Face) {
        if ((Face % 2 == 1) != (Identity.Sex == 0)) continue;
        Faces.push_back(Face);
        if (!Contains(TakenFaces, Face)) FreeFaces.push_back(Face);
    }
    const std::vector<std::uint16_t>& From = FreeFaces.empty() ? Faces : FreeFaces;
    Identity.Face = From[Random() % From.size()];
    return Identity;
}
