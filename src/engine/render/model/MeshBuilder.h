#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/model/Dice.h"
#include "engine/render/model/ModelLine.h"
#include "engine/render/model/Shape.h"

#include <memory>

namespace engine {

/// The surface options of a line, which pass down to whatever it contains.
struct Finish {
    Finish With(const ModelLine& line) const;

    bool ground = false;
    bool noShadow = false;
    bool detail = false;
    float checker = 0.0f;
    float glow = 0.0f;
    float alpha = 1.0f;
    float fade = 0.2f;
    int slot = 0;
};

/// The choice for copy number `copy` from a list such as "red,gold,teal".
std::string_view ColorOfCopy(std::string_view colors, int copy);

/// Merges painted primitives into one flat-shaded mesh.
class MeshBuilder {
public:
    void AddPrimitive(const ModelLine& line, const Mat4& placement, const Finish& finish, int copy, Dice dice);

    /// Null when nothing was added.
    std::shared_ptr<const Mesh> Build() const;

private:
    void AddShadow(const Shape& shape);

    struct SectionIndices {
        std::vector<uint32_t> plain, detail;
    };

    Mesh m_Mesh;
    std::map<std::pair<int, Surface>, SectionIndices> m_SectionIndices;
};

} // namespace engine
