/*
 * Photographs subjects one at a time and collects the pictures on sheets. SetUp replaces the stage
 * and its camera, Include measures what the camera sees, Frame aims the camera at that, and Shoot
 * adds the label, draws and reads the picture back. The stage and the camera are shared by these
 * steps, so each SetUp ends the life of the model that the one before returned. Effects skip the
 * measuring: they have a set size, and the camera follows them.
 */
#include "gallery/Studio.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Screen.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Quality.h"
#include "engine/render/Sky.h"
#include "engine/text/WorldText.h"

using namespace engine;

namespace {

constexpr float STEP = 1.0f / 60;
// The camera is orthographic, so the distance does not change a subject's size; it only has to
// keep the subject in front of the camera.
constexpr float CAMERA_DISTANCE = 60;
constexpr float SMALLEST_SIZE = 0.3f;
constexpr float EFFECT_SIZE = 2;
/// Around a subject, which also leaves room for its label.
constexpr float MARGIN = 1.22f;
constexpr float LABEL_PIXELS = 15;
// Inside out, so that the first point included becomes both corners. An outline that still equals
// it means that nothing was seen.
constexpr Rect NO_OUTLINE{Vec2(INFINITY), Vec2(-INFINITY)};
// Must ascend, because an effect only runs forwards. At 60 frames a second the moments go from 3 /
// 60 = 0.05 s to 80 / 60 = 1.33 s.
constexpr int EFFECT_FRAMES[] = {3, 6, 10, 15, 22, 32, 48, 80};

// Passes over pieces without an active node, so hidden parts count neither as triangles nor
// towards the floor and the outline.
template <class Visit>
void ForEachMesh(const Object& model, Visit visit) {
    for (const Ref<MeshRenderer>& renderer : model.GetAllInChildren<MeshRenderer>())
        for (const MeshRenderer::Piece& piece : renderer->m_Pieces)
            if (piece.node && piece.node->IsActive())
                visit(*piece.mesh, piece.node->WorldMatrix());
}

int CountTriangles(const Object& model) {
    int triangles = 0;
    ForEachMesh(model, [&](const Mesh& mesh, const Mat4&) { triangles += mesh.TriangleCount(); });
    return triangles;
}

void AddFloorIfNeeded(Object& stage, const Object& model, Color color) {
    bool hasGround = false;
    // Starts at 0, so the floor never rises to a subject that hovers: one whose lowest point is 1
    // gets its floor at 0, one that reaches down to -0.3 gets it at -0.3.
    float lowest = 0;
    ForEachMesh(model, [&](const Mesh& mesh, const Mat4& world) {
        hasGround |= std::ranges::count(mesh.sections, Surface::GROUND, &Mesh::Section::surface) > 0;
        for (const MeshVertex& vertex : mesh.vertices)
            lowest = std::min(lowest, (world * Vec4(vertex.position, 1)).y);
    });
    if (hasGround || color.a == 0)
        return;
    // Added to the stage and not to the model, which keeps the floor out of the triangle count and
    // the outline.
    Object& floor = AddModel(stage, "props/studio/floor");
    floor.SetLocalPosition(UP * lowest);
    floor.Get<MeshRenderer>()->OwnMaterial()->SetColor("_Color", color);
}

} // namespace

Subject Subject::Model(const std::string& name) {
    const Template model = ModelTemplate(name);
    return {model.Name(), model};
}

// Members are made in the order of their declaration, so the data folder exists before the engine
// is given its path. The context is as large as the largest cell, which `look.cell` must not
// exceed.
Studio::Studio(std::string folder)
    : m_Folder(std::move(folder)), m_Engine({.dataFolder = m_DataFolder.Path()}),
      m_Context(Look::LARGEST_CELL, Look::LARGEST_CELL) {
    Quality::Set(Quality::Level::HIGH);
}

