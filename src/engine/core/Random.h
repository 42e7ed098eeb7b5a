#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers on every machine. Looks (particles, scatter) use one of their own,
/// so that they never change what the game draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t Next();
    /// From `low` up to but without `high`; `low` when that is no number at all.
    int Range(int low, int high);
    /// Both ends included.
    float Range(float low, float high);
    /// 0 to 1, both included.
    float Value();

private:
    std::uint64_t m_State;
};

/// The game's shared generator.
class Random final : public Service {
public:
    static int Range(int low, int high) { return Get<Random>().m_Stream.Range(low, high); }
    static float Range(float low, float high) { return Get<Random>().m_Stream.Range(low, high); }
    static float Value() { return Get<Random>().m_Stream.Value(); }

    /// Starts again from `Mix(seed)`.
    static void Seed(std::uint64_t seed) { Get<Random>().m_Stream = RandomStream(Mix(seed)); }
    /// Blends in the seed that the engine was given. Every seed taken from the clock goes through this.
    static std::uint64_t Mix(std::uint64_t seed) { return seed ^ RandomStream(Get<Random>().m_Injected).Next(); }

private:
    friend class Engine;

    std::uint64_t m_Injected = 0;
    RandomStream m_Stream;
};

} // namespace engine
