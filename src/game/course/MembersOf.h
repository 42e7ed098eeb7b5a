#pragma once

#include <vector>

/// The members of one of the course's enumerations that stand for something: those between `EMPTY` and `COUNT`.
template <typename Enum>
std::vector<Enum> MembersOf() {
    std::vector<Enum> members;
    for (int value = static_cast<int>(Enum::EMPTY) + 1; value < static_cast<int>(Enum::COUNT); ++value)
        members.push_back(static_cast<Enum>(value));
    return members;
}
