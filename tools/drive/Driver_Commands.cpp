/*
 * Turns a line of text into an action on the running game. Execute splits the line, finds its
 * Command in a table, checks the number of words and calls the member function named there, which
 * then reads its words by position. Input commands report touches or keys to Input and call
 * PlayInput to run frames until the game has seen them. Problems found here are thrown by Fail,
 * and a command with a number to report leaves it in m_Value for Execute to return.
 */
#include "drive/Driver.h"

#include "drive/Autopilot.h"
#include "drive/Monkey.h"
#include "drive/Status.h"
#include "drive/WayHome.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Messages.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/Keys.h"
#include "engine/render/Texture.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "platform/formats/Numbers.h"

#include <nlohmann/json.hpp>

#include <malloc.h>
#include <sstream>

using namespace engine;

namespace drive {
namespace {

constexpr double USUAL_PATIENCE = 60;
/// The way home may lead through a whole tutorial run.
constexpr double PATIENCE_FOR_HOME = 600;

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Up to a "#". A list such as [9, 9] is one word.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream text(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; text >> word;) {
        // "[9, 9]" is first read as "[9," and "9]". The second is joined on because the first has
        // no closing bracket yet, which gives "[9,9]".
        if (!words.empty() && words.back().starts_with('[') && !words.back().ends_with(']'))
            words.back() += word;
        else
            words.push_back(word);
    }
    return words;
}

double Number(const std::string& word, double largest = 1e10) {
    const std::optional<double> number = platform::ParseDouble(word);
    if (!number || std::abs(*number) > largest)
        Fail("\"{}\" is not a usable number", word);
    return *number;
}

int Integer(const std::string& word) {
    const std::optional<int> number = platform::ParseInt(word);
    if (!number)
        Fail("\"{}\" is not a whole number", word);
    return *number;
}

/// From fractions of the screen, counted from its top left.
Vec2 Point(const std::string& x, const std::string& y) {
    // Screen points count from the bottom, so y is turned over: 0.25 and 0.1 become a quarter of
    // the width and 0.9 of the height.
    return Vec2(Number(x, 1), 1 - Number(y, 1)) * Screen::Size();
}

/// A bare word is a text.
Json Value(const std::string& word) {
    // Parsed without exceptions: true and 3 become a boolean and a number, while a word such as
    // home is not JSON and becomes a string.
    Json value = Json::parse(word, nullptr, false);
    return value.is_discarded() ? Json(word) : value;
}

bool Has(const Json& list, const Json& value) {
    return list.is_array() && std::ranges::find(list, value) != list.end();
}

bool Holds(const Json& actual, const std::string& relation, const Json& value) {
    // Compares two truth values: for 3 != 5 the equality is false and so is the test for "==", so
    // the result is true.
    if (relation == "==" || relation == "!=")
        return (actual == value) == (relation == "==");
    if (relation == "has" || relation == "lacks")
        return actual.is_array() && Has(actual, value) == (relation == "has");
    if (relation == "<" || relation == ">")
        return actual.is_number() && value.is_number() && (relation == "<" ? actual < value : actual > value);
    Fail("\"{}\" is not one of ==, !=, <, >, has and lacks", relation);
}

std::optional<Vec2> FindButton(const std::string& name) {
    for (const PressableButton& button : PressableButtons())
        if (button.name == name)
            return button.centre;
    return std::nullopt;
}

// While paused, RunFrame runs no frame of the game, so there would be nothing to read the input.
void RequireForeground() {
    if (Application::IsPaused())
        Fail("the application is paused");
}

} // namespace

struct Driver::Command {
    std::string_view name;
    /// Those in brackets may be left out.
    std::vector<std::string_view> arguments;
    void (Driver::*run)(Words);
};

const Driver::Command& Driver::FindCommand(const std::string& name) {
    static const std::vector<Command> COMMANDS{
        {"status", {}, nullptr},
        {"wait", {"SECONDS"}, &Driver::Wait},
        {"until", {"FIELD", "VALUE", "[SECONDS]"}, &Driver::Until},
        {"expect", {"FIELD", "OP", "VALUE"}, &Driver::Expect},
        {"tap", {"X", "Y"}, &Driver::Tap},
        {"swipe", {"up|down|left|right"}, &Driver::Swipe},
        {"drag", {"X", "Y", "X", "Y"}, &Driver::Drag},
        {"press", {"BUTTON"}, &Driver::Press},
        {"back", {}, &Driver::Back},
        {"key", {"enter|space|escape|up|down|left|right|tab|shift+tab"}, &Driver::TapKey},
        {"pause", {}, &Driver::Pause},
        {"resume", {}, &Driver::Resume},
        {"skip", {"SECONDS"}, &Driver::Skip},
        {"autopilot", {"off|expert|human|collector|newcomer"}, &Driver::SetAutopilot},
        {"monkey", {"SECONDS"}, &Driver::RunMonkey},
        {"home", {}, &Driver::GoHome},
        {"memory", {}, &Driver::Memory},
        {"shot", {"FILE"}, &Driver::Shot},
        {"pref", {"KEY", "[INT]"}, &Driver::Pref},
        {"give", {"ITEM", "N"}, &Driver::Give},
        {"equip", {"ITEM"}, &Driver::Equip},
        {"inset", {"TOP", "[BOTTOM]", "[LEFT]", "[RIGHT]"}, &Driver::Inset},
    };
    const auto found = std::ranges::find(COMMANDS, name, &Command::name);
    if (found == COMMANDS.end())
        Fail("there is no command \"{}\"", name);
    // The table is static, so the reference stays valid after the return.
    return *found;
}

