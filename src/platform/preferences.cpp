#include "platform/preferences.h"

#include <algorithm>

#include "engine/base/folders.h"
#include "platform/storage/cipher.h"
#include "platform/storage/preference_file.h"

namespace platform {

Preferences::Preferences(const std::filesystem::path& file, Protection protection)
    : _path(file), _protection(protection) {
    Reload();
}

Preferences::~Preferences() = default;

template <class T>
std::optional<T> Preferences::Get(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

bool Preferences::HasKey(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    return _values.contains(key);
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Preferences::Keys() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get<int>(key).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get<float>(key).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get<std::string>(key).value_or(std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    const std::scoped_lock lock(_mutex);
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    MarkChanged(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::scoped_lock lock(_mutex);
    if (_values.erase(std::string(key)) > 0) MarkChanged(key);
}

void Preferences::MarkChanged(std::string_view key) {
    _unstoredKeys.emplace(key);
    _changedSinceFlush = true;
}

void Preferences::Reload() {
    const std::scoped_lock lock(_mutex);
    _file = std::make_unique<PreferenceFile>(_path, _protection == Protection::Encrypted ? &SaveCipher() : nullptr);
    std::vector<PreferenceFile::Entry> entries = _file->Load();
    _values.clear();
    _unstoredKeys.clear();
    _changedSinceFlush = false;
    _values.reserve(entries.size());
    for (auto& [key, value] : entries) _values.emplace(std::move(key), std::move(*value));
}

void Preferences::Flush() {
    const std::scoped_lock lock(_mutex);
    if (!std::exchange(_changedSinceFlush, false)) return;

    std::vector<PreferenceFile::Entry> entries;
    for (const std::string& key : _unstoredKeys) {
        const auto found = _values.find(key);
        entries.push_back({key, found == _values.end() ? std::nullopt : std::optional(found->second)});
    }
    if (_file->Store(entries)) _unstoredKeys.clear();
}

Preferences& Prefs() {
    static Preferences store(engine::Folders::saves() / "prefs.db", Preferences::Protection::Encrypted);
    return store;
}

Preferences& PlainPrefs() {
    static Preferences store(engine::Folders::saves() / "plain.db", Preferences::Protection::Plain);
    return store;
}

}  // namespace platform
