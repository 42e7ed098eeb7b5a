/*
 * Checks that the driver's own help for its key command keeps up with the keys that the engine
 * knows.
 */
#include "engine/core/EnumName.h"
#include "engine/input/Keys.h"
#include "support/ScriptTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

class DriverTest : public ScriptTest {};

TEST_F(DriverTest, TheUsageOfKeyNamesEveryKeyThatItTakes) {
    std::string usage;
    try {
        GetDriver().Execute("key");
    } catch (const std::exception& error) {
        // The command without a key fails, and its message is the usage.
        usage = error.what();
    }
    for (int number = 0; number <= static_cast<int>(Key::SHIFT_TAB); ++number) {
        std::string name;
        // SHIFT_TAB is looked for as "shift+tab", the form in which KeyNamed must take it.
        for (const char letter : EnumName(static_cast<Key>(number)))
            name += letter == '_' ? '+' : static_cast<char>(std::tolower(letter));
        ASSERT_TRUE(KeyNamed(name)) << name;
        EXPECT_THAT(usage, testing::HasSubstr(name)) << "usage: " << usage;
    }
}

} // namespace
