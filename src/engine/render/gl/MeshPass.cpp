/*
 * Gathers an item for each visible section or shadow, sorts the items into batches and draws a
 * batch as instances. An item pairs its batch with the index of its MeshInstance in m_Gathered.
 * Upload sorts the items and copies the instances in the same order, so that a position in m_Items
 * is also a position in the GL buffer. A frame runs from Clear through the Add methods to Upload
 * and then the draws. FindShadedGround needs the shadows gathered first, and the draws pick their
 * programs by its answer.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

constexpr int COLOR = PropertyId("_Color");
constexpr int ALPHA = PropertyId("_Alpha");
constexpr int TOP = PropertyId("_Top");
constexpr int BOTTOM = PropertyId("_Bottom");
constexpr const char* FALLBACK_SHADER = "lit";
/// How much of the way from the light to the shade a cast shadow goes.
constexpr float SHADOW_STRENGTH = 0.8f;
constexpr int CROWDED_TRIANGLES = 10000;
constexpr size_t EXPECTED_ITEMS = 4096;
/// Of the shadow mask: a little more than its blur.
constexpr Vec2 SHADOW_SPREAD{0.02f, 0.012f};

struct Box {
    Vec3 centre;
    Vec3 reach;
};

Box ProjectedBox(const Mesh& mesh, const Mat4& world, const Mat4& projection) {
    const Mat4 whole = projection * world;
    // Adding up the absolute columns gives the upright box around the turned one: a cube of half
    // size 1, turned by 45 degrees about z under an identity projection, reaches 0.71 + 0.71 =
    // 1.41 in x. As w is dropped, the projection has to be orthographic.
    return {whole * Vec4(mesh.centre, 1), glm::abs(whole[0]) * mesh.halfSize.x + glm::abs(whole[1]) * mesh.halfSize.y +
                                              glm::abs(whole[2]) * mesh.halfSize.z};
}

bool IsSeen(const Box& box) {
    // Overlap on all three axes is enough: a centre at 1.2 with a reach of 0.3 begins at 0.9 and
    // is seen.
    return glm::all(glm::lessThanEqual(glm::abs(box.centre) - box.reach, Vec3(1)));
}

/// Calls `visit` with each mesh of the renderer that `projection` shows, its world matrix and its box.
template <class Visit>
void ForEachSeen(const MeshRenderer& renderer, const Mat4& projection, Visit visit) {
    for (const MeshRenderer::Piece& piece : renderer.m_Pieces)
        if (const Object* node = piece.node.Get(); node && node->IsActive())
            if (const Box box = ProjectedBox(*piece.mesh, node->WorldMatrix(), projection); IsSeen(box))
                visit(piece.mesh, node->WorldMatrix(), box);
}

MeshInstance Placed(const Mat4& world) {
    // GLM stores columns, so the transposed matrix yields rows. The position ends up in their w,
    // where GroundHeight looks for it.
    const Mat4 rows = glm::transpose(world);
    return {{rows[0], rows[1], rows[2]}};
}

bool IsMirrored(const Mat4& world) {
    // A scale such as (-1, 1, 1) gives a negative determinant and turns the winding round, which
    // DrawVisible makes up for.
    return glm::determinant(Mat3(world)) < 0;
}

glm::u8vec4 ColorOf(int id, const PropertyBlock& overrides, const Material& material) {
    // The renderer's override wins over the material, and with neither the colour is white.
    const Vec4* color = overrides.Find(id);
    color = color ? color : material.Find(id);
    return color ? ToBytes(*color) : glm::u8vec4(UINT8_MAX);
}

/// All of them, but for the detail at the lowest quality level.
int DrawnIndices(const Mesh::Section& section) {
    // DrawSection takes indices from the start of a section, so the detail must lie at its end.
    return section.indexCount - (Quality::Current() == Quality::Level::LOW ? section.detailCount : 0);
}

bool IsOnOddTile(const Mat4& world) {
    // Tile (2, 3) sums to 5 and is odd. A negative odd sum leaves -1, so the test is against 0,
    // not for 1.
    return (std::lround(world[3].x) + std::lround(world[3].z)) % 2 != 0;
}

} // namespace

MeshPass::MeshPass(FrameStats& stats) : m_Stats(stats), m_ShadowProgram("shadow.vert", "shadow.frag") {
    m_Items.reserve(EXPECTED_ITEMS);
    m_Gathered.reserve(EXPECTED_ITEMS);
    m_Sorted.reserve(EXPECTED_ITEMS);
    // Compiles the fallback in both forms at once, since Program counts on finding it whenever
    // another shader fails.
    WarmUp(FALLBACK_SHADER);
}

void MeshPass::WarmUp(const std::string& shader) {
    Program(shader, false);
    Program(shader, true);
}

// A shader that fails keeps its empty entry, so the error is logged once and later calls go
// straight to the fallback without compiling again.
const GlProgram& MeshPass::Program(const std::string& shader, bool forGround) {
    const auto [entry, isNew] = m_Programs[forGround].try_emplace(shader);
    if (isNew) {
        if (!m_bCompiles)
            Log::Fault("the shader {}{} is compiled after loading: the list that the loading rehearses lacks it",
                       shader, forGround ? " for ground" : "");
        try {
            const std::string prelude = (forGround ? "#define GROUND\n" : "") + Assets::ReadText("shaders/mesh.glsl");
            entry->second = std::make_unique<GlProgram>("mesh.vert", shader + ".frag", prelude);
        } catch (const AssetError& error) {
            // The fallback has nothing to fall back on, so its error goes to the caller.
            if (shader == FALLBACK_SHADER)
                throw;
            Log::Fault("{}", error.what());
        }
    }
    return entry->second ? *entry->second : *m_Programs[forGround].at(FALLBACK_SHADER);
}

void MeshPass::AddRehearsal(const std::string& shader, bool onGround) {
    if (!m_Nothing) {
        auto nothing = std::make_shared<Mesh>();
        // The corners are all equal, so the triangles have no area and colour no pixels, yet their
        // draw calls still use the programs.
        nothing->vertices.resize(3);
        nothing->indices = {0, 1, 2};
        nothing->shadowPoints.resize(3);
        nothing->shadowIndices = {0, 1, 2};
        for (const Surface surface : {Surface::SOLID, Surface::GROUND})
            nothing->sections.push_back({.surface = surface, .indexCount = 3});
        m_Nothing = std::move(nothing);
    }
    const GlMesh& mesh = m_Meshes.Get(m_Nothing);
    const Mesh::Section& solid = m_Nothing->sections[0];
    const Mesh::Section& ground = m_Nothing->sections[1];
    const Mat4 world(1);
    // Held by pointer, because the items keep the material's address while this list grows.
    auto& material = *m_RehearsalMaterials.emplace_back(std::make_unique<Material>());
    material.m_Shader = shader;
    AddSection({Stage::GROUND, &material, &mesh, &ground, false, false}, world, 0, m_CopyColor);
    if (onGround)
        AddSection({Stage::GROUND, &material, &mesh, &ground, false, true}, world, 0, m_CopyColor);
    AddSection({Stage::SOLID, &material, &mesh, &solid}, world, 0, m_CopyColor);
    m_Items.push_back({{Stage::SHADOW, nullptr, &mesh}, 0, m_Gathered.size()});
    m_Gathered.push_back(Placed(world));
}

void MeshPass::Clear() {
    // Once this is let go, only the GL copy still holds the mesh, which lets m_Meshes drop it as
    // unused. The compiled programs stay.
    m_Nothing = nullptr;
    m_RehearsalMaterials.clear();
    m_Items.clear();
    m_Gathered.clear();
    m_Shadows.Clear();
}

void MeshPass::Add(const MeshRenderer& renderer, const View& view, bool shadowed) {
    const std::vector<MaterialPtr>& materials = renderer.SharedMaterials();
    ForEachSeen(renderer, view.viewProjection, [&](const auto& mesh, const Mat4& world, const Box& box) {
        for (const Mesh::Section& section : mesh->sections) {
            // Only ground that can receive a shadow enters the ground stage; other ground is drawn
            // as solid.
            const bool isGround = section.surface == Surface::GROUND && shadowed && renderer.m_ReceivesShadows;
            // A slot past the end takes the last material: slot 5 of two materials uses number 1.
            // The list must not be empty, or the subtraction wraps round.
            const Material* material = materials[std::min<size_t>(section.slot, materials.size() - 1)].get();
            // The batch keeps the address of the GlMesh, which holds while more are added, as an
            // unordered_map does not move its elements.
            AddSection({isGround ? Stage::GROUND : Stage::SOLID, material, &m_Meshes.Get(mesh), &section}, world,
                       box.centre.z, renderer.Overrides());
        }
    });
}

void MeshPass::Add(const std::shared_ptr<const Mesh>& mesh, const Mat4& world, Color color, const View& view) {
    // One block serves for copy after copy, since AddSection reads the colours into the instance
    // before it returns.
    m_CopyColor.SetColor(COLOR, color);
    if (const Box box = ProjectedBox(*mesh, world, view.viewProjection); IsSeen(box))
        for (const Mesh::Section& section : mesh->sections)
            AddSection({Stage::SOLID, Material::Default().get(), &m_Meshes.Get(mesh), &section}, world, box.centre.z,
                       m_CopyColor);
}

void MeshPass::AddSection(Batch batch, const Mat4& world, float depth, const PropertyBlock& overrides) {
    if (DrawnIndices(*batch.section) == 0)
        return;
    // A material without this property is drawn; one that sets it to 0 or less is left out.
    if (const Vec4* alpha = batch.material->Find(ALPHA); alpha && alpha->x <= 0)
        return;
    MeshInstance instance = Placed(world);
    instance.color = ColorOf(COLOR, overrides, *batch.material);
    instance.top = ColorOf(TOP, overrides, *batch.material);
    instance.bottom = ColorOf(BOTTOM, overrides, *batch.material);
    // The alpha of the bottom colour is given up to tell the shader whether the tile is odd.
    instance.bottom.a = IsOnOddTile(world) ? UINT8_MAX : 0;

    // This overrides the stage that the caller chose, so translucent ground takes no part in
    // GroundHeight or FindShadedGround.
    if (instance.color.a < UINT8_MAX || batch.section->surface == Surface::TRANSLUCENT ||
        batch.material->m_Blend != Material::Blend::OPAQUE)
        batch.stage = Stage::TRANSLUCENT;
    batch.mirrored = IsMirrored(world);
    // The size is read before the instance is pushed, which makes it that instance's index.
    m_Items.push_back({batch, depth, m_Gathered.size()});
    m_Gathered.push_back(instance);
}

bool MeshPass::CastsShadows() const {
    return std::ranges::any_of(m_Items, [](const Item& item) { return item.batch.stage == Stage::SHADOW; });
}

std::optional<float> MeshPass::GroundHeight() const {
    float sum = 0;
    int count = 0;
    for (const Item& item : m_Items) {
        if (item.batch.stage == Stage::GROUND) {
            // The mean of the world y of the ground items: heights of 0, 0 and 3 give 1. Without
            // ground there is no answer.
            sum += m_Gathered[item.instance].rows[1].w;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / static_cast<float>(count)) : std::nullopt;
}

void MeshPass::AddShadow(const MeshRenderer& renderer, const View& view) {
    const auto casts = [](const MeshRenderer::Piece& piece) { return !piece.mesh->shadowIndices.empty(); };
    const bool atLowest = Quality::Current() == Quality::Level::LOW;
    if (!renderer.m_CastsShadows || (atLowest && !renderer.m_CastsShadowsAtLow) ||
        std::ranges::none_of(renderer.m_Pieces, casts) || renderer.SharedMaterial()->m_Blend != Material::Blend::OPAQUE)
        return;
    // Tested against the shadow mask and not the screen, so something out of sight can still cast
    // a shadow into view.
    ForEachSeen(renderer, view.toShadowMask, [&](const auto& mesh, const Mat4& world, const Box& box) {
        if (mesh->shadowIndices.empty())
            return;
        m_Items.push_back({{Stage::SHADOW, nullptr, &m_Meshes.Get(mesh)}, 0, m_Gathered.size()});
        m_Gathered.push_back(Placed(world));
        // The blur carries a shadow past its mesh, so the covered box is widened to match.
        m_Shadows.Cover(box.centre, Vec2(box.reach) + SHADOW_SPREAD);
    });
}

void MeshPass::FindShadedGround(const View& view) {
    for (Item& item : m_Items) {
        if (item.batch.stage != Stage::GROUND)
            continue;
        const Vec4* rows = m_Gathered[item.instance].rows;
        // Puts back the last row that Placed left out, then undoes its transpose.
        const Mat4 world = glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1)));
        const Box box = ProjectedBox(item.batch.mesh->Source(), world, view.toShadowMask);
        // The grid may answer yes where no shadow falls, which costs only the ground program; a
        // wrong no would cut a shadow off.
        item.batch.shaded = m_Shadows.Touches(box.centre, box.reach);
    }
}

// What is opaque goes from near to far within its batch, and what is not goes from far to near over all batches.
void MeshPass::Upload() {
    // Two translucent items compare with their depths swapped, which puts the farther one first,
    // and equal depths keep the order of gathering. Mixed pairs fall to the comparison of batches.
    std::ranges::sort(m_Items, [](const Item& a, const Item& b) {
        if (a.batch.stage == Stage::TRANSLUCENT && b.batch.stage == Stage::TRANSLUCENT)
            return std::tie(b.depth, a.instance) < std::tie(a.depth, b.instance);
        return std::tie(a.batch, a.depth) < std::tie(b.batch, b.depth);
    });
    m_Sorted.clear();
    for (const Item& item : m_Items)
        m_Sorted.push_back(m_Gathered[item.instance]);
    GlUpload(GL_ARRAY_BUFFER, m_InstanceBuffer, m_Sorted, GL_STREAM_DRAW);
}

template <class Draw>
void MeshPass::ForEachBatch(Stage stage, Draw draw) {
    // DrawSection and DrawShadow read their instances from whichever array buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    // Walks over runs of equal batches: A A B A gives (0, 2), (2, 1) and (3, 1) as start and
    // count. Equal batches that are not neighbours stay apart, which keeps translucent items in
    // order of depth.
    for (size_t begin = 0, end = 0; begin < m_Items.size(); begin = end) {
        const Batch& batch = m_Items[begin].batch;
        while (end < m_Items.size() && m_Items[end].batch == batch)
            ++end;
        if (batch.stage == stage)
            draw(batch, begin, end - begin);
    }
}

// Whichever half of a closed shape's faces is culled, the other half covers its whole shadow.
void MeshPass::DrawShadows(const View& view) {
    m_ShadowProgram.Use();
    m_ShadowProgram.Set("u_ToShadowMask", view.toShadowMask);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    ForEachBatch(Stage::SHADOW, [&](const Batch& batch, size_t first, size_t count) {
        batch.mesh->DrawShadow(first, count);
        m_Stats.CountDraw(batch.mesh->Source().shadowIndices.size(), count);
    });
}

// Ground that is drawn last looks up its shadow only where it shows. But when very much stands on it, it is sent off
// first, and the rest after it, to keep a software renderer's threads busy while this one prepares what follows.
void MeshPass::DrawOpaque(const View& view) {
    int solidTriangles = 0;
    // An item is a single copy, so 600 copies of a section with 20 triangles count 12000 and are
    // crowded.
    for (const Item& item : m_Items)
        solidTriangles += item.batch.stage == Stage::SOLID ? DrawnIndices(*item.batch.section) / 3 : 0;
    const bool crowded = solidTriangles > CROWDED_TRIANGLES;

    DrawVisible(crowded ? Stage::GROUND : Stage::SOLID, view);
    if (crowded)
        glFlush();
    DrawVisible(crowded ? Stage::SOLID : Stage::GROUND, view);
    if (crowded)
        glFlush();
}

void MeshPass::DrawVisible(Stage stage, const View& view) {
    const Batch* previous = nullptr;
    ForEachBatch(stage, [&](const Batch& batch, size_t begin, size_t count) {
        // Batches that differ only in mesh, section or winding go on with the program and uniforms
        // already set.
        if (!previous || previous->material != batch.material || previous->shaded != batch.shaded)
            UseMaterial(*batch.material, batch.shaded, view);
        // Points into m_Items, which must therefore not change while batches are drawn.
        previous = &batch;
        // Clockwise faces are the front, and a mirrored matrix turns them round.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        const int indices = DrawnIndices(*batch.section);
        batch.mesh->DrawSection(*batch.section, indices, begin, count);
        m_Stats.CountDraw(indices, count);
    });
}

void MeshPass::UseMaterial(const Material& material, bool shaded, const View& view) {
    const GlProgram& program = Program(material.m_Shader, shaded);
    program.Use();
    // Materials can share a program, so what the last one left there is set anew.
    program.Set("u_ViewProjection", view.viewProjection);
    program.Set("u_ToShadowMask", view.toShadowMask);
    program.Set("u_ToLight", view.toLight);
    program.Set("u_Light", view.light);
    program.Set("u_Shade", view.shade);
    program.Set("u_Vignette", view.vignette);
    // With a light of 1 and a shade of 0.5, a full shadow darkens by 0.5 * 0.8 = 0.4. The light
    // must not be 0, as it divides.
    program.Set("u_ShadowDarkens", (1.0f - view.shade / view.light) * SHADOW_STRENGTH);
    program.SetProperties(material, Material::Globals());

    GlSwitch(GL_CULL_FACE, !material.m_TwoSided);
    // Adding keeps the whole background, while the other modes cover it by their alpha. Unlike in
    // EffectPass, the colours are not premultiplied, so the source is scaled here.
    const GLenum kept = material.m_Blend == Material::Blend::ADD ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(GL_SRC_ALPHA, kept, GL_ZERO, GL_ONE);
}

} // namespace engine
