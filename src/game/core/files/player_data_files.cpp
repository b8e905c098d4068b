/*
 * Turns typed values into scrambled files and back. Each setter lays its value out as bytes for
 * Write, which encrypts them and hands them to the preferences; each getter goes through Read,
 * which decrypts, and takes the fallback when nothing comes back. Locate stands before every
 * access to a single file and turns path and key into one checked name. A file records no type:
 * numbers are recognized by their length alone, while strings and byte arrays accept any length.
 */
#include "game/core/files/player_data_files.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/log.h"
#include "game/core/files/encryptor.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

namespace fs = std::filesystem;
using Bytes = PlayerDataFiles::Bytes;

constexpr std::string_view kRoot = "UserData";

// The key must be a bare file name, while the path may have subfolders or be empty, which puts the
// file right under the root. Any ".." part is refused, even in "a/../b", which would end up
// inside.
bool StaysInsideRoot(const fs::path& folder, std::string_view key) {
    const bool isFileName = !key.empty() && key != "." && key != ".." && key.find('/') == std::string_view::npos;
    const bool hasNul = (folder.native() + std::string(key)).find('\0') != std::string::npos;
    return isFileName && !hasNul && folder.is_relative() && std::count(folder.begin(), folder.end(), "..") == 0;
}

/// The path inside the save folder.
std::optional<std::string> Locate(std::string_view path, std::string_view key) {
    // Normalizing gives "a/b" and "./a//b" the same file name.
    if (StaysInsideRoot(path, key)) return (fs::path(kRoot) / path / key).lexically_normal().string();
    engine::Log::Error("\"{}/{}\" lies outside the file store", path, key);
    return std::nullopt;
}

// A refused location, a missing file and a failed check all end as nothing, so callers cannot tell
// them apart.
std::optional<Bytes> Read(std::string_view path, std::string_view key) {
    const auto file = Locate(path, key);
    const auto content = file ? platform::Prefs().ReadFile(*file) : std::nullopt;
    if (!content) return std::nullopt;
    return Encryptor::Decrypt(Bytes(content->begin(), content->end()));
}

template <class Number>
Number ReadNumber(std::string_view path, std::string_view key, Number fallback) {
    const auto payload = Read(path, key);
    // An int takes four bytes, so reading it as a ushort gives the fallback.
    if (!payload || payload->size() != sizeof(Number)) return fallback;
    uint32_t value = 0;
    // Undoes LittleEndian: 44, 1 becomes 44 + 1 * 256 = 300. Numbers of more than four bytes would
    // not fit `value`.
    for (size_t i = 0; i < sizeof(Number); ++i) value |= static_cast<uint32_t>((*payload)[i]) << (8 * i);
    return static_cast<Number>(value);
}

/// The file reaches the disk with the preferences of the same frame.
void Write(std::string_view path, std::string_view key, std::span<const uint8_t> payload) {
    const auto file = Locate(path, key);
    // The value is dropped here; Locate has already logged why.
    if (!file) return;
    const Bytes content = Encryptor::Encrypt(payload);
    platform::Prefs().WriteFile(*file, std::string(content.begin(), content.end()));
}

}  // namespace

bool PlayerDataFiles::HasKey(std::string_view path, std::string_view key) {
    const auto file = Locate(path, key);
    return file && platform::Prefs().HasFile(*file);
}

void PlayerDataFiles::DeleteKey(std::string_view path, std::string_view key) {
    // HasKey is true only for a location that passed, so the second Locate has a value to
    // dereference.
    if (HasKey(path, key)) platform::Prefs().RemoveFile(*Locate(path, key));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, bool value) {
    // The cast selects the uint8_t overload; without it this method would call itself forever. A
    // bool and a byte therefore share one file form.
    SetKey(path, key, static_cast<uint8_t>(value));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, uint8_t value) {
    Write(path, key, LittleEndian(value, sizeof value));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, uint16_t value) {
    Write(path, key, LittleEndian(value, sizeof value));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, int value) {
    // The cast keeps the bit pattern of negative numbers: -1 becomes four bytes of 255.
    Write(path, key, LittleEndian(static_cast<uint32_t>(value), sizeof value));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, std::span<const uint8_t> value) {
    Write(path, key, value);
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, std::string_view value) {
    Write(path, key, Bytes(value.begin(), value.end()));
}

bool PlayerDataFiles::GetBool(std::string_view path, std::string_view key, bool fallback) {
    // The fallback travels as 0 or 1, and any stored byte but 0 reads as true.
    return GetByte(path, key, fallback) != 0;
}

uint8_t PlayerDataFiles::GetByte(std::string_view path, std::string_view key, uint8_t fallback) {
    return ReadNumber(path, key, fallback);
}

uint16_t PlayerDataFiles::GetUshort(std::string_view path, std::string_view key, uint16_t fallback) {
    return ReadNumber(path, key, fallback);
}

Bytes PlayerDataFiles::GetByteArray(std::string_view path, std::string_view key, Bytes fallback) {
    return Read(path, key).value_or(std::move(fallback));
}

std::string PlayerDataFiles::GetString(std::string_view path, std::string_view key, std::string_view fallback) {
    const auto payload = Read(path, key);
    return payload ? std::string(payload->begin(), payload->end()) : std::string(fallback);
}

engine::Task<void> PlayerDataFiles::SetKeyAsync(std::string path, std::string key, uint8_t value) {
    // The strings are copied into the lambda, because the caller's own may be gone by the time the
    // worker runs.
    return engine::RunOnWorker([=] { SetKey(path, key, value); });
}

engine::Task<uint8_t> PlayerDataFiles::GetByteAsync(std::string path, std::string key, uint8_t fallback) {
    return engine::RunOnWorker([=] { return GetByte(path, key, fallback); });
}

void PlayerFiles::DeleteAll() {
    // Takes every path with it, since Locate puts all files under this root.
    platform::Prefs().RemoveFolder(kRoot);
}

}  // namespace nebrix
