#pragma once

#include "drive/Driver.h"
#include "support/EngineTest.h"

/// A test that plays the whole game through the driver, and can look inside it between commands.
class ScriptTest : public EngineTest {
protected:
    explicit ScriptTest(const drive::Driver::Options& options = {}) : m_Options(options) {}

    /// Carries out the driver's commands, one a line. One that fails ends the test.
    void Play(const std::string& commands);
    /// Carries out the commands of a file of tests/play/.
    void Include(const std::string& name);
    /// Marks every tutorial done; for before the first frame.
    void SkipTutorials();
    /// Quits in order. The next command launches the game again on the same files.
    void Restart();
    /// Made on first use, which is when settings.json is read.
    drive::Driver& GetDriver();

    drive::Driver::Options m_Options;

private:
    std::optional<drive::Driver> m_Driver;
};
