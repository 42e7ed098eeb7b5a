/*
 * Draws the riders, their portraits, the boards and the riders' clips. Posed wraps a rider, a clip
 * and perhaps a board into a template, with the clip as the default of its player. Still sheets
 * show the start of that clip, while the strips look the default clip up again and spread poses
 * over its whole length.
 */
#include "gallery/RiderSheets.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Clips.h"
#include "gallery/Studio.h"
#include "game/ride/cPlayerSetup.h"
#include "scenes/RiderModels.h"

using namespace engine;
using RiderModels::sRider;

namespace {

constexpr Vec2 FACING_THE_CHEST{160, 12};
/// The game's camera, as a rider travelling to the right and to the left meets it.
constexpr Vec2 RIDING_RIGHT{135, Look::GAME_VIEW.y};
constexpr Vec2 RIDING_LEFT{45, Look::GAME_VIEW.y};
// Tiers and slots count from 0 and must be ones that RiderModels knows. With the default board
// they make 5 * 3 + 1 = 16 pictures, four full rows of four.
constexpr int TIERS = 5;
constexpr int BOARDS_IN_A_TIER = 3;

/// The rider as the game puts it together, showing the first pose of a clip.
Subject Posed(const sRider& rider, const ClipPtr& clip, bool onBoard) {
    // Captures copies, since the template may be built after the caller's clip pointer is gone.
    // Fill has to come first: the setup, with its board holder and its animation, is read from the
    // root that it fills.
    const auto build = [=](Object& root) {
        RiderModels::Rider(rider.m_StoreItemId).Fill(root);
        const cPlayerSetup& setup = *root.Get<cPlayerSetup>();
        if (onBoard)
            RiderModels::DefaultBoard().Instantiate(setup.m_SnowboardHolder).SetLocalEuler({90, 0, 0});
        setup.m_Animation->SetDefaultClip(clip);
    };
    return {std::string(rider.m_Model), Template("rider", build)};
}

/// The premium rider whose clip it is, or else the starter.
const sRider& Performer(const Clip& clip) {
    // The first rider that owns the clip wins. A clip that nobody owns goes to the front of the
    // roster, which therefore must not be empty.
    for (const sRider& rider : RiderModels::Roster()) {
        if (rider.m_OwnIdle == clip.Name() || rider.m_OwnTrick == clip.Name())
            return rider;
    }
    return RiderModels::Roster().front();
}

std::vector<Subject> Boards() {
    std::vector<Subject> boards{{"default", RiderModels::DefaultBoard()}};
    for (int tier = 0; tier < TIERS; ++tier) {
        for (int slot = 0; slot < BOARDS_IN_A_TIER; ++slot)
            boards.push_back({std::string(RiderModels::BoardName(tier, slot)), RiderModels::Board(tier, slot)});
    }
    return boards;
}

} // namespace

void DrawRiderSheets(Studio& studio) {
    std::vector<Subject> standing;
    std::vector<Subject> riding;
    std::vector<Subject> portraits;
    // One pass fills all three lists, so a rider has the same place on each sheet.
    for (const sRider& rider : RiderModels::Roster()) {
        standing.push_back(Posed(rider, Clips::Get("clips/riders/pages", "idle_box"), false));
        riding.push_back(Posed(rider, Clips::Get("clips/riders/course", "boarding_idle"), true));
        portraits.push_back({std::string(rider.m_Model), RiderModels::Portrait(rider.m_StoreItemId)});
    }
    // A fixed size draws all riders to one scale, so their heights can be compared: each picture
    // is 2 * 0.95 = 1.9 units high.
    studio.Stills("riders", standing, {.view = FACING_THE_CHEST, .cell = 240, .size = 0.95f});
    studio.Stills("riders_right", riding, {.view = RIDING_RIGHT, .size = 0.95f});
    // The same subjects as before; the camera moves round by 90 degrees, not the rider.
    studio.Stills("riders_left", riding, {.view = RIDING_LEFT, .size = 0.95f});
    studio.Stills("portraits", portraits, {.view = {0, 0}, .cell = 140, .size = 0.8f, .floor = Color().WithAlpha(0)});
    studio.Stills("boards", Boards(), {.view = {150, 45}, .cell = 300, .columns = 4, .size = 0.85f});
}

void DrawRiderClipSheets(Studio& studio) {
    for (const std::string file : {"course", "jump", "title", "pages"}) {
        // Clips for pages are performed on foot and seen from the front, all others on a board.
        const bool onBoard = file != "pages";
        std::vector<Subject> subjects;
        for (const ClipPtr& clip : Clips::All("clips/riders/" + file))
            subjects.push_back(Posed(Performer(*clip), clip, onBoard));
        studio.DefaultClipStrips("rider_clips_" + file, subjects,
                                 {.view = onBoard ? RIDING_RIGHT : FACING_THE_CHEST, .cell = 150, .columns = 12});
    }
}