void Studio::Stills(const std::string& name, const std::vector<Subject>& subjects, const Look& look) {
    Sheet sheet(look.columns);
    for (const Subject& subject : subjects) {
        const Object& model = SetUp(subject, look);
        // Runs one frame in which no time passes, so the model is updated before it is measured
        // but no animation moves on.
        m_Engine.RunFrame(0);
        Rect outline = NO_OUTLINE;
        Include(model, outline);
        Frame(outline, look);
        sheet.Add(Shoot(subject.label, look));
        fmt::print("{} {}  ", subject.label, CountTriangles(model));
    }
    fmt::print("triangles\n");
    Save(sheet, name);
}

void Studio::ClipStrips(const std::string& name, const std::vector<Subject>& subjects,
                        const std::vector<std::string>& clips, const Look& look) {
    Sheet sheet(look.columns);
    for (const Subject& subject : subjects) {
        // This first set-up serves only to list the clips. Their names are copied, because the
        // next SetUp destroys the player.
        const Ref<ClipPlayer> player = SetUp(subject, look).GetInChildren<ClipPlayer>();
        std::vector<std::string> chosen = clips;
        if (player && clips.empty())
            for (const ClipPtr& clip : player->AllClips())
                chosen.push_back(clip->Name());
        // Each clip gets a newly built model, so no pose is left over from the clip before. A
        // subject without a player adds no rows.
        for (const std::string& clip : player ? chosen : std::vector<std::string>())
            AddClipStrip(sheet, SetUp(subject, look), clip, look);
    }
    Save(sheet, name);
}

void Studio::DefaultClipStrips(const std::string& name, const std::vector<Subject>& subjects, const Look& look) {
    Sheet sheet(look.columns);
    for (const Subject& subject : subjects) {
        Object& model = SetUp(subject, look);
        // Each subject must bring a player with a default clip.
        AddClipStrip(sheet, model, model.GetInChildren<ClipPlayer>()->DefaultClip()->Name(), look);
    }
    Save(sheet, name);
}

void Studio::AddClipStrip(Sheet& sheet, Object& model, const std::string& clip, const Look& look) {
    ClipPlayer& player = *model.GetInChildren<ClipPlayer>();
    const auto pose = [&](int column) {
        // Spreads the poses evenly from the start of the clip to its end: with 8 columns, a clip
        // of 1.4 s is sampled every 0.2 s.
        const float time = player.Length(clip) * Progress(column, look.columns - 1);
        player.Sample(clip, time);
        return time;
    };
    // Goes through the poses twice. The first pass grows one outline round all of them, so the
    // whole row shares a framing and movement from pose to pose stays visible.
    Rect outline = NO_OUTLINE;
    for (int column = 0; column < look.columns; ++column) {
        pose(column);
        Include(model, outline);
    }
    Frame(outline, look);
    for (int column = 0; column < look.columns; ++column) {
        const float time = pose(column);
        sheet.Add(Shoot(column == 0 ? clip : fmt::format("{:.2f}", time), look));
    }
}

void Studio::EffectStrips(const std::string& name, const std::vector<Subject>& subjects, const Look& look) {
    Sheet sheet(std::size(EFFECT_FRAMES));
    for (const Subject& subject : subjects) {
        Object& effect = SetUp(subject, look);
        effect.SetPosition(UP * subject.height);
        for (const Ref<ParticleSystem>& system : effect.GetAllInChildren<ParticleSystem>())
            system->Play();
        m_Camera->m_OrthoSize = look.size > 0 ? look.size : EFFECT_SIZE;
        int frame = 0;
        for (const int shotFrame : EFFECT_FRAMES) {
            // `frame` carries on from the last picture, so the effect plays once through the row:
            // 3 frames, then 3 more up to 6, then 4 up to 10. At speed 6 it moves 6 / 60 = 0.1
            // units in each.
            for (; frame < shotFrame; ++frame) {
                effect.SetPosition(effect.Position() + FORWARD * subject.speed * STEP);
                m_Engine.RunFrame(STEP);
            }
            // Steps back from the effect along the camera's own line of sight, which keeps the
            // effect centred while its trail falls behind.
            m_Camera->GetObject().SetPosition(effect.Position() - m_Camera->GetObject().Forward() * CAMERA_DISTANCE);
            sheet.Add(Shoot(shotFrame == EFFECT_FRAMES[0] ? subject.label : fmt::format("{:.2f}", frame * STEP), look));
        }
    }
    Save(sheet, name);
}

