/*
 * Maps keys to calls on `Input`, with a finger number of their own so that a touch held by a key
 * is not moved or released by the mouse or a real finger. Press and release must come in pairs for
 * space, which may hold such a touch.
 */
#include "engine/input/Keys.h"

#include "engine/core/EnumName.h"
#include "engine/input/Input.h"

#include <string>

namespace engine {
namespace {

/// Touch screens number their fingers from 0, and the mouse is -1.
constexpr int KEY_FINGER = -2;

} // namespace

void PressKey(Key key) {
    switch (key) {
    case Key::ENTER:
        return Input::PressEnter();
    case Key::SPACE:
        return Input::PressSpace(KEY_FINGER);
    case Key::ESCAPE:
        return Input::PressBack();
    case Key::UP:
        // Up is positive, as in `Screen` space.
        return Input::PressArrow({0, 1}, KEY_FINGER);
    case Key::DOWN:
        return Input::PressArrow({0, -1}, KEY_FINGER);
    case Key::LEFT:
        return Input::PressArrow({-1, 0}, KEY_FINGER);
    case Key::RIGHT:
        return Input::PressArrow({1, 0}, KEY_FINGER);
    case Key::TAB:
        return Input::PressTab(1);
    case Key::SHIFT_TAB:
        return Input::PressTab(-1);
    }
}

void ReleaseKey(Key key) {
    // The other keys finish their work on the press.
    if (key == Key::SPACE)
        Input::ReleaseSpace(KEY_FINGER);
}

// "shift+tab" becomes "SHIFT_TAB". Capitals, digits and underscores are refused, so "Tab" and
// "shift_tab" name no key.
std::optional<Key> KeyNamed(std::string_view name) {
    std::string upper;
    for (const char letter : name)
        if (letter >= 'a' && letter <= 'z')
            upper += static_cast<char>(letter - 'a' + 'A');
        else if (letter == '+')
            upper += '_';
        else
            return std::nullopt;
    return ParseEnum<Key>(upper);
}

} // namespace engine
