/*
 * Evaluates arithmetic by recursive descent, straight to a float. Sum calls Product, Product calls
 * Factor, and Factor returns to Sum for brackets, each consuming its part from the front of the
 * same remaining text. Faults travel as NaN instead of exceptions, and a result that is not finite
 * becomes an empty optional.
 */
#include "engine/render/script/expression.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// A fault gives NaN, which then spreads to the result.
class Parser {
public:
    explicit Parser(std::string_view text) : _rest(text) {}

    float Whole() {
        const float value = Sum();
        // Text left over means a fault, such as the bracket in `2)`.
        return _rest.empty() ? value : NAN;
    }

private:
    bool Take(char symbol) {
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // The sign is left in the text for Factor to apply, so subtraction is the adding of a negative
    // term: `8-3-2` is 8 + -3 + -2 = 3.
    float Sum() {
        float value = Product();
        while (_rest.starts_with('+') || _rest.starts_with('-')) value += Product();
        return value;
    }

    float Product() {
        float value = Factor();
        while (true) {
            if (Take('*')) {
                value *= Factor();
            } else if (Take('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('+')) return Factor();
        if (Take('(')) {
            const float value = Sum();
            return Take(')') ? value : NAN;
        }
        // from_chars leaves the value alone when it finds no number or one beyond a float's range,
        // so the NaN stands.
        float value = NAN;
        const char* end = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value).ptr;
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return value;
    }

    std::string_view _rest;
};

}  // namespace

std::optional<float> EvaluateExpression(std::string_view text) {
    const float value = Parser(text).Whole();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace engine
