#pragma once

#include "engine/core/Template.h"
#include "engine/math/Math.h"

/// Riders and boards that are only there to be looked at: on pages, on televisions and in blister packs.
/// They take their parent's layer.
namespace DisplayModels {

/// The clip of a rider who stands in a blister pack.
inline constexpr const char* BOX_IDLE_CLIP = "idle_box";

/// A copy without a trail, whose clips run on while the game is frozen.
engine::Object& Place(const engine::Template& model, engine::Object& parent, engine::Vec3 position = engine::Vec3(0),
                      engine::Vec3 euler = engine::Vec3(0), float scale = 1);

/// Puts a board under a rider's board holder.
engine::Object& AttachBoard(const engine::Template& board, engine::Object& boardHolder);

/// Dresses the pack in the theme of a roster entry, and answers a new model of it, standing under `holder`.
engine::Object& FillBlisterPack(engine::Object& pack, engine::Object& holder, int rosterIndex);

/// Destroys the model, if there is one.
void Remove(const engine::Ref<engine::Object>& model);

} // namespace DisplayModels
