/*
 * Compiles models written as JSON into trees of blueprints, one tree for each variant. A model's
 * defaults and those of its bases enter the scope first; then its parts are walked into a tree of
 * drafts, each with its own mesh builder, and Finished turns the drafts into blueprints. A Site
 * goes down the walk by value with the node, placement, finish, copy number and dice, so what a
 * group or a copy changes does not reach its siblings. The stack m_Open holds the models being
 * worked on, which keeps a model from finding itself.
 */
#include "engine/render/model/ModelCompiler.h"

#include "engine/render/model/ModelError.h"
#include "engine/render/model/ModelLibrary.h"
#include "engine/render/model/NodeComponents.h"
#include "engine/render/model/Words.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The count comes from the model, and each variant costs a full compilation.
constexpr int MAX_VARIANTS = 16;

// Throws when the value is not a string.
const std::string& TextOf(const Json& value) {
    return value.get_ref<const std::string&>();
}

// A misspelt key stops the compilation here, where it would otherwise be passed over in silence.
void CheckKeys(const Json& json, std::initializer_list<std::string_view> allowed) {
    for (const auto& item : json.items())
        if (std::ranges::count(allowed, item.key()) == 0 && !IsComponentKey(item.key()))
            throw ModelError(fmt::format("\"{}\" means nothing here", item.key()));
}

// The first pair that fits decides, and the underscored ones count only at the end of the name. So
// "arm_l" becomes "arm_r", while "arm_left" falls through to the last pair and becomes
// "arm_right". A name without a side stays as it is.
std::string MirroredName(std::string name) {
    static constexpr std::pair<std::string_view, std::string_view> SIDES[] = {
        {"_l", "_r"}, {"_L", "_R"}, {"Left", "Right"}, {"left", "right"}};
    for (const auto& [left, right] : SIDES) {
        for (const auto& [from, to] : {std::pair(left, right), std::pair(right, left)}) {
            const size_t at = name.rfind(from);
            if (at != std::string::npos && (from.front() != '_' || name.ends_with(from)))
                return name.replace(at, from.size(), to);
        }
    }
    return name;
}

/// The mirror that, taken out of a reflecting matrix, leaves the smallest rotation.
Mat4 ReflectionIn(const Mat4& matrix) {
    Mat4 reflection(1);
    if (glm::determinant(matrix) < 0) {
        // Takes the axis that the matrix turns most against itself. A plain mirror in x scores -1,
        // 1, 1 and so gives x. The result is its own inverse, which OpenNode and EditNodes rely
        // on.
        const int axis = std::ranges::min({0, 1, 2}, {}, [&](int i) { return Normalized(Vec3(matrix[i]))[i]; });
        reflection[axis][axis] = -1;
    }
    return reflection;
}

/// Whether a model has something to say about its root, and so cannot be merged into another's.
bool NeedsOwnNode(const Json& model) {
    // A bare list of parts has no root to speak of.
    if (!model.is_object())
        return false;
    const std::string root = model.value("root", "");
    return root.find("skin") != std::string::npos || root.find("material") != std::string::npos ||
           std::ranges::any_of(model.get_ref<const Json::object_t&>(),
                               [](const auto& item) { return IsComponentKey(item.first); });
}

} // namespace

std::vector<Blueprint> ModelCompiler::Compile(const FileChain& files, std::string_view entry) {
    std::vector<Blueprint> variants;
    // The count is known only once the first pass has read the model, so it starts at 1. Each pass
    // compiles from scratch with its own "variant" parameter and dice.
    for (int variant = 0, count = 1; variant < count; ++variant) {
        ModelCompiler compiler(variant);
        ModelScope scope(files);
        scope.SetParameter("variant", static_cast<float>(variant));
        const Json& model = compiler.FindModel(entry, scope);
        compiler.AddDefaults(model, scope);
        // Read through the scope, hence after the defaults are in it. A count of 0 becomes 1 and
        // 40 becomes 16.
        if (model.contains("variants"))
            count = Clamp(ToInt(scope.ReadValue(model["variants"])), 1, MAX_VARIANTS);
        Draft root;
        compiler.AddModel(model, {.node = &root, .scope = &scope, .dice = Dice().With(variant)});
        variants.push_back(Finished(root, {}));
    }
    return variants;
}

// Only shapes that land on the root itself are in the mesh; nodes opened by the parts are left
// behind. Null when there are no such shapes.
std::shared_ptr<const Mesh> ModelCompiler::CompileMesh(const Json& parts, const ModelScope& scope) {
    Draft root;
    ModelCompiler(0).AddParts(parts, {.node = &root, .scope = &scope});
    return root.shapes.Build();
}

// Passing over the models that are being built is what lets one use the inherited model of its own name.
const Json& ModelCompiler::FindModel(std::string_view name, ModelScope& scope) const {
    const EntryName parts(name);
    // This changes the caller's scope, so that the found model's own names are looked up in its
    // file first. Callers that must not keep that order pass a copy.
    if (!parts.file.empty())
        scope.SearchFirst(ModelFiles::Chain(parts.file));
    for (const ModelFile* file : scope.Files())
        if (const Json* model = FindEntry(*file, "models", parts.entry);
            model && std::ranges::count(m_Open, model) == 0)
            return *model;
    throw ModelError(fmt::format("no model is named '{}'", name));
}

