/*
 * Collects what a purchase gives while it is being granted, and keeps the result as text in the
 * preferences, one line a purchase under a key for each product id. PurchaseLedger points
 * Recording at a fresh PurchaseGrant and runs the grant; the Note functions called on the way
 * write into it through that pointer. The outermost purchase owns the recording, so what nested
 * ones give lands in the same record. ToText and Parse must stay in step, since a refund depends
 * on reading back what was written.
 */
#include "game/services/shop/products/purchase_grant.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/enum.h"
#include "engine/base/text_format.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

/// One purchase a line.
constexpr char kPurchaseSeparator = '\n';

// Returns a reference to the pointer itself, so that RecordingInto can set and clear it. Null
// means that no purchase is being granted.
PurchaseGrant*& Recording() {
    static PurchaseGrant* recording = nullptr;
    return recording;
}

/// Notes into a grant for as long as it lives, also when what runs meanwhile throws.
class RecordingInto {
public:
    // The previous pointer is not kept and the destructor sets null, so only one of these may live
    // at a time. Record and AddToLatest check Recording first for that reason.
    explicit RecordingInto(PurchaseGrant& grant) { Recording() = &grant; }
    // A copy would clear the pointer when destroyed and end the recording early.
    RecordingInto(const RecordingInto&) = delete;
    RecordingInto& operator=(const RecordingInto&) = delete;
    ~RecordingInto() { Recording() = nullptr; }
};

std::string LedgerKey(const std::string& productId) {
    return "Granted_" + productId;
}

/// Pairs of a name and a count, as "name:count" joined by commas.
std::string CountsText(const auto& counts, const auto& nameOf) {
    // Counts of 3 for A and 5 for B become "A:3,B:5". A name must not contain the marks that Parse
    // splits on: comma, semicolon, colon or line break.
    std::vector<std::string> texts;
    for (const auto& [item, count] : counts) texts.push_back(fmt::format("{}:{}", nameOf(item), count));
    return fmt::format("{}", fmt::join(texts, ","));
}

// One part without a colon or with an unreadable number fails the whole list. No parts at all is a
// valid, empty list.
std::optional<std::vector<std::pair<std::string, int>>> ParseCounts(const std::vector<std::string>& parts) {
    std::vector<std::pair<std::string, int>> counts;
    for (const std::string& part : parts) {
        const size_t colon = part.find(':');
        if (colon == std::string::npos) return std::nullopt;
        const auto count = engine::ParseInt(std::string_view(part).substr(colon + 1));
        if (!count) return std::nullopt;
        counts.emplace_back(part.substr(0, colon), *count);
    }
    return counts;
}

void Save(const std::string& productId, const std::vector<PurchaseGrant>& grants) {
    // A product with nothing left to take back keeps no key.
    if (grants.empty()) return Prefs().DeleteKey(LedgerKey(productId));
    std::string text;
    for (const PurchaseGrant& grant : grants) text += grant.ToText() + kPurchaseSeparator;
    Prefs().SetString(LedgerKey(productId), text);
}

}  // namespace

// A purchase of 50 gems and the product "NoAds" reads "gems=50;coins=0;content=NoAds;boosters=".
// The first four entries are written even when empty.
std::string PurchaseGrant::ToText() const {
    const auto boosterName = [](BoosterType type) { return engine::EnumName(type); };
    std::string text = fmt::format("gems={};coins={};content={};boosters={}", gems, coins, fmt::join(content, ","),
                                   CountsText(boosters, boosterName));
    if (maxEnergyBefore) text += fmt::format(";maxEnergyBefore={}", *maxEnergyBefore);
    // Left out when empty, as purchases noted before they were kept read the same.
    if (!unlocked.empty()) {
        std::vector<std::string> kinds;
        for (const BoosterType type : unlocked) kinds.push_back(engine::EnumName(type));
        text += fmt::format(";unlocked={}", fmt::join(kinds, ","));
    }
    if (!skinLevels.empty())
        text += ";skinLevels=" + CountsText(skinLevels, [](const std::string& product) { return product; });
    return text;
}