Json Driver::Execute(const std::string& line) {
    const std::vector<std::string> words = SplitWords(line);
    // A blank line, or one with only a comment, counts as "status". The subspan must then start at
    // 0, as there is no command word to pass over.
    const Command& command = FindCommand(words.empty() ? "status" : words[0]);
    const Words given = Words(words).subspan(words.empty() ? 0 : 1);

    // "until" has three arguments with one in brackets, so it takes two or three words after its
    // name.
    const auto needed = std::ranges::count_if(command.arguments, [](auto name) { return !name.starts_with('['); });
    if (std::ssize(given) < needed || given.size() > command.arguments.size()) {
        std::string usage(command.name);
        for (const std::string_view argument : command.arguments)
            usage.append(" ").append(argument);
        Fail("usage: {}", usage);
    }

    // A number from an earlier line must not show up in this one's result, even if that line ended
    // in an exception.
    m_Value.reset();
    if (command.run)
        (this->*command.run)(given);
    return m_Value ? Json{{"value", *m_Value}} : Json::object();
}

void Driver::Wait(Words words) {
    RunSeconds(Number(words[0]));
}

void Driver::Until(Words words) {
    const Json wanted = Value(words[1]);
    const double patience = words.size() > 2 ? Number(words[2]) : USUAL_PATIENCE;
    for (double waited = 0;; waited += Step()) {
        // The field is read before the first frame runs, so one that already matches costs no
        // time, and a patience of 0 means a single look. A list matches when it holds the wanted
        // value.
        const Json actual = ReadField(words[0]);
        if (actual == wanted || Has(actual, wanted))
            return;
        if (waited >= patience)
            Fail("after {} s, {} is {} and not {}", patience, words[0], actual.dump(), wanted.dump());
        RunFrame();
    }
}

void Driver::Expect(Words words) {
    // "value" is not a field of the status, so a preference is compared as "pref:KEY".
    constexpr std::string_view PREFERENCE = "pref:";
    const Json actual = words[0].starts_with(PREFERENCE) ? Json(Prefs::GetInt(words[0].substr(PREFERENCE.size())))
                                                         : ReadField(words[0]);
    if (!Holds(actual, words[1], Value(words[2])))
        Fail("expected {} {} {}, but it is {}", words[0], words[1], words[2], actual.dump());
}

void Driver::PlayInput() {
    // RunFrame throws once the application is quitting, so both steps stop short then and leave
    // the quit for the caller to deal with.
    while (Input::HasWaiting() && !Application::IsQuitting())
        RunFrame();
    // The game classifies a touch in the frame after the finger has gone.
    if (const auto& touch = Input::GetTouch(); touch && touch->phase == TouchPhase::ENDED && !Application::IsQuitting())
        RunFrame();
}

void Driver::Tap(Words words) {
    const Vec2 point = Point(words[0], words[1]);
    RequireForeground();
    Input::Press(point);
    Input::Release(point);
    PlayInput();
}

