/*
 * Times a synthetic scene without the game: a full field of tiles, falling particles and a page of
 * text, drawn off screen at two quality levels. The field and the page are each built once, under
 * a camera of their own, and then the same frame, an engine step followed by a draw, is run over
 * and over. Some frames run before the measuring starts. The counters for draw calls and triangles
 * come from the renderer when the measuring is over.
 */
#include "bench/Frames.h"
#include "engine/core/Engine.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// 1,500 tiles, in as many rows and columns as fill an upright screen.
constexpr int ROWS = 100;
constexpr int COLUMNS = 15;
constexpr int PARTICLES = 500;
constexpr int LINES_OF_TEXT = 24;
constexpr int WARM_UP_FRAMES = 20;

/// Banks down both sides, and between them obstacles about as often as on a hard stage.
const char* TileAt(int row, int column) {
    static constexpr const char* OBSTACLES[] = {"tree_a_01", "basic_cube", "tree_a_02", "snowball",
                                                "tree_a_03", "snowpile_a", "hole",      "grindrail_vert"};
    if (column == 0 || column == COLUMNS - 1)
        return "edge02";
    // The row and column are mixed into the dice, so each tile has a roll of its own from 0 to 99.
    const std::uint32_t roll = Dice().With(row).With(column).Next() % 100;
    // The list has eight names, so rolls 0 to 7 place an obstacle, on about 8 of 100 tiles between
    // the banks.
    return roll < std::size(OBSTACLES) ? OBSTACLES[roll] : "ground";
}

void BuildField() {
    Object& field = Object::Create("Field");
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // Runs from -7 to 7, which centres the 15 columns on the origin.
            const int across = column - COLUMNS / 2;
            const int along = row - ROWS / 2;
            // The two halves of `along` add up to it again, so x + z is the same for a whole row,
            // and a step across moves one tile along the diagonal. With along 3 and across 2 the
            // tile is at x -1, z 4. The shifts round down for negative rows too: -3 splits into -2
            // and -1, where a division would give -1 and -1 and lay two rows on the same tiles.
            AddModel(field, std::string("themes/snow/") + TileAt(row, column))
                .SetLocalPosition({(along >> 1) - across, 0, ((along + 1) >> 1) + across});
        }
    }

    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.m_OrthoSize = 21;
    // Equal distances on the three axes give a view down the diagonal, in which the tiles of a
    // row, with equal x + z, lie level across the screen.
    camera.GetObject().SetPosition(Vec3(40));
    camera.GetObject().LookAt(Vec3(0));

    Object& air = camera.GetObject().AddChild("Snowfall");
    air.Add<ParticleSystem>().m_Settings = {.rate = PARTICLES,
                                            .prewarm = true,
                                            .maxParticles = PARTICLES,
                                            .area = {22, 40, 4},
                                            .wrap = true,
                                            .wind = -UP,
                                            .life = {2, 4},
                                            .size = {0.2f, 0.4f}};
}

void BuildPageOfText() {
    auto& camera = Object::Create("UICamera").Add<Camera>();
    camera.m_bDrawsCanvas = true;
    Object& page = Canvas::Create("UI", camera, {FRAME_WIDTH, FRAME_HEIGHT}).GetObject().AddChild("Page");
    page.Add<RectTransform>().SetSizeDelta({FRAME_WIDTH - 40, FRAME_HEIGHT - 40});
    std::string words;
    for (int line = 0; line < LINES_OF_TEXT; ++line)
        words += "Tap to turn, and mind the snowmen.\n";
    auto& text = page.Add<Text>();
    text.m_Style.size = 28;
    text.m_Color = Color::FromHex(0x1b2450);
    text.SetText(words);
}

void DrawCrowdedScene(benchmark::State& state) {
    // Comes before the engine so that it is destroyed after it, as the engine keeps its data
    // there.
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Path()});
    const OffscreenContext context(FRAME_WIDTH, FRAME_HEIGHT);
    Renderer renderer;
    Quality::Set(static_cast<Quality::Level>(state.range()));
    BuildTogether(BuildField);
    BuildTogether(BuildPageOfText);

    const auto frame = [&] {
        engine.RunFrame(FRAME_STEP);
        renderer.Draw(FRAME_WIDTH, FRAME_HEIGHT);
        renderer.Finish();
    };
    // What the first frames build or allocate stays out of the timings this way, though it still
    // counts towards the peak memory.
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        frame();
    MeasureFrames(state, frame);
    // Read once after the loop, so this is the last frame's count and not the most of all frames.
    state.counters["draw_calls"] = renderer.Stats().drawCalls;
    state.counters["triangles"] = renderer.Stats().triangles;
    state.SetLabel("aim: under 8 ms, under 100 calls, no allocation");
}

BENCHMARK(DrawCrowdedScene)->ArgName("quality")->DenseRange(0, 1)->Iterations(200)->Apply(TimedByFrames);

} // namespace