Object& Studio::SetUp(const Subject& subject, const Look& look) {
    if (m_Stage)
        m_Stage->Destroy();
    m_Stage = Object::Create("Stage");
    m_Camera = m_Stage->AddChild("Camera").Add<Camera>();
    m_Camera->GetObject().SetLocalEuler({look.view.y, look.view.x, 0});
    Screen::Resize(look.cell, look.cell);
    Sky::Set(look.sky.empty() ? nullptr : Material::Load(look.sky));

    Object& model = subject.model.Instantiate(m_Stage);
    model.SetLocalPosition(Vec3(0));
    AddFloorIfNeeded(*m_Stage, model, look.floor);
    return model;
}

void Studio::Include(const Object& model, Rect& outline) const {
    // The conjugate of a rotation undoes it, turning world points into the camera's axes. The
    // camera's position is left out, so the outline can be taken before Frame places the camera.
    const Mat4 toCamera = glm::mat4_cast(glm::conjugate(m_Camera->GetObject().Rotation()));
    ForEachMesh(model, [&](const Mesh& mesh, const Mat4& world) {
        for (const MeshVertex& vertex : mesh.vertices) {
            const Vec2 seen = toCamera * (world * Vec4(vertex.position, 1));
            outline = {glm::min(outline.min, seen), glm::max(outline.max, seen)};
        }
    });
}

void Studio::Frame(const Rect& outline, const Look& look) {
    const Rect seen = outline == NO_OUTLINE ? Rect() : outline;
    // Pictures are square, so the longer side decides. A subject 2 wide and 1 high gets max(1,
    // 0.5, 0.3) * 1.22 = 1.22; an empty outline falls back on the smallest size.
    const float fitted = std::max({seen.Width() / 2, seen.Height() / 2, SMALLEST_SIZE}) * MARGIN;
    m_Camera->m_OrthoSize = look.size > 0 ? look.size : fitted;
    // Aims half a label's height too low, 7.5 pixels, which lifts the subject clear of its label.
    const Vec2 centre = seen.Centre() - Vec2(0, m_Camera->m_OrthoSize * LABEL_PIXELS / static_cast<float>(look.cell));
    Object& camera = m_Camera->GetObject();
    camera.SetPosition(camera.Rotation() * Vec3(centre, -CAMERA_DISTANCE));
}

Texture Studio::Shoot(const std::string& label, const Look& look) {
    Object& caption = m_Camera->GetObject().AddChild("Label");
    // World units in a pixel: 2 * 1.22 / 200 = 0.0122 for a half height of 1.22 and a cell of 200.
    // Scaled by it, the label has the same size in pixels however large the subject is.
    const float pixel = 2 * m_Camera->m_OrthoSize / static_cast<float>(look.cell);
    caption.SetLocalPosition({0, LABEL_PIXELS * pixel * 0.8f - m_Camera->m_OrthoSize, 0});
    caption.SetLocalScale(Vec3(pixel));
    auto& text = caption.Add<WorldText>();
    text.m_bOnTop = true;
    text.m_Style.size = LABEL_PIXELS;
    text.m_Style.weight = FontWeight::BOLD;
    text.m_Color = Color::FromHex(0x1b2450);
    text.m_Outline = 0.1f;
    text.m_OutlineColor = Color();
    text.SetText(label);

    m_Renderer.Draw(look.cell, look.cell);
    // The camera may serve for further pictures, which would otherwise show this label too.
    caption.Destroy();
    return m_Renderer.ReadBack();
}