void Driver::Swipe(Words words) {
    static const std::map<std::string, Vec2> DIRECTIONS{
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    if (!DIRECTIONS.contains(words[0]))
        Fail("\"{}\" is not a direction", words[0]);
    RequireForeground();
    Input::Swipe(DIRECTIONS.at(words[0]));
    PlayInput();
}

void Driver::Drag(Words words) {
    constexpr int MOVES = 15;
    const Vec2 from = Point(words[0], words[1]);
    const Vec2 to = Point(words[2], words[3]);
    RequireForeground();
    Input::Press(from);
    for (int move = 1; move <= MOVES; ++move) {
        // Slow at both ends: move 5 of 15 is a third of the steps but only about 0.26 of the
        // distance. Playing each move by itself lets the game follow the path instead of seeing
        // one jump to its end.
        Input::Move(Lerp(from, to, SmoothStep(0, 1, static_cast<float>(move) / MOVES)));
        PlayInput();
    }
    Input::Release(to);
    PlayInput();
}

void Driver::Press(Words words) {
    RequireForeground();
    const std::optional<Vec2> centre = FindButton(words[0]);
    if (!centre)
        Fail("{} cannot be pressed now", words[0]);
    Input::Press(*centre);
    // The press is played before the release is aimed, because the button can move or drop out of
    // the list in those frames. If it has dropped out, the first centre serves.
    PlayInput();
    // The finger stays with a button that is still moving into place.
    Input::Release(FindButton(words[0]).value_or(*centre));
    PlayInput();
}

void Driver::Back(Words /*words*/) {
    RequireForeground();
    Input::PressBack();
    PlayInput();
}

/// Down and up, as a finger would tap: space held down longer is not a script's to ask for.
void Driver::TapKey(Words words) {
    const std::optional<Key> key = KeyNamed(words[0]);
    if (!key)
        Fail("\"{}\" is not one of enter, space, escape, up, down, left, right, tab and shift+tab", words[0]);
    RequireForeground();
    PressKey(*key);
    PlayInput();
    ReleaseKey(*key);
    PlayInput();
}

void Driver::Pause(Words /*words*/) {
    m_Engine.SetPaused(true);
}

void Driver::Resume(Words /*words*/) {
    m_Engine.SetPaused(false);
}

void Driver::Skip(Words words) {
    Clock::Skip(Number(words[0]));
    if (Application::IsPaused())
        m_Engine.TickInBackground();
}

void Driver::SetAutopilot(Words words) {
    if (!m_Autopilot->SetMode(words[0]))
        Fail("there is no autopilot \"{}\"", words[0]);
}

void Driver::RunMonkey(Words words) {
    for (double left = Number(words[0]); left > 0; left -= Step()) {
        m_Monkey->Act(Step(), m_Autopilot->IsOn() && IsRiding());
        RunFrame();
        RequireSoundGame();
        // The next RunFrame would throw if a quit that came up in this frame were left standing.
        Application::CancelQuit();
    }
    // Comes before PlayInput, which needs real frames to play what the monkey lets go.
    m_Engine.SetPaused(false);
    m_Monkey->LetGo();
    PlayInput();
    Application::CancelQuit();
}

void Driver::GoHome(Words /*words*/) {
    RequireForeground();
    RunUntilLoaded();
    WayHome way(*m_Autopilot);
    // Arrival is tested before acting, so a game that is already there gets no touch. The time
    // waited is counted in steps of game time, not real time.
    for (double waited = 0; !way.HasArrived(); waited += Step()) {
        if (waited > PATIENCE_FOR_HOME)
            Fail("a dead end: {} s of touches did not lead to the title", PATIENCE_FOR_HOME);
        way.Act(Step());
        RunFrame();
        RequireSoundGame();
    }
}

void Driver::Memory(Words /*words*/) {
    // Bytes in use in the arenas plus those in separately mapped blocks, given in KiB so that the
    // sum fits an int up to 2 TiB.
    const struct mallinfo2 heap = mallinfo2();
    m_Value = static_cast<int>((heap.uordblks + heap.hblkhd) / 1024);
}

void Driver::Shot(Words words) {
    Files::Write(words[0], Draw().EncodePng());
}

void Driver::Pref(Words words) {
    if (words.size() > 1)
        Prefs::SetInt(words[0], Integer(words[1]));
    // Read back after any write, so both forms of the command report the value that now holds.
    m_Value = Prefs::GetInt(words[0]);
}

void Driver::SkipTutorials() {
    // Goes through the same "pref" command as a script. That works before the first frame, since
    // Pref does not wait for the game to load.
    for (const char* tutorial : {"intro_obstacles", "intro_points", "jump", "gate", "locker"})
        Execute(fmt::format("pref prefs_key_{}_tutorial_complete 1", tutorial));
    Execute("pref prefs_key_boardstore_tutorial_complete 2");
    Execute("pref prefs_key_premium_tutorial_complete 4");
}

void Driver::RunUntilLoaded() {
    // RunFrame launches the game if that has not happened yet, so this also works as the very
    // first step. The limit is 60 s of game time.
    for (double waited = 0; !HasGameLoaded(); waited += Step()) {
        if (waited > USUAL_PATIENCE)
            Fail("the game has not loaded");
        RunFrame();
    }
}

void Driver::Give(Words words) {
    const int amount = Integer(words[1]);
    RunUntilLoaded();
    const auto store = Hub()->m_StoreManager();
    // Giving only logs an unknown id; asking for its balance throws.
    store->GetItemBalance(words[0]);
    store->GiveItemForFree(words[0], amount, "Scripted play", true);
    Hub()->m_CharacterManager->RecalculateNumUnlockedCharacters();
}

void Driver::Equip(Words words) {
    RunUntilLoaded();
    if (!Hub()->m_CharacterManager->EquipCharacter(words[0]))
        Fail("{} is not owned", words[0]);
}

void Driver::Inset(Words words) {
    constexpr double LARGEST = 10000;
    std::array<double, 4> sides{};
    // Sides left out stay 0: "inset 90 34" sets the top to 90 and the bottom to 34. Execute lets
    // no more than four words through, so at() stays in range.
    for (std::size_t side = 0; side < words.size(); ++side)
        sides.at(side) = Number(words[side], LARGEST);
    RunUntilLoaded();
    // As a phone reports its cut-outs and rounded corners: in pixels, from the top, bottom, left and right edges.
    if (!Messages::Send("VantApp", "onSafeAreaChanged",
                        fmt::format("{},{},{},{}", sides[0], sides[1], sides[2], sides[3])))
        Fail("nothing receives the screen's insets");
    RunFrame();
}

} // namespace drive
