/*
 * Runs the engine for a test and gathers its log. Start subscribes to each new engine's lines, and
 * both lists live in the fixture, so what was logged before a Restart still counts after it.
 */
#include "support/EngineTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/math/Math.h"

using namespace engine;

EngineTest::EngineTest() {
    Start(START_OF_TIME);
}

EngineTest::~EngineTest() {
    // The engine quits before the faults are reported, so those logged on the way out fail the
    // test too.
    m_Engine.reset();
    for (const std::string& fault : m_Faults)
        ADD_FAILURE() << "Fault: " << fault;
}

void EngineTest::Start(double clock) {
    m_Engine.emplace(Engine::Options{.dataFolder = m_Folder.Path(), .clock = clock, .echoLogFrom = Log::Level::FAULT});
    Log::Written().Add(this, [this](Log::Level level, std::string_view line) {
        m_Lines.emplace_back(line);
        if (level == Log::Level::FAULT)
            m_Faults.emplace_back(line);
    });
}

void EngineTest::RunFrames(int count, float step) {
    for (int frame = 0; frame < count; ++frame)
        m_Engine->RunFrame(step);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / STEP));
}

void EngineTest::Restart() {
    // The time is read while the old engine still runs, as the new one starts from it.
    const double now = Clock::Now();
    m_Engine.reset();
    Start(now);
}

std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(m_Faults, {});
}

bool EngineTest::Logged(std::string_view text) const {
    return std::ranges::any_of(m_Lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

std::string TestFile(const std::string& name) {
    return Assets::Path("../tests/" + name);
}
