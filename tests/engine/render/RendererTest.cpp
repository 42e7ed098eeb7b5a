/*
 * Draws small scenes into an offscreen OpenGL context, reads the pixels back and checks colours,
 * draw statistics and reported faults. A test places its models, Draw runs the engine, renders and
 * keeps the result in m_Picture, and ColorAt projects a world point through the same camera to
 * find the pixel to look at. A probe is therefore valid only after a Draw, and while the camera
 * stays where it was for that Draw. The tests after the RendererTest ones need no picture from the
 * renderer: they check shader lists, camera conversions and PNG decoding by what the calls return
 * or throw.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/host/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Quality.h"
#include "engine/render/ShaderCollection.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/GlHandle.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;

namespace {

constexpr int WIDTH = 180;
constexpr int HEIGHT = 320;

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Screen::Resize(WIDTH, HEIGHT);
        m_Camera.m_OrthoSize = 8;
        // The view runs along the diagonal (-1, -1, -1). Points that differ by the same step on
        // all three axes, such as (0, 1, 0) and (3, 4, 3), fall on the same pixel, and the tests
        // use this to stand one model exactly in front of another.
        m_Camera.GetObject().SetPosition(Vec3(20));
        m_Camera.GetObject().LookAt(Vec3(0));
    }

    static Object& Place(const std::string& entry, Vec3 position = Vec3(0)) {
        Object& model = ModelTemplate("../tests/engine/render/models/" + entry).Instantiate();
        model.SetPosition(position);
        return model;
    }

    // The frames run first so that the scene is up to date when it is rendered. Reading back
    // replaces m_Picture, so a test that compares two pictures has to copy the earlier one.
    void Draw() {
        RunFrames();
        m_Renderer.Draw(WIDTH, HEIGHT);
        m_Picture = m_Renderer.ReadBack();
    }

    glm::ivec3 Pixel(int x, int y) const {
        return {m_Picture.At(x, y)[0], m_Picture.At(x, y)[1], m_Picture.At(x, y)[2]};
    }

    // Viewport y grows upwards while the picture's rows run downwards, hence 1 - y: a viewport
    // place of (0.5, 0.25) becomes pixel (90, 240). The point has to lie inside the view, because
    // a y of 0 would give row 320, one past the last.
    glm::ivec3 ColorAt(Vec3 point) const {
        const Vec3 place = m_Camera.WorldToViewport(point);
        return Pixel(ToInt(place.x * WIDTH), ToInt((1 - place.y) * HEIGHT));
    }

    // Members are built in this order and destroyed in reverse, so the GL context exists before
    // the renderer and outlives it. The constructor's body runs after them all and can already use
    // m_Camera.
    OffscreenContext m_Context{WIDTH, HEIGHT};
    Renderer m_Renderer;
    Camera& m_Camera = Object::Create("Camera").Add<Camera>();
    Texture m_Picture;
};

TEST_F(RendererTest, ACubeIsLitFromTheLeftAndCastsABlueShadowWhichTheLowestQualityKeepsOnlyWhenAsked) {
    Place("field");
    Object& cube = Place("cube");
    MeshRenderer& renderer = *cube.Get<MeshRenderer>();
    for (const auto level : {Quality::Level::LOW, Quality::Level::MEDIUM, Quality::Level::HIGH}) {
        Quality::Set(level);
        Draw();
        // The cube is 2 units high and stands on the ground, so this is the middle of its top. (1,
        // 1, 0) and (0, 1, 1) are the middles of the two sides in view, of which the +x one is on
        // the left of the picture.
        const glm::ivec3 top = ColorAt({0, 2, 0});
        EXPECT_GT(top.r, 240);
        EXPECT_EQ(top.g + top.b, 0);
        EXPECT_GT(top.r, ColorAt({1, 1, 0}).r);
        EXPECT_GT(ColorAt({1, 1, 0}).r, ColorAt({0, 1, 1}).r);

        // Raising the cube lets its shadow fall on open ground beside it, where the cube itself
        // does not cover the probed point.
        cube.SetPosition(UP * 3.0f);
        for (const bool castsAtLow : {false, true}) {
            renderer.m_CastsShadowsAtLow = castsAtLow;
            Draw();
            const glm::ivec3 open = ColorAt({3, 0, 3});
            const glm::ivec3 shadow = ColorAt({-2, 0, 1});
            EXPECT_GT(open.r, 240);
            // The flag matters at the lowest quality alone. At the other levels both of its values
            // must give a shadow, so the checks below run for them too.
            if (level == Quality::Level::LOW && !castsAtLow) {
                EXPECT_GT(shadow.r, 240) << "at the lowest quality only what asks for it casts a shadow";
                continue;
            }
            EXPECT_LT(shadow.r, open.r - 40);
            // More blue than red shows that the shadow is tinted, not merely a darker copy of the
            // ground.
            EXPECT_GT(shadow.b, shadow.r + 20);
        }
        // The next level probes the top at a height of 2 again, so the cube has to be back on the
        // ground.
        cube.SetPosition(Vec3(0));
    }
}

TEST_F(RendererTest, DetailIsLeftOutAtTheLowestQualityAlone) {
    Place("tufted_field");
    for (const auto level : {Quality::Level::LOW, Quality::Level::MEDIUM, Quality::Level::HIGH}) {
        Quality::Set(level);
        Draw();
        const glm::ivec3 tuft = ColorAt({0, 1, 0});
        if (level == Quality::Level::LOW) {
            EXPECT_GT(tuft.r, 240) << "the field shows where the tuft stands";
        } else {
            EXPECT_GT(tuft.g, 200);
            EXPECT_EQ(tuft.r + tuft.b, 0);
        }
    }
}

TEST_F(RendererTest, CopiesShareOneCallYetKeepTheirOwnColoursAndLayers) {
    // The sky gets a clone because the default material is shared, and colouring it directly would
    // reach whatever else uses it.
    Sky::Set(Material::Default()->Clone());
    Sky::Current()->SetColor("_Top", Color::FromHex(0xff00ff));
    const auto lamp = [](Vec3 position, std::uint32_t rgb) -> Object& {
        PropertyBlock block;
        block.SetColor("_Top", Color::FromHex(rgb));
        Object& model = Place("lamp", position);
        model.Get<MeshRenderer>()->SetPropertyBlock(block);
        return model;
    };
    lamp({0, -4, 0}, 0x00ff00);
    lamp({0, 2, 0}, 0x0000ff);
    lamp({0, 2, 0}, 0xffffff).SetPosition({100, 0, 0});
    // This lamp would hide the blue one if its layer were drawn: its middle, (3, 6, 3), lies on
    // the line of sight to (0, 3, 0), the point probed below for blue.
    lamp({3, 5, 3}, 0xff0000).SetLayer(Layers::UI);
    Draw();

    EXPECT_EQ(ColorAt({0, -3, 0}), glm::ivec3(0, 255, 0));
    EXPECT_EQ(ColorAt({0, 3, 0}), glm::ivec3(0, 0, 255));
    EXPECT_LT(Pixel(0, 0).g, 5);
    // The sky, and the two lamps in sight.
    EXPECT_EQ(m_Renderer.Stats().drawCalls, 2);
    // The sky has 4 triangles and a lamp 12, which makes 28. The lamp at x = 100 and the one on
    // the UI layer add nothing, and the two that remain share one call beside the sky's.
    EXPECT_EQ(m_Renderer.Stats().triangles, 4 + 2 * 12);
}

TEST_F(RendererTest, WhatIsTranslucentShowsWhatLiesBehindAndHidesBehindWhatIsSolid) {
    Place("lamp").Get<MeshRenderer>()->OwnMaterial()->SetColor("_Top", Color::FromHex(0x0000ff));
    Object& glass = Place("lamp", Vec3(3));
    // Half of red over the solid blue lamp gives 255 * 0.5 = 127.5 in both channels, so the checks
    // allow for rounding either way.
    glass.Get<MeshRenderer>()->SetAnimated("color", {1, 0, 0, 0.5f});
    Object& puff = Object::Create("Puff");
    // Five steps along the line of sight bring the puff's centre to (0, 1, 0), right behind the
    // solid lamp, where no green may show. With a size of 7 it reaches past the lamp's top, so (0,
    // 4, 0) is pure green.
    puff.SetPosition({-5, -4, -5});
    puff.Add<ParticleSystem>().m_Settings = {.burst = 1, .size = Vec2(7), .colors = {Color::FromHex(0x00ff00)}};
    Draw();

    const glm::ivec3 through = ColorAt({0, 1, 0});
    EXPECT_NEAR(through.r, 128, 2);
    EXPECT_EQ(through.g, 0);
    EXPECT_NEAR(through.b, 127, 2);
    EXPECT_EQ(ColorAt({0, 4, 0}), glm::ivec3(0, 255, 0));
}

// The shaders of the list are rehearsed into the very framebuffer that the frame then draws.
TEST_F(RendererTest, RehearsingTheShadersLeavesEveryFrameAsItWouldHaveBeen) {
    Place("field");
    Place("cube");
    Draw();
    // A copy, since each Draw below overwrites m_Picture.
    const Texture plain = m_Picture;
    const int triangles = m_Renderer.Stats().triangles;
    const std::optional<ShaderCollection> shaders = ShaderCollection::Load("ShaderVariants");
    ASSERT_TRUE(shaders);
    // WarmUp leaves the list as requests, the ones TakeRequests hands out. The rehearsal itself
    // falls into the drawing that follows, which is why several frames are compared.
    shaders->WarmUp();
    for (int frame = 0; frame < 3; ++frame) {
        Draw();
        EXPECT_EQ(m_Picture.pixels, plain.pixels) << "frame " << frame;
        EXPECT_EQ(m_Renderer.Stats().triangles, triangles) << "a rehearsal is not counted as drawing";
    }
}

// The window may have no alpha, while a screenshot is drawn into a framebuffer of its own that has.
TEST_F(RendererTest, SamplesReachFramebuffersOfEveryFormatOneAfterAnother) {
    Place("field");
    Place("cube");
    const GlFramebuffer opaque;
    const GlRenderbuffer color;
    const GlRenderbuffer depth;
    glBindFramebuffer(GL_FRAMEBUFFER, opaque);
    // GLuint is spelled out in the first tuple because it fixes the type of both, so that the
    // handles are passed as plain GL names.
    for (const auto& [buffer, format, attachment] : {std::tuple{GLuint{color}, GL_RGB8, GL_COLOR_ATTACHMENT0},
                                                     {depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, WIDTH, HEIGHT);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }
    // The samples' memory is given back at the lowest quality, and taken again above it.
    for (const auto level : {Quality::Level::LOW, Quality::Level::MEDIUM, Quality::Level::HIGH, Quality::Level::LOW,
                             Quality::Level::MEDIUM}) {
        Quality::Set(level);
        // Going back to the opaque framebuffer after the one with alpha tests the change of format
        // in both directions.
        for (const bool withAlpha : {false, true, false}) {
            if (withAlpha)
                m_Context.Resize(WIDTH, HEIGHT);
            else
                glBindFramebuffer(GL_FRAMEBUFFER, opaque);
            // So that no earlier frame shows through.
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            Draw();
            EXPECT_GT(ColorAt({0, 2, 0}).r, 240) << "quality " << static_cast<int>(level) << ", alpha " << withAlpha;
        }
    }
}

// Once the loading has rehearsed its list, a shader that it lacks would stall the frame that first draws it.
TEST_F(RendererTest, AShaderThatIsFirstCompiledAfterTheRehearsalIsAFault) {
    Object& cube = Place("cube");
    const std::optional<ShaderCollection> shaders =
        ShaderCollection::Load("../../tests/engine/render/shader_lists/one_surface");
    ASSERT_TRUE(shaders);
    shaders->WarmUp();
    // Draws with what the list holds, so that a fault found later can come only from the shader
    // swapped in below.
    Draw();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());

    // The list holds lit and lane_mark, as the ShaderCollectionTest below confirms, so this shader
    // is new after the rehearsal. TakeFaults also empties the record, and each check sees just the
    // faults since the one before.
    cube.Get<MeshRenderer>()->SharedMaterials().front()->m_Shader = "tv_static";
    Draw();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("tv_static")));
    Draw();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << "once is enough";
}

using ShaderCollectionTest = EngineTest;

TEST_F(ShaderCollectionTest, AListNamesEachShaderWithTheSurfacesItIsDrawnOnOrIsAnErrorThatSaysWhere) {
    const std::string folder = "../../tests/engine/render/shader_lists/";
    const std::optional<ShaderCollection> list = ShaderCollection::Load(folder + "one_surface");
    ASSERT_TRUE(list);
    list->WarmUp();
    const std::vector<ShaderCollection::Shader> shaders = ShaderCollection::TakeRequests();
    ASSERT_EQ(shaders.size(), 2);
    EXPECT_TRUE(shaders[0].name == "lit" && shaders[0].onGround);
    EXPECT_TRUE(shaders[1].name == "lane_mark" && !shaders[1].onGround);
    // A missing file gives an empty optional, while a file that is there but faulty throws an
    // AssetError.
    EXPECT_FALSE(ShaderCollection::Load(folder + "absent"));

    const std::pair<const char*, const char*> faulty[] = {{"unknown_surface", "\"glass\""},
                                                          {"not_a_surface", "lit"},
                                                          {"names_alone", "an object"},
                                                          {"no_surface", "at least one"}};
    for (const auto& [file, cause] : faulty) {
        try {
            // Reaching the next line means that nothing was thrown. An exception of another type
            // is not caught here and fails the test as well.
            ShaderCollection::Load(folder + file);
            ADD_FAILURE() << file << " is taken";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file), HasSubstr(cause)));
        }
    }
}

class CameraTest : public EngineTest {};

TEST_F(CameraTest, ScreenPointsAndRaysAgree) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.GetObject().SetPosition(Vec3(10));
    camera.GetObject().LookAt(Vec3(0));

    const Vec3 point(0, 1, 2);
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_GT(onScreen.x, Screen::Size().x / 2) << "+z is to the right";
    EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 1e-3f);
    // The ray starts on the near plane while onScreen.z is measured from the camera, so the near
    // distance is taken off. Depth and length along the ray agree because the ray runs parallel to
    // the view direction.
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(onScreen).At(onScreen.z - camera.m_Near), point), 1e-3f);
}

TEST(TextureTest, APngComesBackAsItWasAndAnythingElseIsRefused) {
    Texture picture(3, 2);
    // One odd byte in a corner of a picture that is not square would give away swapped axes, a
    // flip or mixed channels.
    picture.At(2, 0)[1] = 200;
    const std::string png = picture.EncodePng();
    EXPECT_EQ(Texture::Decode(png)->pixels, picture.pixels);
    // Half a file must give no picture at all, not one that is partly filled.
    EXPECT_EQ(Texture::Decode(png.substr(0, png.size() / 2)), nullptr);
    EXPECT_EQ(Texture::Decode("<html>"), nullptr);
}

TEST(TextureTest, APictureOfUpTo4096OnEitherSideIsDecodedAndAWiderOrTallerOneIsNot) {
    using Size = std::pair<int, int>;
    for (const auto& [size, decoded] : std::vector<std::pair<Size, Size>>{
             {{4096, 1}, {4096, 1}}, {{1, 4096}, {1, 4096}}, {{4097, 1}, {0, 0}}, {{1, 4097}, {0, 0}}}) {
        const TexturePtr picture = Texture::Decode(Texture(size.first, size.second).EncodePng());
        // A refused picture is a null pointer, which the table writes as a size of (0, 0).
        EXPECT_EQ(picture ? Size(picture->width, picture->height) : Size(0, 0), decoded);
    }
}

} // namespace
