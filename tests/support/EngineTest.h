#pragma once

#include "engine/core/Engine.h"
#include "engine/core/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

/// A test with an engine of its own: an empty scene, a fresh data folder, and a virtual clock at `START_OF_TIME`.
/// It fails on any fault that it has not asked for.
class EngineTest : public testing::Test, public engine::Referable {
protected:
    static constexpr float STEP = 1.0f / 60;
    /// 2030-01-01 12:00 UTC.
    static constexpr double START_OF_TIME = 1893499200;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1, float step = STEP);
    void RunSeconds(float seconds);
    /// Quits in order and starts a new engine on the same files, at the time the old one had reached.
    void Restart();

    /// Hands over the faults so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();
    bool Logged(std::string_view text) const;

    engine::TemporaryFolder m_Folder;
    std::optional<engine::Engine> m_Engine;

private:
    void Start(double clock);

    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Faults;
};

/// The path of a file below tests/.
std::string TestFile(const std::string& name);
