#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"
#include "engine/data/fields.h"

namespace engine {

/// The name of a text in data/text/. As a field, it fails loading when there is no such term.
struct Term {
    std::string name;

    operator std::string_view() const { return name; }
    bool empty() const { return name.empty(); }
    bool operator==(const Term&) const = default;
};

template <>
struct Codec<Term> {
    static void Load(Term& term, const DataNode& data, const LoadContext&);
};

/// Values for a term's placeholders: {{"$", "5"}} fills "{$}".
using TermParameters = OrderedMap<std::string, std::string>;

/// Every text that a player reads, in every language. Languages go by their code: "en", "es", "de".
class Localization {
public:
    static constexpr std::string_view kEnglish = "en";

    /// In the current language; empty for an unknown term. A placeholder without a value stays as it is.
    static std::string Translate(std::string_view term, const TermParameters& parameters = {});
    static std::string TranslateTo(std::string_view language, std::string_view term,
                                   const TermParameters& parameters = {});
    static bool HasTerm(std::string_view term);

    static const std::vector<std::string>& languages();
    static const std::string& language();
    /// Rewrites every label at once. An unknown code changes nothing.
    static void SetLanguage(std::string_view code);
    static Signal<>& onChanged();

    /// Starts in the `stored` language, or in the system's when that is empty, and hands each later choice to `store`.
    static void Remember(std::string_view stored, std::function<void(const std::string& code)> store);
};

}  // namespace engine
