/*
 * Picks a value out of a JSON answer by a dotted path and compares it with a word from a script.
 * Select walks the path one name at a time through Step, and Expect passes the result to Holds and
 * turns a false outcome into a Failure. Expected values arrive as text, so each comparison decides
 * whether to read them as numbers.
 */
#include "drive/runner/expectation.h"

#include <fmt/format.h>

#include "drive/runner/game_process.h"
#include "engine/base/text_format.h"

namespace drive {
namespace {

Json Step(const Json& value, const std::string& name) {
    if (value.is_object()) return value.value(name, Json());
    if (!value.is_array()) return nullptr;
    if (name == "length") return value.size();
    if (const auto index = engine::ParseInt(name)) {
        // A negative index counts from the end: in a list of 3, -1 gives place 2. -4 gives -1,
        // which becomes a huge unsigned number, fails the bound and yields null.
        const auto place = static_cast<size_t>(*index < 0 ? std::ssize(value) + *index : *index);
        return place < value.size() ? value[place] : Json();
    }
    // The name is applied to each item, so lists within lists are collected too. An item without
    // the field leaves a null, which keeps the places aligned.
    Json collected = Json::array();
    for (const Json& item : value) collected.push_back(Step(item, name));
    return collected;
}

double ToNumber(const std::string& word) {
    if (const auto number = engine::ParseDouble(word)) return *number;
    throw Failure(fmt::format("{} is not a number", word));
}

bool Equals(const Json& actual, const std::string& expected) {
    const auto number = engine::ParseDouble(expected);
    // As floats, which is what most of the game's numbers are.
    if (actual.is_number() && number)
        return actual.is_number_float() ? actual.get<float>() == static_cast<float>(*number) : actual == *number;
    return ToWord(actual) == expected;
}

bool Has(const Json& actual, const std::string& expected) {
    if (actual.is_string()) return ToWord(actual).find(expected) != std::string::npos;
    // Over an object this looks at the values, not the keys. Null has no items, so `has` fails on
    // it and `lacks` holds.
    return std::any_of(actual.begin(), actual.end(), [&](const Json& item) { return Equals(item, expected); });
}

}  // namespace

bool Holds(const Json& actual, const std::string& comparison, const std::string& expected) {
    if (comparison == "==") return Equals(actual, expected);
    if (comparison == "!=") return !Equals(actual, expected);
    if (comparison == "has") return Has(actual, expected);
    if (comparison == "lacks") return !Has(actual, expected);
    // Unlike `has`, this searches the text of the whole value, so part of an item in a list
    // matches too.
    if (comparison == "contains") return ToWord(actual).find(expected) != std::string::npos;
    if (comparison == "<") return ToNumber(ToWord(actual)) < ToNumber(expected);
    if (comparison == "<=") return ToNumber(ToWord(actual)) <= ToNumber(expected);
    if (comparison == ">") return ToNumber(ToWord(actual)) > ToNumber(expected);
    if (comparison == ">=") return ToNumber(ToWord(actual)) >= ToNumber(expected);
    throw Failure(fmt::format("unknown operator '{}'", comparison));
}

Json Select(const Json& answer, const std::string& path) {
    const std::vector<std::string> names = engine::Split(path, '.');
    // A misspelt first name would otherwise satisfy every `lacks` and `!=`.
    if (!answer.contains(names.front())) throw Failure(fmt::format("the last answer has no '{}'", names.front()));
    Json value = answer;
    for (const std::string& name : names) value = Step(value, name);
    return value;
}

void Expect(const Json& actual, const std::string& comparison, const std::string& expected) {
    if (Holds(actual, comparison, expected)) return;
    throw Failure(fmt::format("expected {} {}, found {}", comparison, expected, ToLine(actual)));
}

std::string ToWord(const Json& value) {
    return value.is_string() ? value.get<std::string>() : ToLine(value);
}

}  // namespace drive
