#pragma once

// The notation that models and layouts share: a block of text with one thing to a line.
//     box 2 1 $length red bevel .1 at 0 .3 0 mx

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/data/data_node.h"

namespace engine {

/// The values of a script's `$parameters`, as words.
using Arguments = std::map<std::string, std::string, std::less<>>;
/// The words that begin a new clause.
using Keywords = std::set<std::string_view>;

/// How many numbers or names a clause takes.
struct Arity {
    static constexpr size_t kAny = 1000;

    Arity(size_t exactly = 0) : min(exactly), max(exactly) {}
    Arity(size_t min, size_t max) : min(min), max(max) {}

    size_t min;
    size_t max;
};

/// A word and the numbers and names that follow it.
struct Clause {
    std::string keyword;
    std::vector<float> numbers;
    std::vector<std::string> names;

    float NumberOr(size_t index, float fallback) const { return index < numbers.size() ? numbers[index] : fallback; }
};

/// One line, with its parameters filled in. Every fault throws a DataError that names the line.
class ScriptLine {
public:
    ScriptLine(std::string_view text, const Keywords& keywords, std::string_view file, int number);

    const std::string& command() const { return _clauses.front().keyword; }
    /// The first clause, which the command begins.
    const Clause& Head(Arity numbers, Arity names = {}) { return Take(0, numbers, names); }
    /// Null when the line lacks it.
    const Clause* Option(std::string_view keyword, Arity numbers, Arity names = {});
    bool Flag(std::string_view keyword) { return Option(keyword, 0) != nullptr; }
    float NumberOr(std::string_view keyword, float fallback);

    /// For options whose order matters. The head is clause 0.
    size_t clauseCount() const { return _clauses.size(); }
    const std::string& keyword(size_t index) const { return _clauses[index].keyword; }
    const Clause& Take(size_t index, Arity numbers, Arity names = {});

    /// The line's `name=value` words, and the YAML map that ends it (null without one).
    const Arguments& TakeArguments();
    const DataNode& TakeData();

    /// A number of copies or corners: whole, and within reason.
    int Count(float number, int least = 0) const;
    /// Fails if anything on the line was not asked for.
    void Finish() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// "data/models/town.yaml:41".
    std::string Place() const;
    const std::string& text() const { return _text; }

private:
    void AddWord(const std::string& word, const Keywords& keywords);

    std::string _text;
    std::string_view _file;
    int _number;
    std::vector<Clause> _clauses;
    std::vector<bool> _taken;
    Arguments _arguments;
    DataNode _data;
    bool _argumentsTaken = false;
    bool _dataTaken = false;
};

/// Hands each line of `script` to `run`. It deals with comments, `param` lines and the `for N` prefix itself.
/// Throws a std::invalid_argument for an argument that the script has no parameter for.
void RunScript(const DataNode& script, const Arguments& arguments, const Keywords& keywords,
               const std::function<void(ScriptLine&)>& run);

/// The pieces between any of the separators, without empty ones.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " ");

}  // namespace engine
