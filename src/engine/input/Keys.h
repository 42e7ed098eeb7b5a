#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The keys that the game answers. The window and scripted play report them alike, so both play the same game.
enum class Key { ENTER, SPACE, ESCAPE, UP, DOWN, LEFT, RIGHT, TAB, SHIFT_TAB };

/// What a key does to `Input`. Enter presses the main button in front, escape is the back key, an arrow is a swipe
/// unless the interface takes the arrows, and space is what `Input::SetSpace` last said: Enter, nothing, or a touch
/// held for as long as the key. Tab moves the keyboard's focus to the next control, and with shift to the one before.
void PressKey(Key key);
void ReleaseKey(Key key);
/// As scripts write it, in lower case: "enter", "space", "escape", "up", "down", "left", "right", "tab" or
/// "shift+tab".
std::optional<Key> KeyNamed(std::string_view name);

} // namespace engine
