/*
 * Draws the sheets of the themes and of the effects by building lists of subjects and handing them
 * to a studio. Paths and sheet names are derived from the names of the enum values, so a theme
 * added to ALL_THEMES is drawn without a change here. Effects come in two kinds: those that stand
 * or travel in the world, and those made for a page, which are turned to face the camera.
 */
#include "gallery/GameSheets.h"

#include "engine/core/EnumName.h"
#include "engine/render/Model.h"
#include "gallery/Studio.h"
#include "game/course/TileTypes.h"
#include "game/course/eEnvironmentThemes.h"

using namespace engine;

namespace {

constexpr float RIDE_SPEED = 6;
/// Where the game starts an effect that it puts at the rider's place, or on the board.
constexpr float RIDER_HEIGHT = 0.7f;
constexpr float BOARD_HEIGHT = 0.15f;

// Sets the sky alone; the view, cell, columns and floor keep the defaults of Look.
Look LookOf(eEnvironmentThemes theme) {
    return {.sky = fmt::format("effects/{}/sky", LowerEnumName(theme))};
}

Subject Effect(const std::string& file, const char* entry, float height, float speed) {
    Subject effect = Subject::Model(file + '/' + entry);
    effect.height = height;
    effect.speed = speed;
    return effect;
}

/// An effect that is made for a page, turned to the camera and shrunk to fit.
Subject PageEffect(const std::string& file, const char* entry, float scale) {
    // The name is captured as a string of its own, because the template may be built after `file`
    // is gone. The 8 at the end is the subject's height; its speed stays 0.
    return {entry,
            Template(entry,
                     [name = file + '/' + entry, scale](Object& object) {
                         // The same pitch and yaw that the studio gives its camera for the default
                         // view, so the effect faces it squarely. GAME_VIEW holds yaw first, hence
                         // the swapped order.
                         object.SetLocalEuler({Look::GAME_VIEW.y, Look::GAME_VIEW.x, 0});
                         object.SetLocalScale(Vec3(scale));
                         BuildModel(object, name);
                     }),
            8};
}

std::vector<Subject> ThemeEffects(const std::string& file) {
    // The last two numbers are height and speed: the grind starts at 2 * 0.7 = 1.4 and travels at
    // 6, the wake lies on the floor and travels at 3. Bursts and impacts stay where they are.
    std::vector<Subject> effects{Effect(file, "trail", BOARD_HEIGHT, RIDE_SPEED),
                                 Effect(file, "wake", 0, RIDE_SPEED / 2),
                                 Effect(file, "grind", 2 * RIDER_HEIGHT, RIDE_SPEED),
                                 Effect(file, "speedlines", 0, RIDE_SPEED),
                                 Effect(file, "contrails", 1, RIDE_SPEED),
                                 Effect(file, "crumble", 0, 0),
                                 Effect(file, "gate_burst", 0, 0)};
    for (const char* entry : {"landing", "impact_block", "impact_pile", "impact_tree", "impact_hole"})
        effects.push_back(Effect(file, entry, RIDER_HEIGHT, 0));
    for (const char* entry : {"weather_1", "weather_2", "weather_3", "jump_weather"})
        effects.push_back(PageEffect(file, entry, 1));
    effects.push_back(PageEffect(file, "confetti", 0.4f));
    return effects;
}

} // namespace

void DrawThemeSheets(Studio& studio) {
    for (const eEnvironmentThemes theme : ALL_THEMES) {
        const std::string file = fmt::format("themes/{}/", LowerEnumName(theme));
        std::vector<Subject> models;
        // Relies on the tile types being numbered without gaps from GROUND up to COUNT, which is
        // itself left out.
        for (int type = static_cast<int>(eTileType::GROUND); type < static_cast<int>(eTileType::COUNT); ++type)
            if (const auto tile = static_cast<eTileType>(type); tile != eTileType::EMPTY_OBSTACLE)
                models.push_back(Subject::Model(file + LowerEnumName(tile)));
        for (const char* entry : {"skier", "sledger", "helicopter"})
            models.push_back(Subject::Model(file + entry));
        studio.Stills("theme_" + LowerEnumName(theme), models, LookOf(theme));
    }
}

void DrawEffectSheets(Studio& studio) {
    const std::string common = "effects/common";
    studio.EffectStrips("effects",
                        {Effect(common, "impact", RIDER_HEIGHT, 0), Effect(common, "impact_metal", RIDER_HEIGHT, 0),
                         Effect(common, "on_fire", RIDER_HEIGHT, RIDE_SPEED), Effect(common, "gem_glint", 1, 0),
                         PageEffect(common, "sparkle", 1), PageEffect(common, "tape_burst", 1),
                         PageEffect(common, "locker_burst", 0.7f), PageEffect(common, "results_snow", 0.5f)},
                        {});
    for (const eEnvironmentThemes theme : ALL_THEMES) {
        Look look = LookOf(theme);
        // An effect sheet has one column for each of the studio's eight moments, whatever
        // `columns` says, so a row is 8 * (150 + 2) - 2 = 1214 pixels wide.
        look.cell = 150;
        studio.EffectStrips("effects_" + LowerEnumName(theme), ThemeEffects("effects/" + LowerEnumName(theme)), look);
    }
}
