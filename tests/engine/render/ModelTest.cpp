/*
 * Compiles one-line shapes and builds whole models from entries in files, then inspects the
 * resulting meshes, nodes, materials and faults. Shapes are judged by their signed volume, which
 * catches holes and inward faces with one number. Models go through ModelTemplate and are looked
 * at through the MeshRenderer on the root object, whose pieces each join a mesh to a node.
 */
#include "engine/render/Model.h"

#include "engine/core/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/ModelCompiler.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string SHARED = "../tests/engine/render/shared/";
const std::string MODELS = "../tests/engine/render/models/";

class ModelTest : public EngineTest {
protected:
    static Object& Build(const std::string& name) { return ModelTemplate(name).Instantiate(); }
    // Looks at the first piece alone; at() throws if the model has none, so a failed build does
    // not read past the end.
    static const Mesh& MeshOf(const Object& model) { return *model.Get<MeshRenderer>()->m_Pieces.at(0).mesh; }
};

/// Positive, and the true volume, only when the mesh is closed and every face looks outward.
float Volume(const Mesh& mesh) {
    // For a closed mesh the reference point cancels out. One off the axes keeps a missing face
    // from going unnoticed, since a face in a plane through the point adds no volume.
    const Vec3 anywhere(0.3f, -0.7f, 0.9f);
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position - anywhere; };
        // Each triangle forms a tetrahedron with the point; its volume is a sixth of the triple
        // product, negative when the face looks towards the point.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
    // The volumes follow from plain geometry: the pill of radius 1 and height 3 is a cylinder of
    // height 1, PI, plus a ball, 4 PI / 3, so 7 PI / 3. The lathe with n=4 has a square section of
    // diagonal 2, area 2. A negative scale flips the winding and must be corrected to stay
    // positive. The slab and the prism trace their outlines in opposite directions, and both must
    // face outward.
    const std::pair<const char*, float> cases[] = {
        {"box white 1 2 3", 6},
        {"box white 1 bevel=0.1", 0.945f},
        {"box white 1 x=2 mirror=xz", 4},
        {"box white 1 scale=-1,2,1", 2},
        {"wedge white 1 2 3", 3},
        {"cyl white 1 2 n=200", 2 * PI},
        {"cone white 1 3 n=200 rx=90", PI},
        {"ball white 1 n=200", 4 * PI / 3},
        {"dome white 1 2 1 n=200", 4 * PI / 3},
        {"pill white 1 3 n=200", 7 * PI / 3},
        {"torus white 2 0.5 n=100 m=100 arc=180", PI * PI / 2},
        {"lathe white 1,1 1,0 n=4", 2},
        {"tube white 1 0,0,0 0,0,1 0,0,2 n=4", 4},
        {"slab white 1 0,0 2,0 2,1 1,1 1,2 0,2", 3},
        {"prism white 1 0,2 1,2 1,1 2,1 2,0 0,0", 3},
        {"star white 1 1 3 n=2", 2},
    };
    // The tolerance covers round shapes being polygons: with 200 sides a unit circle has an area
    // of about 3.1411 instead of 3.1416.
    for (const auto& [line, volume] : cases)
        EXPECT_NEAR(Volume(*ModelCompiler::CompileMesh(line, ModelScope({}))), volume, 0.01f) << line;
}

TEST_F(ModelTest, AnInheritedModelIsBuiltFromTheNamesOfTheFileAskedFor) {
    const struct {
        std::string name;
        float volume;
        glm::u8vec4 color;
    } cases[] = {{SHARED + "fence", 3, {255, 0, 0, 255}},
                 {MODELS + "fence", 9, {0, 0, 255, 255}},
                 {MODELS + "green_fence", 18, {0, 255, 0, 255}}};
    // The entry "fence" exists in both folders but comes out as 3 and red in one, 9 and blue in
    // the other, so a name resolved in the wrong file shows up in volume or colour.
    for (const auto& [name, volume, color] : cases) {
        const Mesh& mesh = MeshOf(Build(name));
        EXPECT_NEAR(Volume(mesh), volume, 0.01f) << name;
        EXPECT_EQ(mesh.vertices.front().color, color) << name;
    }
    EXPECT_EQ(Material::Load(MODELS + "dyed")->GetColor("_Color"), Color::FromHex(0x0000ff));
    EXPECT_EQ(Material::Load(SHARED + "dyed")->GetFloat("_Shine"), 0.25f);
}

