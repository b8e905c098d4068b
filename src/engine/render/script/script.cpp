/*
 * Runs the line notation that models and layouts share. The interpreter cuts the text into lines,
 * handles `param` and `for` itself, fills in the `$` names and passes each other line to the
 * callback as a ScriptLine. That class sorts the words into clauses, arguments and trailing node
 * data, and marks what the callback takes. Finish then rejects whatever was not taken, so a stray
 * option is an error and not silently ignored. A parameter must be declared above the lines that
 * use it.
 */
#include "engine/render/script/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/script/expression.h"

namespace engine {
namespace {

// The limit for a single count; the copies of a whole line have their own limit.
constexpr int kMostCopies = 5000;
constexpr size_t kHexDigits = 6;

bool IsNumeric(std::string_view word) {
    // Six or more leading hex digits in capitals make a colour, even when all are decimal:
    // `202020` is a name, not a number. When the whole word is hex digits the search gives npos,
    // which min turns into the word's length.
    const bool isColor = std::min(word.find_first_not_of("0123456789ABCDEF"), word.size()) >= kHexDigits;
    const size_t start = word.find_first_not_of('-');
    // Minus signs are skipped to see what follows them, so `-.5` and `-(2+1)` are numeric but `-x`
    // is not.
    return !isColor && start != word.npos && std::string_view("0123456789.(").find(word[start]) != word.npos;
}

std::string Describe(Arity arity, std::string_view what) {
    if (arity.min == arity.max) return fmt::format("{} {}", arity.min, what);
    if (arity.max == Arity::kAny) return fmt::format("{} or more {}", arity.min, what);
    return fmt::format("{} to {} {}", arity.min, arity.max, what);
}

class Interpreter {
public:
    Interpreter(const DataNode& script, const Arguments& given, const Keywords& keywords,
                const std::function<void(ScriptLine&)>& run)
        : _script(script), _given(given), _keywords(keywords), _run(run), _number(script.line()) {}

    void Run() {
        std::string_view rest = _script.AsText();
        // A block of text begins on the line after its key.
        if (rest.find('\n') != rest.npos) ++_number;
        for (; !rest.empty(); ++_number) {
            const std::string_view line = rest.substr(0, rest.find('\n'));
            // The last line may have no newline after it, so the step past one is limited to what
            // is left.
            rest.remove_prefix(std::min(line.size() + 1, rest.size()));
            // A `#` starts a comment wherever it stands, even inside node data.
            RunLine(line.substr(0, line.find('#')));
        }
        // Parameters become known only as their lines run, so this check comes last, after the
        // callback has seen the whole script.
        for (const auto& [name, value] : _given) {
            if (!_values.contains(name)) throw std::invalid_argument(fmt::format("there is no parameter '{}'", name));
        }
    }

private:
    ScriptLine Parse(std::string_view text) const { return {Substitute(text), _keywords, _script.file(), _number}; }

    void RunLine(std::string_view text) {
        const std::vector<std::string> words = SplitWords(text);
        if (words.empty()) return;
        if (words[0] == "param") {
            for (size_t i = 1; i < words.size(); ++i) Declare(words[i]);
        } else if (words[0] == "for" && words.size() > 2) {
            // The count is parsed by itself, so that it may use parameters or be an expression, as
            // in `for $n*2`.
            ScriptLine prefix = Parse("for " + words[1]);
            const int count = prefix.Count(prefix.Head(1).numbers[0]);
            for (int i = 0; i < count; ++i) {
                _values["i"] = std::to_string(i);
                // The rest is passed on as raw text, so `$i` is filled in afresh each round: `for
                // 2 box 1 at $i` runs `box 1 at 0` and then `box 1 at 1`. In a nested `for`, the
                // inner count can use the outer `i`, but the inner rounds then replace it.
                RunLine(text.substr(text.find(words[1]) + words[1].size()));
            }
        } else {
            RunCommand(Parse(text));
        }
    }

    void RunCommand(ScriptLine line) const {
        try {
            _run(line);
        } catch (const std::invalid_argument& error) {
            // Code such as Copies::Repeat does not know which line it serves, so its error is
            // thrown again here with the file and line.
            line.Fail(error.what());
        }
        line.Finish();
    }

    void Declare(const std::string& word) {
        // Each word is parsed separately, after the ones before it are declared, so a default may
        // build on them: `param width=4 half=$width/2` makes `half` 2.
        ScriptLine line = Parse("param " + word);
        if (line.TakeArguments().empty()) line.Fail("a parameter is written name=default");
        const auto& [name, fallback] = *line.TakeArguments().begin();
        _values[name] = _given.contains(name) ? _given.at(name) : fallback;
    }

    // Values are put in as text before the line is split, so one value can supply several words.
    // The inserted text is not searched again, so a `$` inside a value stays as it is.
    std::string Substitute(std::string_view text) const {
        std::string result;
        for (size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
            size_t end = dollar + 1;
            // A name ends at the first character that is not a letter, digit or underscore, so
            // `$length*2` with a length of 3 becomes `3*2`. The cast is needed because isalnum is
            // undefined for negative characters.
            while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                ++end;
            const auto value = _values.find(text.substr(dollar + 1, end - dollar - 1));
            if (value == _values.end()) {
                throw DataError(fmt::format("{}:{}: there is no parameter '{}'", _script.file(), _number,
                                            text.substr(dollar, end - dollar)));
            }
            result.append(text.substr(0, dollar)).append(value->second);
            text.remove_prefix(end);
        }
        return result.append(text);
    }

