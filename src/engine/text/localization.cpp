/*
 * Finds a term's text by name and language and fills in its placeholders. The term table is built
 * from the data files listed under "text" and holds one string per language for each term, in the
 * order of languages(), so a code's position in that list is also the index into a term's texts.
 * The current language and the callback that stores it share one Choice. SetLanguage updates the
 * Choice, then calls the callback, then emits onChanged, so a listener that translates again
 * already reads the new language.
 */
#include "engine/text/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/base/text_format.h"
#include "engine/data/data_files.h"
#include "engine/host/application.h"

namespace engine {
namespace {

/// A term's text in each of Localization::languages().
using Translations = std::vector<std::string>;
using TermTable = std::map<std::string, Translations, std::less<>>;

// The match is exact: "en" gives 0 and "de" gives 2, while "DE" or an empty code gives nothing.
std::optional<size_t> IndexOf(std::string_view language) {
    const auto& all = Localization::languages();
    const auto found = std::find(all.begin(), all.end(), language);
    return found == all.end() ? std::nullopt : std::optional<size_t>(found - all.begin());
}

Translations ReadTranslations(const DataNode& data) {
    const auto& languages = Localization::languages();
    // A plain text without codes serves every language.
    if (data.IsScalar()) return Translations(languages.size(), data.AsText());
    for (const auto& [code, text] : data.entries()) {
        if (!IndexOf(code)) text.Fail(fmt::format("'{}' is no language; a text with a comma needs quotes", code));
    }
    // Filled in the order of languages() and not of the file, because lookups go by index.
    Translations texts;
    for (const std::string& code : languages) texts.push_back(data.At(code).AsText());
    return texts;
}

const TermTable& Terms() {
    static DataCache<TermTable> terms;
    return terms.Get([] {
        TermTable table;
        for (const std::string& path : DataFiles::List("text")) {
            const DataNode file = DataFiles::Read(path);
            for (const auto& [term, data] : file.entries()) {
                // When the term is already there, emplace leaves the first text in place and
                // returns false, which is how duplicates are noticed.
                const bool added = table.emplace(term, ReadTranslations(data)).second;
                if (!added) data.Fail(fmt::format("the term '{}' is also in another file", term));
            }
        }
        return table;
    });
}

const DataCheck kTextCheck("text", [](const std::string&) { Terms(); });

/// In one pass, so that a value is never searched for placeholders itself.
std::string FillIn(std::string_view text, const TermParameters& parameters) {
    std::string filled;
    while (!text.empty()) {
        // With "$" set to "5", "{$} gold" has its brace at 2, so the name is "$" and three bytes
        // are dropped, giving "5 gold". Without a closing brace or a value only one byte is
        // copied, so a placeholder further on still gets its turn: "{a{$}" becomes "{a5".
        const size_t end = text.front() == '{' ? text.find('}') : text.npos;
        const std::string* value = end == text.npos ? nullptr : parameters.Find(text.substr(1, end - 1));
        filled += value ? std::string_view(*value) : text.substr(0, 1);
        text.remove_prefix(value ? end + 1 : 1);
    }
    return filled;
}

std::string SystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locales = std::getenv(variable);
        if (!locales || !*locales) continue;
        for (const std::string& locale : Split(locales, ':')) {
            // "de_DE.UTF-8" gives "de"; a locale without any of these marks is kept whole.
            std::string code = locale.substr(0, locale.find_first_of("_.@"));
            if (IndexOf(code)) return code;
        }
        // The first variable that is set decides, even when it names no supported language:
        // LC_ALL=fr_FR ends in English without a look at LANG.
        break;
    }
    return std::string(Localization::kEnglish);
}

struct Choice {
    std::string language{Localization::kEnglish};
    std::function<void(const std::string&)> store;
};

/// Each start of the game remembers its own.
Choice& choice() {
    static UntilShutdown<Choice> instance;
    return instance.Get();
}

}  // namespace

// Null data gives an empty term, which is allowed. Any other name is looked up in the term table,
// so loading such a field needs the texts.
void Codec<Term>::Load(Term& term, const DataNode& data, const LoadContext&) {
    term.name = data.IsNull() ? "" : data.AsText();
    if (!term.empty() && !Localization::HasTerm(term)) data.Fail(fmt::format("unknown term '{}'", term.name));
}

std::string Localization::Translate(std::string_view term, const TermParameters& parameters) {
    return TranslateTo(language(), term, parameters);
}

std::string Localization::TranslateTo(std::string_view language, std::string_view term,
                                      const TermParameters& parameters) {
    const auto found = Terms().find(term);
    // An unknown language falls back to index 0.
    return found == Terms().end() ? "" : FillIn(found->second[IndexOf(language).value_or(0)], parameters);
}

bool Localization::HasTerm(std::string_view term) {
    return Terms().contains(term);
}

const std::vector<std::string>& Localization::languages() {
    // English has to stay first, since TranslateTo uses index 0 as its fallback.
    static const std::vector<std::string> codes{std::string(kEnglish), "es", "de"};
    return codes;
}

const std::string& Localization::language() {
    return choice().language;
}

void Localization::SetLanguage(std::string_view code) {
    if (!IndexOf(code) || code == language()) return;
    choice().language = code;
    if (choice().store) choice().store(language());
    onChanged().Emit();
}

Signal<>& Localization::onChanged() {
    static Signal<> signal;
    return signal;
}

void Localization::Remember(std::string_view stored, std::function<void(const std::string&)> store) {
    // Cleared first, so that restoring a language is not handed to a callback as if it were a new
    // choice. Listeners of onChanged still hear of it when the language differs from the current
    // one.
    choice().store = nullptr;
    SetLanguage(IndexOf(stored) ? std::string(stored) : SystemLanguage());
    choice().store = std::move(store);
}

}  // namespace engine