TEST_F(ModelTest, ARiderIsOneRendererOverMirroredNodes) {
    const Object& rider = Build(MODELS + "rider");
    // Inactive children are counted as well, because the hat is hidden and a renderer of its own
    // would otherwise be missed.
    ASSERT_EQ(rider.GetAllInChildren<MeshRenderer>(Inactive::INCLUDE).size(), 1U);

    std::map<std::string, Vec3> centres;
    for (const MeshRenderer::Piece& piece : rider.Get<MeshRenderer>()->m_Pieces)
        centres[piece.node->Name()] = piece.node->ToWorld(piece.mesh->centre);
    EXPECT_LT(glm::distance(centres.at("arm_l"), Vec3(-2.866f, 0.5f, 0)), 0.01f);
    EXPECT_LT(glm::distance(centres.at("arm_r"), Vec3(2.866f, 0.5f, 0)), 0.01f);
    // This is -30 degrees, read back within one turn.
    EXPECT_NEAR(rider.FindChild("arm_r")->LocalEuler().z, 330, 0.1f);

    EXPECT_FALSE(rider.FindChild("hat")->IsActive());
    EXPECT_EQ(rider.FindChild("hat")->Get<BoxCollider>()->m_Size, Vec3(1, 2, 3));
}

TEST_F(ModelTest, CopiesTakeTheVariantsInTurnAndShareMeshesButNotOwnMaterials) {
    // Building a model ahead of its first copy hands none of its variants out.
    PrepareModel(MODELS + "either");
    const Object& first = Build(MODELS + "either");
    const Object& second = Build(MODELS + "either");
    const Object& third = Build(MODELS + "either");
    EXPECT_EQ(MeshOf(first).TriangleCount(), 2);
    EXPECT_EQ(MeshOf(second).TriangleCount(), 12);
    // Compared by address: a third copy must reuse a mesh already built, whichever variant it
    // gets.
    EXPECT_TRUE(&MeshOf(third) == &MeshOf(first) || &MeshOf(third) == &MeshOf(second));

    // Asking for its own material separates this copy from the shared one, so the tint set here
    // must not show on the third copy, which still reads 0.
    first.Get<MeshRenderer>()->OwnMaterial()->SetFloat("_tint_amount", 1);
    EXPECT_EQ(first.Get<MeshRenderer>()->OwnMaterial()->GetFloat("_tint_amount"), 1);
    EXPECT_EQ(third.Get<MeshRenderer>()->SharedMaterial()->GetFloat("_tint_amount"), 0);
}

TEST_F(ModelTest, AMistakeIsAFaultThatNamesTheFileTheEntryAndTheCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"bad_colour", "nonsense"}, {"bad_option", "bevl"}, {"bad_shape", "blob"},
        {"bad_number", "1/0"},      {"too_short", "short"}, {"endless", "no model"},
        {"bad_node", "tail"},       {"bad_effect", "rat"},  {"absent", "no model"}};
    for (const auto& [entry, cause] : cases) {
        // One single fault must hold all three texts; two faults for the same mistake would fail
        // the match.
        const auto fault = ElementsAre(AllOf(HasSubstr("models.json"), HasSubstr(entry), HasSubstr(cause)));
        PrepareModel(MODELS + entry);
        EXPECT_THAT(TakeFaults(), fault);
        // The mistake is reported again when the model is built, so preparing it first does not
        // silence it. What comes back is an object without components, and the caller needs no
        // null check.
        EXPECT_TRUE(Build(MODELS + entry).Components().empty());
        EXPECT_THAT(TakeFaults(), fault);
    }
}

} // namespace
