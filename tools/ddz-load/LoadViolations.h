// The broken invariants a load run found, in the order found: each said plainly, the first ones printed
// at once, all of them counted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TLoadViolations {
public:
    // Lines printed as they are found; the rest are only counted.
    static constexpr std::size_t PrintedAtMost = 50;

    void Add(const std::string& Text);
    std::size_t Count() const { return FCount; }
    const std::vector<std::string>& Kept() const { return FKept; }

private:
    std::size_t FCount = 0;
    std::vector<std::string> FKept;
};
