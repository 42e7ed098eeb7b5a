/*
 * Runs script text through a driver that is made only when first needed and that never outlives
 * the engine it was built on.
 */
#include "support/ScriptTest.h"

#include "engine/core/Files.h"

#include <nlohmann/json.hpp>

#include <sstream>

void ScriptTest::Play(const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        try {
            GetDriver().Execute(line);
        } catch (const std::exception& error) {
            // The failing command goes in front of the message, so a long script shows where it
            // stopped.
            throw std::runtime_error(line + ": " + error.what());
        }
    }
}

void ScriptTest::Include(const std::string& name) {
    Play(engine::Files::Read(TestFile("play/" + name)).value());
}

void ScriptTest::SkipTutorials() {
    Include("tutorials_done.inc");
}

// The driver was made with the old engine, so it goes before that engine does.
void ScriptTest::Restart() {
    m_Driver.reset();
    EngineTest::Restart();
}

drive::Driver& ScriptTest::GetDriver() {
    return m_Driver ? *m_Driver : m_Driver.emplace(*m_Engine, m_Options);
}
