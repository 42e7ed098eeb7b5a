#pragma once

#include "engine/core/Object.h"

/// Puts a picture that share of the way across the screen from `start` to `target`, at the depth of `start`.
inline void PlaceInFlight(engine::Object& picture, engine::Vec3 start, const engine::Object& target, float share,
                          float scale) {
    const engine::Vec2 point = engine::Lerp(engine::Vec2(start), engine::Vec2(target.Position()), share);
    picture.SetPosition({point, start.z});
    picture.SetLocalScale(engine::Vec3(scale));
}

/// The first of a tape counter's icons that is not shown, or `whenFull`.
inline engine::Ref<engine::Object> FirstEmptySlot(const std::vector<engine::Ref<engine::Object>>& icons,
                                                  engine::Ref<engine::Object> whenFull) {
    for (const engine::Ref<engine::Object>& icon : icons)
        if (!icon->IsActiveSelf())
            return icon;
    return whenFull;
}
