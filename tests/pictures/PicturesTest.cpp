#include "support/Pictures.h"
#include "engine/core/Files.h"
#include "support/ScriptTest.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

using namespace engine;

namespace {

/// Drawn at this size, and kept at half of it.
constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
/// When set, a picture that differs is kept anew instead of failing; tools/pictures.sh sets it.
constexpr const char* RENEW = "PELLOMAR_RENEW_PICTURES";

std::filesystem::path KeptPath(const std::string& name) {
    return std::filesystem::path(TestFile("pictures/" + name)).lexically_normal();
}

/// Each moment is a script of tests/pictures/, and its picture has the same name.
std::vector<std::string> Moments() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KeptPath("")))
        if (entry.path().extension() == ".play")
            names.push_back(entry.path().stem().string());
    std::ranges::sort(names);
    return names;
}

/// The commands of a script, with "# include: FILE" giving those of a file of tests/play/, as a play script has it.
std::string Expand(const std::string& path) {
    constexpr std::string_view INCLUDE = "# include: ";
    std::istringstream lines(Files::Read(path).value());
    std::string commands;
    for (std::string line; std::getline(lines, line);)
        commands += line.starts_with(INCLUDE) ? Expand(TestFile("play/" + line.substr(INCLUDE.size()))) : line + '\n';
    return commands;
}

TexturePtr ReadKept(const std::string& name) {
    return Texture::Decode(Files::Read(KeptPath(name + ".png")).value_or(""));
}

class Pictures : public ScriptTest, public testing::WithParamInterface<std::string> {
protected:
    Pictures() : ScriptTest({.width = WIDTH, .height = HEIGHT}) {}

    /// A failure leaves the fresh picture and a map of where it differs in the working folder, beside the tests.
    static std::filesystem::path Leave(const std::string& name, const Texture& picture) {
        const std::filesystem::path path = std::filesystem::absolute("pictures") / (name + ".png");
        std::filesystem::create_directories(path.parent_path());
        Files::Write(path.string(), picture.EncodePng());
        return path;
    }
};

TEST_P(Pictures, LookAsKept) {
    const std::string& name = GetParam();
    Play(Expand(KeptPath(name + ".play").string()));
    const Texture fresh = pictures::Halved(GetDriver().Draw());

    const TexturePtr kept = ReadKept(name);
    const pictures::Difference difference = pictures::Compare(kept ? *kept : Texture(), fresh);
    std::cout << name << ": " << difference.pixels << " pixels differ, " << difference.mostInASquare
              << " in the worst square; the worst is " << difference.worst << " levels off\n";
    if (!difference.Matters())
        return;
    if (std::getenv(RENEW)) {
        Files::Write(KeptPath(name + ".png").string(), fresh.EncodePng());
        std::cout << "renewed " << KeptPath(name + ".png").string() << '\n';
        return;
    }
    ADD_FAILURE() << name << " does not look as kept: " << difference.pixels << " pixels differ, "
                  << difference.mostInASquare << " of them in one square. The fresh picture is "
                  << Leave(name, fresh).string() << ", and where it differs is in magenta in "
                  << Leave(name + "_difference", difference.map).string()
                  << ". If the change is meant, tools/pictures.sh " << name << " keeps it.";
}

INSTANTIATE_TEST_SUITE_P(Moments, Pictures, testing::ValuesIn(Moments()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

/// The noise of the oldest code and an edge a pixel further on pass; a spot the size of a small badge, or a
/// picture of another size, does not.
TEST(PictureComparison, TellsAFaultFromTheNoise) {
    const TexturePtr kept = ReadKept("settings");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(pictures::Compare(*kept, *kept).Matters());

    Texture noisy = *kept;
    for (size_t i = 0; i < noisy.pixels.size(); ++i)
        if (i % Texture::CHANNELS != 3)
            noisy.pixels[i] = static_cast<std::uint8_t>(std::clamp(noisy.pixels[i] + (i % 7 < 3 ? 48 : -48), 0, 255));
    EXPECT_FALSE(pictures::Compare(*kept, noisy).Matters());

    Texture moved = *kept;
    std::ranges::rotate(moved.pixels, moved.pixels.end() - Texture::CHANNELS);
    EXPECT_FALSE(pictures::Compare(*kept, moved).Matters());

    Texture spotted = *kept;
    for (int y = 100; y < 105; ++y)
        for (int x = 60; x < 65; ++x)
            std::ranges::copy(std::array<std::uint8_t, 3>{255, 110, 90}, spotted.At(x, y));
    EXPECT_TRUE(pictures::Compare(*kept, spotted).Matters());

    EXPECT_TRUE(pictures::Compare(*kept, pictures::Halved(*kept)).Matters());
}

} // namespace
