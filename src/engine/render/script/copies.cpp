/*
 * Works out the matrices for the copies of one line's thing. It starts with a single identity
 * matrix, and each clause that Read knows becomes a set of frames by which Repeat multiplies the
 * copies so far. Frames are applied from the outside, so the order of clauses matters: `at 5 0 0
 * mx` gives copies at 5 and -5, while `mx at 5 0 0` puts both at 5. Other clauses stay untaken,
 * for the caller to read.
 */
#include "engine/render/script/copies.h"

#include <glm/gtc/matrix_transform.hpp>
#include <optional>

namespace engine {
namespace {

constexpr size_t kMostCopies = 20000;

/// A whole ring starts straight ahead; an arc is centred there.
std::vector<Mat4> Ring(int count, std::optional<float> arc) {
    // An arc has a copy at both ends, so four copies over 90 degrees stand at -45, -15, 15 and 45.
    // A whole ring would meet itself there, so four copies stand at 0, 90, 180 and 270.
    const float step = arc ? *arc / static_cast<float>(std::max(count - 1, 1)) : 360.f / static_cast<float>(count);
    std::vector<Mat4> frames;
    frames.reserve(static_cast<size_t>(std::max(count, 0)));
    // These frames only turn about the origin; the radius comes from an earlier clause that moved
    // the thing away from it.
    for (int i = 0; i < count; ++i) frames.push_back(Frame({}, step * static_cast<float>(i) - arc.value_or(0) / 2));
    return frames;
}

}  // namespace

Mat4 Frame(Vec3 position, float turn) {
    return glm::rotate(glm::translate(Mat4(1), position), glm::radians(turn), kUp);
}

std::vector<Mat4> Row(int count, Vec3 step) {
    std::vector<Mat4> frames;
    frames.reserve(static_cast<size_t>(std::max(count, 0)));
    // Four copies stand at -1.5, -0.5, 0.5 and 1.5 steps, three at -1, 0 and 1.
    for (int i = 0; i < count; ++i) frames.push_back(Frame(step * (static_cast<float>(2 * i + 1 - count) / 2)));
    return frames;
}

void Copies::Read(ScriptLine& line, size_t clause) {
    const std::string& keyword = line.keyword(clause);
    const size_t axes = _space == Space::Solid ? 3 : 2;
    if (keyword == "at") {
        Repeat({Frame(Offset(line.Take(clause, axes), 0))});
    } else if (keyword == "x" || keyword == "y" || keyword == "z") {
        std::vector<Mat4> frames;
        for (float distance : line.Take(clause, {1, Arity::kAny}).numbers) {
            // Column 3 of the matrix holds the translation, and the letter picks its row: x is 0,
            // y is 1 and z is 2.
            frames.emplace_back(1)[3][keyword[0] - 'x'] = distance;
        }
        Repeat(frames);
    } else if (keyword == "row") {
        const Clause& row = line.Take(clause, {2, 1 + axes});
        const int count = line.Count(row.numbers[0]);
        const Vec3 step = Offset(row, 1);
        Repeat(Row(count, step));
        // Upwards a row starts where it stands, like the floors of a house.
        Repeat({Frame(kUp * step.y * (static_cast<float>(count - 1) / 2))});
    } else if (keyword == "ring") {
        const Clause& ring = line.Take(clause, {1, 2});
        // At least one copy is required, because Ring divides the full turn by the count.
        Repeat(Ring(line.Count(ring.numbers[0], 1),
                    ring.numbers.size() > 1 ? std::optional(ring.numbers[1]) : std::nullopt));
    } else if (keyword == "mx" || keyword == "mz") {
        line.Take(clause, 0);
        Repeat({Mat4(1), glm::scale(Mat4(1), keyword == "mx" ? Vec3(-1, 1, 1) : Vec3(1, 1, -1))});
    }
}

void Copies::Repeat(const std::vector<Mat4>& frames) {
    // Checked before anything is built, so a line with several large clauses fails without first
    // filling memory.
    if (frames.size() * _matrices.size() > kMostCopies) throw std::invalid_argument("the line makes too many copies");
    std::vector<Mat4> repeated;
    for (const Mat4& frame : frames) {
        for (const Mat4& matrix : _matrices) repeated.push_back(frame * matrix);
    }
    _matrices = std::move(repeated);
}

Vec3 Copies::Offset(const Clause& clause, size_t first) const {
    const auto number = [&](size_t index) { return clause.NumberOr(first + index, 0); };
    // In flat space the second number is z, not y. Numbers left out count as 0.
    return _space == Space::Solid ? Vec3(number(0), number(1), number(2)) : Vec3(number(0), 0, number(1));
}

}  // namespace engine
