#include "game/course/cShuffleBag.h"

#include "engine/core/Clock.h"

using namespace engine;

std::uint64_t MakeShuffleBagSeed() {
    // Not std::hash, which may differ between machines.
    std::uint64_t hash = 0;
    for (const char letter : Clock::LocalNow().ToString())
        hash = hash * 31 + static_cast<unsigned char>(letter);
    return Random::Mix(hash);
}
