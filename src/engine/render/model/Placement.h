#pragma once

#include "engine/render/model/Dice.h"
#include "engine/render/model/ModelLine.h"

namespace engine {

/// A position, a rotation and a scale, as an object holds them.
struct Pose {
    /// The pose that a matrix without shear or reflection stands for.
    static Pose FromMatrix(const Mat4& matrix);

    /// This pose, with whatever the line's `at`, `rot`, `scale` and their short forms replace.
    Pose With(const ModelLine& line) const;
    Mat4 Matrix() const;

    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
};

/// One of the copies that a line asks for.
struct Copy {
    Mat4 placement{1.0f};
    int number = 0; ///< A mirror image has its original's number.
    bool mirrored = false;
};

/// Applies a line's options for placing and copying.
std::vector<Copy> PlaceCopies(const ModelLine& line, Dice dice);

} // namespace engine