// What a model attaches to its base may use the base's colours too.
void ModelCompiler::AddDefaults(const Json& model, ModelScope& scope) {
    scope.AddDefaults(model);
    if (!model.contains("base"))
        return;
    // Marked as open so that a base of the same name is sought further along the files and does
    // not lead back here.
    m_Open.push_back(&model);
    if (const EntryName base(TextOf(model["base"])); !base.file.empty())
        scope.SearchLast(ModelFiles::Chain(base.file));
    // The search may reorder the files, which only the copy should see; the base's defaults still
    // go into the real scope.
    ModelScope ofBase = scope;
    AddDefaults(FindModel(TextOf(model["base"]), ofBase), scope);
    m_Open.pop_back();
}

void ModelCompiler::AddModel(const Json& model, Site site) {
    // Without this mark a model that uses its own name would go round for ever. Now the search
    // moves on to an inherited one or throws.
    m_Open.push_back(&model);
    if (model.is_object()) {
        CheckKeys(model, {"base", "root", "palette", "params", "parts", "attach", "replace", "move", "variants"});
        const std::string rootText = model.value("root", "");
        const ModelLine root(rootText, 0, *site.scope);
        site.finish = site.finish.With(root);
        // The base is built first and into the same node, so this model's options, components,
        // parts and edits come on top of it. The copied scope serves only to find the base; its
        // lines are read with the scope of the model that builds on it.
        if (model.contains("base")) {
            ModelScope scope = *site.scope;
            AddModel(FindModel(TextOf(model["base"]), scope), site);
        }
        ApplyNodeOptions(root, site.node->blueprint);
        ReadComponents(model, *site.scope, site.node->blueprint.attachments);
        AddParts(model.value("parts", Json::array()), site);
        EditNodes(model, site);
    } else {
        AddParts(model, site);
    }
    m_Open.pop_back();
}

void ModelCompiler::EditNodes(const Json& model, const Site& site) {
    // The order is fixed, whatever the order of the keys. The edits run after all parts are in, so
    // patterns reach the base's nodes as well as this model's own.
    for (const std::string_view edit : {"move", "replace", "attach"}) {
        if (!model.contains(edit))
            continue;
        for (const auto& [pattern, value] : model[edit].items()) {
            std::vector<Draft*> nodes;
            FindNodes(*site.node, pattern, nodes);
            if (nodes.empty())
                throw ModelError(fmt::format("no node is named '{}'", pattern));
            for (Draft* node : nodes) {
                if (edit == "move") {
                    const ModelLine line(TextOf(value), 0, *site.scope);
                    // A mirrored node is moved as its original would be, and then mirrored again.
                    const Mat4& mirror = node->reflection;
                    // The mirror on both sides turns the pose into its unmirrored twin and back.
                    // With a mirror in x, a node at x -2 has its original at 2; if the line puts
                    // that at 3, the node ends at -3.
                    const Pose original = Pose::FromMatrix(mirror * node->blueprint.pose.Matrix() * mirror);
                    node->blueprint.pose = Pose::FromMatrix(mirror * original.With(line).Matrix() * mirror);
                    ApplyNodeOptions(line, node->blueprint);
                    continue;
                }
                // Only the node's own shapes go; the nodes below it and its attachments stay.
                if (edit == "replace")
                    node->shapes = {};
                // Starts from the node's reflection, as OpenNode does, so parts added to a
                // mirrored node come out mirrored too.
                AddParts(value, {node, site.scope, node->reflection, site.finish, 0, node->mirrored, site.dice});
            }
        }
    }
}

void ModelCompiler::AddParts(const Json& parts, const Site& site) {
    if (!parts.is_array())
        return AddPart(parts, site);
    Site next = site;
    for (const Json& part : parts) {
        // Each part's dice follow from those of the part before, so equal lines can look
        // different, and a part added at the end leaves the earlier ones as they were.
        next.dice = next.dice.With(0);
        AddParts(part, next);
    }
}

template <class Add>
void ModelCompiler::ForEachCopy(const ModelLine& line, const Site& site, Add add) {
    const Dice dice = site.dice.With(line.Count("seed", 0, 0));
    const std::vector<Copy> copies = PlaceCopies(line, dice);
    // A line that makes no copies of its own goes on counting those of its group.
    const bool counts = !copies.empty() && copies.back().number > 0;
    // The copy's placement applies inside that of the site, and two mirrors cancel each other.
    for (const Copy& copy : copies)
        add(Site{site.node, site.scope, site.placement * copy.placement, site.finish.With(line),
                 counts ? copy.number : site.copy, site.mirrored != copy.mirrored, dice.With(copy.number)});
}

