#pragma once

#include "engine/core/Template.h"
#include "game/course/eEnvironmentThemes.h"

#include <span>
#include <string_view>

class cGameStartManager;
class cRampAnimator;

/// The riders, their boards and their clips. docs/RIDERS.md describes the rig.
namespace RiderModels {

/// How far a rider's object is above the snow on the course. A rider's model starts that far down its parent's z.
inline constexpr float RIDE_HEIGHT = 0.7f;

struct sRider {
    std::string_view m_StoreItemId;
    /// Its entry in assets/characters/riders.json.
    std::string_view m_Model;
    /// Its hat, hair or ears need the smaller portrait.
    bool m_bLargeHead = false;
    eEnvironmentThemes m_Theme = eEnvironmentThemes::SNOW;
    /// The clips that only a premium rider has.
    std::string_view m_OwnIdle = {};
    std::string_view m_OwnTrick = {};

    bool IsPremium() const { return !m_OwnTrick.empty(); }
};

/// Every rider, in the catalogue's order, the starter first.
std::span<const sRider> Roster();

/// The riding model: y up, feet at 0, about 1.1 tall, travelling towards -x with its chest to +z. The root has the
/// `cPlayerSetup`, and its first child the `ClipPlayer`. Throws for an id that is not in the roster.
engine::Template Rider(std::string_view storeItemId);
/// Builds the rider's model ahead of the frame that first shows it. Throws for an id that is not in the roster.
void PrepareRider(std::string_view storeItemId);
/// The rider's head for a locker's television: centred, facing -z, about one unit across.
engine::Template Portrait(std::string_view storeItemId);

/// Boards are y up and about 1.25 long on x, with the nose at -x. `tier` runs from 0 to 4, and `slot` from 0 to 2.
engine::Template Board(int tier, int slot);
std::string_view BoardName(int tier, int slot);
engine::Template DefaultBoard();

/// Gives the jump its graph, its tricks, and its landing and failing clips.
void AssignJumpClips(cRampAnimator& animator);
/// Gives the title its idle loop, its random clips and the premium riders' own.
void AssignTitleClips(cGameStartManager& title);

} // namespace RiderModels
