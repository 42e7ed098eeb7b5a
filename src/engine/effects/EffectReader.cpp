/*
 * Turns the JSON of a particle system or a trail into its settings. Both reading functions start
 * from the defaults and hand a Reader key after key; the type of the field picks the Read
 * overload, and an absent key leaves the default in place. Numbers, colours, shapes and meshes are
 * resolved through the ModelScope. RefuseOtherKeys must end the chain, since it throws for any key
 * that has not been asked for by then.
 */
#include "engine/effects/EffectReader.h"

#include "engine/render/model/ModelCompiler.h"
#include "engine/render/model/ModelError.h"

#include <nlohmann/json.hpp>

#include <set>

namespace engine {
namespace {

constexpr std::string_view SHAPE_NAMES[] = {"disc",    "soft", "square", "diamond", "triangle", "star",
                                            "sparkle", "ring", "flake",  "petal",   "wings",    "streak"};
// Checks the count only. The index of a name is cast straight to the enum, so both must keep the
// same order: "petal" is at index 9, as is Shape::PETAL.
static_assert(std::size(SHAPE_NAMES) == static_cast<size_t>(ParticleSettings::Shape::COUNT));

/// Reads the keys of one JSON object into fields, and notices the keys that nobody asked for.
class Reader {
public:
    Reader(const Json& json, const ModelScope& scope) : m_Json(json), m_Scope(scope) {}

    template <class Field>
    Reader& operator()(const std::string& key, Field& field) {
        m_Known.insert(key);
        // Indexing a const JSON object with an absent key is undefined behaviour, hence the check.
        if (m_Json.contains(key))
            Read(m_Json[key], field);
        return *this;
    }

    void RefuseOtherKeys() const {
        for (const auto& item : m_Json.items())
            if (!m_Known.contains(item.key()))
                throw ModelError("an effect has no \"" + item.key() + "\"");
    }

private:
    static void Read(const Json& value, bool& flag) { flag = value; }
    void Read(const Json& value, float& number) const { number = m_Scope.ReadValue(value); }
    void Read(const Json& value, int& number) const { number = ToInt(m_Scope.ReadValue(value)); }

    void Read(const Json& value, Vec2& range) const {
        // A single value fills both ends: 2 gives the range 2 to 2, while [1, 3] gives 1 to 3.
        Read(value.is_array() ? value.at(0) : value, range.x);
        Read(value.is_array() ? value.at(1) : value, range.y);
    }

    void Read(const Json& value, Vec3& vector) const {
        for (int axis = 0; axis < 3; ++axis)
            Read(value.at(axis), vector[axis]);
    }

    void Read(const Json& value, Color& color) const {
        const Vec4 rgba = m_Scope.ReadColor(value.get<std::string>()).rgba;
        color = {rgba.r, rgba.g, rgba.b, rgba.a};
    }

    void Read(const Json& value, std::optional<Color>& color) const { Read(value, color.emplace()); }

    void Read(const Json& value, std::vector<Color>& colors) const {
        // A bare colour has size 1 and gives a list of one. An empty array still gets one element
        // here, so that at(0) throws: ParticleSystem::Emit takes a remainder by the size of this
        // list, which must not be 0.
        colors.resize(std::max<size_t>(value.size(), 1));
        for (size_t i = 0; i < colors.size(); ++i)
            Read(value.is_array() ? value.at(i) : value, colors[i]);
    }

    void Read(const Json& value, Gradient::ColorKey& key) const { Read(value, key.color); }
    void Read(const Json& value, Gradient::AlphaKey& key) const { Read(value, key.alpha); }
    void Read(const Json& value, Curve::Key& key) const { Read(value, key.value); }

    /// Spreads the values evenly from time 0 to 1.
    template <class Key>
    void Read(const Json& values, std::vector<Key>& keys) const {
        // Three values get the times 0, 0.5 and 1. Lists of plain colours do not come here,
        // because the overload that is no template wins.
        keys.resize(values.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            keys[i].time = Progress(static_cast<float>(i), static_cast<float>(keys.size() - 1));
            Read(values.at(i), keys[i]);
        }
    }

    void Read(const Json& values, Curve& curve) const {
        std::vector<Curve::Key> keys;
        Read(values, keys);
        curve = Curve::Linear(std::move(keys));
    }

    void Read(const Json& value, ParticleSettings::Shape& shape) const {
        // A name found under "shapes" in the files of the scope stands for the shape written
        // there; any other name is taken as it is. Either way the result must be in SHAPE_NAMES.
        const Json* meant = FindEntry(m_Scope.Files(), "shapes", value.get<std::string>());
        const auto* name = std::ranges::find(SHAPE_NAMES, (meant ? *meant : value).get<std::string>());
        if (name == std::end(SHAPE_NAMES))
            throw ModelError("no particle has the shape " + value.dump());
        shape = static_cast<ParticleSettings::Shape>(name - SHAPE_NAMES);
    }

    void Read(const Json& parts, std::shared_ptr<const Mesh>& mesh) const {
        mesh = ModelCompiler::CompileMesh(parts, m_Scope);
    }

    const Json& m_Json;
    const ModelScope& m_Scope;
    std::set<std::string> m_Known;
};

} // namespace

ParticleSettings ReadParticleSettings(const Json& json, const ModelScope& scope) {
    ParticleSettings s;
    Reader read(json, scope);
    read("rate", s.rate)("perUnit", s.perUnit)("burst", s.burst)("duration", s.duration)("delay", s.delay);
    // Decides what holds when "loop" is absent, so it must stand after the rates are read and
    // before that key is. A "burst" of 20 alone thus plays once, while a "rate" of 5 repeats.
    s.loop = s.rate > 0 || s.perUnit > 0;
    read("loop", s.loop)("auto", s.autoPlay)("prewarm", s.prewarm)("unscaled", s.unscaled)("max", s.maxParticles);
    read("area", s.area)("offset", s.offset)("radius", s.radius)("local", s.local)("upright", s.upright);
    read("wrap", s.wrap)("direction", s.direction)("spread", s.spread)("speed", s.speed)("outward", s.outward);
    read("inherit", s.inherit)("gravity", s.gravity)("drag", s.drag)("wind", s.wind)("wander", s.wander);
    read("angle", s.angle)("spin", s.spin)("flutter", s.flutter)("life", s.life)("size", s.size);
    read("sizes", s.sizeOverLife)("color", s.colors)("tints", s.colorOverLife.colorKeys);
    read("alphas", s.colorOverLife.alphaKeys)("shape", s.shape)("parts", s.mesh)("stretch", s.stretch);
    read("flat", s.flat)("add", s.additive).RefuseOtherKeys();
    return s;
}

TrailSettings ReadTrailSettings(const Json& json, const ModelScope& scope) {
    TrailSettings s;
    Reader read(json, scope);
    read("time", s.time)("width", s.width)("widths", s.widthOverLife)("color", s.color)("edge", s.edge);
    read("tints", s.colorOverLife.colorKeys)("alphas", s.colorOverLife.alphaKeys)("offset", s.offset);
    read("flat", s.flat)("add", s.additive)("unscaled", s.unscaled).RefuseOtherKeys();
    return s;
}

} // namespace engine