void ModelCompiler::AddPart(const Json& part, const Site& site) {
    if (part.is_string()) {
        try {
            return AddLine(ModelLine(TextOf(part), 2, *site.scope), site);
        } catch (const ModelError& error) {
            // Each enclosing "use" line adds itself in turn, so the message leads from the
            // innermost line outwards.
            throw ModelError(fmt::format("{}, in \"{}\"", error.what(), TextOf(part)));
        }
    }
    if (part.contains("oneOf")) {
        const Json& choices = part["oneOf"];
        // Variant and copy both move the choice: variant 2 and copy 2 of three choices give 4 % 3
        // = 1, the second. For an empty list the divisor is raised to 1, and at() then throws.
        return AddParts(choices.at((m_Variant + site.copy) % std::max<size_t>(choices.size(), 1)), site);
    }

    const bool isNode = part.contains("node");
    const char* kind = isNode ? "node" : "group";
    CheckKeys(part, {kind, "parts"});
    const ModelLine line(TextOf(part.at(kind)), isNode ? 1 : 0, *site.scope);
    ForEachCopy(line, site, [&](Site copy) {
        if (isNode) {
            // From here the copy's site lies inside the new node. A group keeps the node it is in
            // and only passes on its placement and finish.
            copy = OpenNode(std::string(line.Word(0)), copy);
            ApplyNodeOptions(line, copy.node->blueprint);
            ReadComponents(part, *site.scope, copy.node->blueprint.attachments);
        }
        if (part.contains("parts"))
            AddParts(part["parts"], copy);
    });
}

void ModelCompiler::AddLine(const ModelLine& line, const Site& site) {
    ForEachCopy(line, site, [&](const Site& copy) {
        if (line.Word(0) == "use")
            AddUse(line, copy);
        else
            site.node->shapes.AddPrimitive(line, copy.placement, copy.finish, copy.copy, copy.dice);
    });
}

void ModelCompiler::AddUse(const ModelLine& line, const Site& site) {
    // Overrides go into a copy but are read in the caller's scope, so one does not see another and
    // two colours can be swapped.
    ModelScope scope = *site.scope;
    for (const auto& [name, colors] : line.ColorOverrides())
        scope.SetColor(name, site.scope->ReadColor(ColorOfCopy(colors, site.copy)));
    for (const auto& [name, number] : line.ParameterOverrides())
        scope.SetParameter(name, site.scope->ReadNumber(number));
    const Json& model = FindModel(line.Word(1), scope);
    AddDefaults(model, scope);

    // A model with nothing to say about its root is merged into the current node, which saves a
    // node and a mesh.
    Site inner = NeedsOwnNode(model) ? OpenNode(EntryName(line.Word(1)).entry, site) : site;
    inner.scope = &scope;
    AddModel(model, inner);
}

ModelCompiler::Site ModelCompiler::OpenNode(std::string name, const Site& site) {
    Draft& node = site.node->children.emplace_back();
    node.reflection = ReflectionIn(site.placement);
    node.mirrored = site.mirrored;
    node.blueprint.name = site.mirrored ? MirroredName(std::move(name)) : std::move(name);
    // The mirror is taken out, so that the pose can be a plain rotation. The inside starts with
    // the same mirror, and as that undoes itself, pose times reflection is again the placement
    // asked for.
    node.blueprint.pose = Pose::FromMatrix(site.placement * node.reflection);

    Site inside = site;
    inside.node = &node;
    inside.placement = node.reflection;
    return inside;
}

void ModelCompiler::ApplyNodeOptions(const ModelLine& line, Blueprint& node) {
    node.hidden = line.Flag("hidden", node.hidden);
    node.isSkin = line.Flag("skin", node.isSkin);
    if (const auto names = line.Find("material")) {
        // A new list replaces the whole of the earlier one, such as that of the base.
        node.materials.clear();
        for (const std::string_view name : SplitWords(*names, ','))
            node.materials.push_back(Service::Get<ModelLibrary>().GetMaterial(name, line.Scope().Files()));
    }
    // Settled before Finished hands materials down, so inherited ones do not give a node its own
    // renderer.
    node.ownsRenderer = node.isSkin || !node.materials.empty();
}

void ModelCompiler::FindNodes(Draft& parent, std::string_view pattern, std::vector<Draft*>& found) {
    for (Draft& node : parent.children) {
        const std::string& name = node.blueprint.name;
        // A star at the end matches any continuation: "leg*" finds "leg" and "leg_l". Mirrored
        // nodes are known by their mirrored names, and the node the search starts from is not
        // itself a candidate.
        if (pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern)
            found.push_back(&node);
        FindNodes(node, pattern, found);
    }
}

Blueprint ModelCompiler::Finished(Draft& draft, const std::vector<MaterialPtr>& inheritedMaterials) {
    // Empties the draft, so each can be finished once.
    Blueprint node = std::move(draft.blueprint);
    node.mesh = draft.shapes.Build();
    // Filled in before the children are finished, so a node gets the materials of its nearest
    // ancestor that has some.
    if (node.materials.empty())
        node.materials = inheritedMaterials;
    for (Draft& child : draft.children)
        node.children.push_back(Finished(child, node.materials));
    return node;
}

} // namespace engine