// Gives a whole grant or none: one bad entry rejects the line, so a refund never works from half a
// record. An entry that is absent leaves its field at the default.
std::optional<PurchaseGrant> PurchaseGrant::Parse(std::string_view text) {
    PurchaseGrant grant;
    for (const std::string& entry : engine::Split(text, ';')) {
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const std::string_view key = std::string_view(entry).substr(0, equals);
        const std::string_view value = std::string_view(entry).substr(equals + 1);
        // An empty value, as in "boosters=", has to become no parts at all; a single empty part
        // would fail in ParseCounts.
        const auto parts = value.empty() ? std::vector<std::string>() : engine::Split(value, ',');
        if (key == "content") {
            grant.content = parts;
        } else if (key == "boosters") {
            const auto counts = ParseCounts(parts);
            if (!counts) return std::nullopt;
            for (const auto& [name, count] : *counts) {
                const auto type = engine::ParseEnum<BoosterType>(name);
                if (!type) return std::nullopt;
                grant.boosters.emplace_back(*type, count);
            }
        } else if (key == "skinLevels") {
            auto counts = ParseCounts(parts);
            if (!counts) return std::nullopt;
            grant.skinLevels = std::move(*counts);
        } else if (key == "unlocked") {
            for (const std::string& part : parts) {
                const auto type = engine::ParseEnum<BoosterType>(part);
                if (!type) return std::nullopt;
                grant.unlocked.push_back(*type);
            }
        } else {
            // What is left must be a number under a known key. An unknown key rejects the line
            // even with a valid number, so a new entry in ToText needs its branch here too.
            const auto number = engine::ParseInt(value);
            if (!number) return std::nullopt;
            if (key == "gems")
                grant.gems = *number;
            else if (key == "coins")
                grant.coins = *number;
            else if (key == "maxEnergyBefore")
                grant.maxEnergyBefore = *number;
            else
                return std::nullopt;
        }
    }
    return grant;
}

// Amounts add up over one purchase: a pack's 50 gems and 20 from a product inside it are noted as
// 70.
void PurchaseGrant::NoteGems(int amount) {
    if (PurchaseGrant* grant = Recording()) grant->gems += amount;
}

void PurchaseGrant::NoteCoins(int amount) {
    if (PurchaseGrant* grant = Recording()) grant->coins += amount;
}

void PurchaseGrant::NoteContent(const std::string& product) {
    if (PurchaseGrant* grant = Recording()) grant->content.push_back(product);
}

void PurchaseGrant::NoteBoosters(BoosterType type, int count) {
    // Appended without merging, so a kind given twice stands as two pairs, and both count.
    if (PurchaseGrant* grant = Recording()) grant->boosters.emplace_back(type, count);
}

void PurchaseGrant::NoteUnlocked(BoosterType type) {
    if (PurchaseGrant* grant = Recording()) grant->unlocked.push_back(type);
}

void PurchaseGrant::NoteMaxEnergyBefore(int maximum) {
    if (PurchaseGrant* grant = Recording()) grant->maxEnergyBefore = maximum;
}

void PurchaseGrant::NoteSkinLevels(const std::string& product, int levels) {
    if (PurchaseGrant* grant = Recording()) grant->skinLevels.emplace_back(product, levels);
}

bool PurchaseLedger::Record(const std::string& productId, const std::function<bool()>& grant) {
    // A nested purchase, such as a product inside a pack, only runs: its notes go to the outer
    // record and nothing is booked under its own id.
    if (Recording()) return grant();
    PurchaseGrant noted;
    const RecordingInto recording(noted);
    // If this throws, nothing is booked, and the destructor of the recording still clears the
    // pointer.
    const bool granted = grant();
    // A purchase of what the player had already may still give something in its place.
    if (productId.empty() || (!granted && noted == PurchaseGrant())) return granted;
    std::vector<PurchaseGrant> grants = Load(productId);
    grants.push_back(std::move(noted));
    Save(productId, grants);
    return granted;
}

// Numbers are summed and booster lists appended: 5 gems on top of a latest purchase with 10 make
// it 15.
void PurchaseLedger::AddToLatest(const std::string& productId, const std::function<void()>& grant) {
    if (Recording()) return grant();
    PurchaseGrant noted;
    const RecordingInto recording(noted);
    grant();
    std::vector<PurchaseGrant> grants = Load(productId);
    // The grant has already run by now, so the player keeps what it gave even though there is no
    // purchase to book it under.
    if (grants.empty()) return;
    PurchaseGrant& latest = grants.back();
    latest.gems += noted.gems;
    latest.coins += noted.coins;
    latest.boosters.insert(latest.boosters.end(), noted.boosters.begin(), noted.boosters.end());
    latest.unlocked.insert(latest.unlocked.end(), noted.unlocked.begin(), noted.unlocked.end());
    Save(productId, grants);
}

std::vector<PurchaseGrant> PurchaseLedger::Load(const std::string& productId) {
    std::vector<PurchaseGrant> grants;
    for (const std::string& line : engine::Split(Prefs().GetString(LedgerKey(productId)), kPurchaseSeparator)) {
        // A line that cannot be read is a purchase whose grant is unknown; it is taken back as an older one would be.
        if (auto grant = PurchaseGrant::Parse(line)) grants.push_back(std::move(*grant));
    }
    return grants;
}

// Purchases are taken back newest first: with A booked before B, this returns B and leaves A for
// the next refund. The shortened list is saved before the caller acts on the result.
std::optional<PurchaseGrant> PurchaseLedger::TakeLast(const std::string& productId) {
    std::vector<PurchaseGrant> grants = Load(productId);
    if (grants.empty()) return std::nullopt;
    PurchaseGrant last = std::move(grants.back());
    grants.pop_back();
    Save(productId, grants);
    return last;
}

}  // namespace nebrix