    // References to what RunScript was given, which outlives the interpreter because that exists
    // for just the one call.
    const DataNode& _script;
    const Arguments& _given;
    const Keywords& _keywords;
    const std::function<void(ScriptLine&)>& _run;
    int _number;
    Arguments _values;
};

}  // namespace

ScriptLine::ScriptLine(std::string_view text, const Keywords& keywords, std::string_view file, int number)
    : _text(text), _file(file), _number(number) {
    // Everything from the first brace on is node data, so words cannot follow it.
    if (const size_t brace = text.find('{'); brace != text.npos) {
        _data = DataNode::Parse(text.substr(brace), file, number);
        text = text.substr(0, brace);
    }
    for (const std::string& word : SplitWords(text)) AddWord(word, keywords);
    // From here on there is always a clause 0, which command() and Head rely on.
    if (_clauses.empty()) Fail("the line names nothing");
    _taken.resize(_clauses.size());
}

void ScriptLine::AddWord(const std::string& word, const Keywords& keywords) {
    const auto evaluate = [this](std::string_view expression) {
        const std::optional<float> value = EvaluateExpression(expression);
        if (!value) Fail(fmt::format("'{}' is not a number", expression));
        return *value;
    };
    // The first word opens a clause whether or not it is a keyword, since it is the command. With
    // `at` as a keyword, `box 2 1 3 red at 0 .3 0` becomes `box` with three numbers and one name,
    // then `at` with three numbers.
    if (_clauses.empty() || keywords.contains(word)) {
        _clauses.push_back({.keyword = word});
    } else if (const size_t equals = word.find('='); equals != word.npos) {
        const std::string value = word.substr(equals + 1);
        // Numeric values are stored worked out, so `w=2*3` is kept as `6`.
        _arguments[word.substr(0, equals)] = IsNumeric(value) ? fmt::format("{}", evaluate(value)) : value;
    } else if (IsNumeric(word)) {
        _clauses.back().numbers.push_back(evaluate(word));
    } else {
        _clauses.back().names.push_back(word);
    }
}

const Clause& ScriptLine::Take(size_t index, Arity numbers, Arity names) {
    const Clause& clause = _clauses[index];
    // Names are checked before numbers because a misspelt keyword lands as a name in the clause
    // before it, along with its numbers. In `box 1 1 1 bevle .1` the message then points at
    // `bevle` and not at a wrong count of numbers.
    if (clause.names.size() > names.max) Fail(fmt::format("'{}' is unknown or out of place", clause.names[names.max]));
    if (clause.names.size() < names.min) {
        Fail(fmt::format("'{}' takes {}", clause.keyword, Describe(names, "colours or names")));
    }
    if (clause.numbers.size() < numbers.min || clause.numbers.size() > numbers.max) {
        Fail(fmt::format("'{}' takes {}", clause.keyword, Describe(numbers, "numbers")));
    }
    _taken[index] = true;
    return clause;
}

const Clause* ScriptLine::Option(std::string_view keyword, Arity numbers, Arity names) {
    for (size_t i = 1; i < _clauses.size(); ++i) {
        // Only the first match is taken, so a repeated option stays unmarked and Finish reports
        // it.
        if (_clauses[i].keyword == keyword) return &Take(i, numbers, names);
    }
    return nullptr;
}

float ScriptLine::NumberOr(std::string_view keyword, float fallback) {
    const Clause* option = Option(keyword, 1);
    return option ? option->numbers[0] : fallback;
}

const Arguments& ScriptLine::TakeArguments() {
    _argumentsTaken = true;
    return _arguments;
}

const DataNode& ScriptLine::TakeData() {
    _dataTaken = true;
    return _data;
}

int ScriptLine::Count(float number, int least) const {
    // The range is checked before the cast, which would be undefined for a float too large for an
    // int.
    if (number < static_cast<float>(least) || number > kMostCopies) {
        Fail(fmt::format("a count must be from {} to {}, not {}", least, kMostCopies, number));
    }
    // A quotient such as 7.2/2.4 may fall just short of its whole number.
    return static_cast<int>(number + 1e-3f);
}

void ScriptLine::Finish() const {
    for (size_t i = 1; i < _clauses.size(); ++i) {
        if (!_taken[i]) Fail(fmt::format("'{}' means nothing on this line, or is given twice", _clauses[i].keyword));
    }
    if (!_arguments.empty() && !_argumentsTaken) Fail(fmt::format("'{}' takes no parameters", command()));
    if (!_data.IsNull() && !_dataTaken) Fail(fmt::format("'{}' takes no node data", command()));
}

void ScriptLine::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}: {}", Place(), problem));
}

std::string ScriptLine::Place() const {
    return fmt::format("{}:{}", _file, _number);
}

void RunScript(const DataNode& script, const Arguments& arguments, const Keywords& keywords,
               const std::function<void(ScriptLine&)>& run) {
    Interpreter(script, arguments, keywords, run).Run();
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word `end` is npos; the search from there finds nothing, and the loop
        // stops.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

}  // namespace engine
