#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/script/script.h"

namespace engine {

/// Where the copies of one line's thing go. Each step moves or multiplies all that the steps before it made.
class Copies {
public:
    /// Models give places as x y z, layouts as x z.
    enum class Space { Solid, Flat };

    explicit Copies(Space space) : _space(space) {}

    /// Takes the clause if it is `at`, `x`, `y`, `z`, `row`, `ring`, `mx` or `mz`.
    void Read(ScriptLine& line, size_t clause);
    /// Puts a set of the present copies in each of these frames.
    void Repeat(const std::vector<Mat4>& frames);

    const std::vector<Mat4>& matrices() const { return _matrices; }

private:
    Vec3 Offset(const Clause& clause, size_t first) const;

    Space _space;
    std::vector<Mat4> _matrices{Mat4(1)};
};

/// A move, after a turn about the vertical.
Mat4 Frame(Vec3 position, float turn = 0);
/// `count` frames a step apart, centred on the origin.
std::vector<Mat4> Row(int count, Vec3 step);

}  // namespace engine
