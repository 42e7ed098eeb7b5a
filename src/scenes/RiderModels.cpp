/*
 * Turns a store item id into a template that builds a rider's riding model or portrait, and a tier
 * and slot into one for a board. One constant table ties each id to its model, theme and clips,
 * and the templates keep a reference to its row instead of a copy. Both kinds of rider start from
 * the same body and differ in what is then added, hidden or moved. The lookup runs when the
 * template is asked for, so a wrong id, tier or slot throws there and not later, while an object
 * is being built.
 */
#include "scenes/RiderModels.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/ride/cPlayerSetup.h"

#include <array>
#include <stdexcept>

using namespace engine;

namespace RiderModels {
namespace {

using enum eEnvironmentThemes;

// Names for the third column of the roster, so that a row shows no bare true or false.
constexpr bool SMALL = false;
constexpr bool LARGE = true;

// A row that stops early takes the defaults of `sRider`: the SNOW theme and no clips of its own. A
// theme alone does not make a rider premium: tundr_seadog has PIRATE but no trick, so its
// `IsPremium()` is false. The model is a column of its own because it cannot be derived from the
// id: tundr_tink uses "fairy".
constexpr sRider ROSTER[] = {
    {"tundr_bear", "bear", SMALL},
    {"tundr_aurora", "aurora", LARGE},
    {"tundr_foxx", "foxx", SMALL},
    {"tundr_neve", "neve", SMALL},
    {"tundr_wolf", "wolf", SMALL},
    {"tundr_icicle", "icicle", LARGE},
    {"tundr_barry", "barry", SMALL},
    {"tundr_freeze", "freeze", LARGE},
    {"tundr_pablo", "pablo", SMALL},
    {"tundr_orbit", "orbit", LARGE},
    {"tundr_kavvik", "kavvik", SMALL},
    {"tundr_metalman", "metalman", SMALL},
    {"tundr_auluua", "auluua", SMALL},
    {"tundr_yagak", "yagak", LARGE},
    {"tundr_wicked", "wicked", LARGE},
    {"tundr_catnip", "catnip", SMALL},
    {"tundr_walker", "walker", SMALL},
    {"tundr_karatepanda", "karatepanda", SMALL},
    {"tundr_bones", "bones", SMALL},
    {"tundr_peter", "peter", SMALL},
    {"tundr_tink", "fairy", SMALL},
    {"tundr_nurse", "nurse", SMALL},
    {"tundr_rookie", "rookie", LARGE},
    {"tundr_axeprincess", "axeprincess", LARGE},
    {"tundr_princess", "princess", LARGE},
    {"tundr_samurai", "samurai", LARGE},
    {"tundr_lizzy", "lizzy", LARGE},
    {"tundr_dude", "dude", LARGE},
    {"tundr_dudette", "dudette", LARGE},
    {"tundr_reaper", "reaper", SMALL},
    {"tundr_seadog", "seadog", LARGE, PIRATE},
    {"tundr_premium_alice", "alice", LARGE, WONDERLAND, "title_curiouser", "teacup_twirl"},
    {"tundr_premium_tron", "anonymous", LARGE, CGI, "title_glitch", "glitch"},
    {"tundr_premium_diver", "diver", LARGE, UNDERWATER, "title_float", "dolphin"},
    {"tundr_premium_gunslinger", "gunslinger", LARGE, WESTERN, "title_quick_draw", "rodeo"},
    {"tundr_premium_ted", "ted", LARGE, TOY, "title_wind_down", "come_apart"},
    {"tundr_premium_yeti", "yeti", LARGE, HIMALAYAS, "title_roar", "avalanche"},
    {"tundr_premium_easterbunny", "rocket", LARGE, EASTER, "title_test_flight", "lift_off"},
    {"tundr_premium_clown", "chuckles", LARGE, CIRCUS, "title_ta_da", "cartwheel"},
};

// `m_Model` completes a path under characters/boards/, and `m_Name` is what `BoardName()` returns.
struct sBoard {
    std::string_view m_Model;
    std::string_view m_Name;
};

/// From bronze to diamond.
constexpr std::array<std::array<sBoard, 3>, 5> BOARDS = {{
    {{{"timber", "Timber"}, {"copper", "Copper"}, {"ember", "Ember"}}},
    {{{"minnow", "Minnow"}, {"moonbeam", "Moonbeam"}, {"bullet", "Bullet"}}},
    {{{"sunburst", "Sunburst"}, {"monarch", "Monarch"}, {"honeybee", "Honeybee"}}},
    {{{"cloud_nine", "Cloud Nine"}, {"comet", "Comet"}, {"afterburner", "Afterburner"}}},
    {{{"glacier", "Glacier"}, {"prism", "Prism"}, {"phoenix", "Phoenix"}}},
}};

/// The height of the eyes, with room for a hat: what a portrait is centred on.
constexpr float PORTRAIT_CENTRE = 0.88f;
constexpr float PORTRAIT_SCALE = 1.15f;

// The reference points into the constant table, so it stays valid for the whole run. The templates
// below depend on that.
const sRider& FindRider(std::string_view storeItemId) {
    const auto rider = std::ranges::find(ROSTER, storeItemId, &sRider::m_StoreItemId);
    if (rider == std::end(ROSTER))
        throw std::out_of_range("There is no rider for " + std::string(storeItemId));
    return *rider;
}

// A negative number turns into a huge one in the cast, so `at()` throws for it just as for one
// that is too large. Tier 1 with slot 2 gives "bullet".
const sBoard& FindBoard(int tier, int slot) {
    return BOARDS.at(static_cast<std::size_t>(tier)).at(static_cast<std::size_t>(slot));
}

std::string BodyModel(const sRider& rider) {
    return "characters/riders/" + std::string(rider.m_Model);
}

Object& AddBody(Object& parent, const sRider& rider) {
    return AddModel(parent, BodyModel(rider));
}

Template BoardTemplate(std::string_view model) {
    return ModelTemplate("characters/boards/" + std::string(model));
}

void BuildRider(Object& root, const sRider& rider) {
    root.SetLocalPosition({0, 0, -RIDE_HEIGHT});
    // The body has to be the root's first child, because that is where callers are told to look
    // for the `ClipPlayer`.
    Object& body = AddBody(root, rider);

    auto& player = body.Add<ClipPlayer>();
    player.AddClips("clips/riders/course");
    player.AddClips("clips/riders/pages");
    player.SetDefaultClip("boarding_idle");
    player.m_bPlayOnEnable = true;

    auto& setup = root.Add<cPlayerSetup>();
    setup.m_Animation = player;
    // The holder and the bone are found by name, so each rider's model needs parts called
    // "board_holder" and "hips".
    setup.m_SnowboardHolder = body.FindChild("board_holder");
    setup.m_CharacterRenderer = body.Get<MeshRenderer>();
    setup.m_BodyBone = body.FindChild("hips");
}

void BuildPortrait(Object& root, const sRider& rider) {
    Object& body = AddBody(root, rider);
    // Only the head is to be seen. The four names must exist in each model of the roster, since
    // the result is used directly.
    for (const char* part : {"feet", "torso", "arm_l", "arm_r"})
        body.FindChild(part)->SetActive(false);
    // The eyes are 0.88 above the feet before scaling and 0.88 * 1.15 = 1.012 after it, so moving
    // the body down by that much puts them at the root's origin.
    body.SetLocalPosition({0, -PORTRAIT_CENTRE * PORTRAIT_SCALE, 0});
    // The chest faces +z in the model, and a portrait has to face -z.
    body.SetLocalEuler({0, 180, 0});
    body.SetLocalScale(Vec3(PORTRAIT_SCALE));
}

} // namespace

std::span<const sRider> Roster() {
    return ROSTER;
}

Template Rider(std::string_view storeItemId) {
    const sRider& rider = FindRider(storeItemId);
    // The function runs later, when the template is built. Capturing by reference is sound because
    // the row is in the constant table.
    return {std::string(storeItemId), [&rider](Object& root) { BuildRider(root, rider); }};
}

void PrepareRider(std::string_view storeItemId) {
    // Uses the same path as `AddBody()`, so the model prepared here is the one that is added
    // later.
    PrepareModel(BodyModel(FindRider(storeItemId)));
}

Template Portrait(std::string_view storeItemId) {
    const sRider& rider = FindRider(storeItemId);
    // The suffix keeps this template's name apart from that of the riding model with the same id.
    return {std::string(storeItemId) + "_portrait", [&rider](Object& root) { BuildPortrait(root, rider); }};
}

Template Board(int tier, int slot) {
    return BoardTemplate(FindBoard(tier, slot).m_Model);
}

std::string_view BoardName(int tier, int slot) {
    return FindBoard(tier, slot).m_Name;
}

Template DefaultBoard() {
    // The starter board is not in `BOARDS`, so it has no tier or slot, and `BoardName()` cannot
    // give its name.
    return BoardTemplate("starter");
}

} // namespace RiderModels
