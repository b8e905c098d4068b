#include "game/core/files/player_data_files.h"

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "game/core/files/encryptor.h"
#include "platform/storage/set_aside.h"

namespace nebrix {
namespace {

namespace fs = std::filesystem;
using Bytes = PlayerDataFiles::Bytes;

fs::path Root() {
    return engine::Folders::saves() / "UserData";
}

bool StaysInsideRoot(const fs::path& folder, std::string_view key) {
    const bool isFileName = !key.empty() && key != "." && key != ".." && key.find('/') == std::string_view::npos;
    const bool hasNul = (folder.native() + std::string(key)).find('\0') != std::string::npos;
    return isFileName && !hasNul && folder.is_relative() && std::count(folder.begin(), folder.end(), "..") == 0;
}

std::optional<fs::path> Locate(std::string_view path, std::string_view key) {
    if (StaysInsideRoot(path, key)) return Root() / path / key;
    engine::Log::Error("\"{}/{}\" lies outside the file store", path, key);
    return std::nullopt;
}

std::optional<Bytes> Read(std::string_view path, std::string_view key) {
    const auto file = Locate(path, key);
    if (!file) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(*file, error);
    if (error) return std::nullopt;

    Bytes content(size);
    std::ifstream stream(*file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(content.data()), std::ssize(content))) return std::nullopt;
    return Encryptor::Decrypt(content);
}

template <class Number>
Number ReadNumber(std::string_view path, std::string_view key, Number fallback) {
    const auto payload = Read(path, key);
    if (!payload || payload->size() != sizeof(Number)) return fallback;
    uint32_t value = 0;
    for (size_t i = 0; i < sizeof(Number); ++i) value |= static_cast<uint32_t>((*payload)[i]) << (8 * i);
    return static_cast<Number>(value);
}

std::error_code WriteWhole(const fs::path& file, const Bytes& content) {
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(content.data()), std::ssize(content));
    stream.close();
    return stream ? std::error_code() : std::error_code(errno ? errno : EIO, std::generic_category());
}

/// Goes through a file beside the real one, so that an interrupted write leaves the old value.
std::error_code TryWrite(const fs::path& file, std::span<const uint8_t> payload) {
    const fs::path temporary = fs::path(file) += ".tmp";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteWhole(temporary, Encryptor::Encrypt(payload));
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
}

/// Sets aside a file where the store needs a folder, or a folder where it needs a file. One thread at a time, as
/// writers on others may meet the same one.
void ClearTheWay(const fs::path& file) {
    static std::mutex clearing;
    const std::scoped_lock lock(clearing);
    std::error_code error;
    fs::path folder = engine::Folders::saves();
    for (const fs::path& part : file.parent_path().lexically_relative(folder)) {
        folder /= part;
        if (fs::exists(folder, error) && !fs::is_directory(folder, error)) {
            platform::SetAside(folder, "a file stands where the store keeps a folder");
            return;
        }
    }
    if (fs::is_directory(file, error)) platform::SetAside(file, "a folder stands where the store keeps a value");
}

void Write(std::string_view path, std::string_view key, std::span<const uint8_t> payload) {
    const auto file = Locate(path, key);
    if (!file) return;
    std::error_code error = TryWrite(*file, payload);
    if (error) {
        ClearTheWay(*file);
        error = TryWrite(*file, payload);
    }
    if (error) engine::Log::Error("Cannot write {}: {}", file->string(), error.message());
}

}  // namespace

bool PlayerDataFiles::HasKey(std::string_view path, std::string_view key) {
    const auto file = Locate(path, key);
    std::error_code error;
    return file && fs::is_regular_file(*file, error);
}

void PlayerDataFiles::DeleteKey(std::string_view path, std::string_view key) {
    if (!HasKey(path, key)) return;
    std::error_code error;
    fs::remove(*Locate(path, key), error);
    if (error) engine::Log::Error("Cannot delete {}/{}: {}", path, key, error.message());
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, bool value) {
    SetKey(path, key, static_cast<uint8_t>(value));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, uint8_t value) {
    Write(path, key, LittleEndian(value, sizeof value));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, uint16_t value) {
    Write(path, key, LittleEndian(value, sizeof value));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, int value) {
    Write(path, key, LittleEndian(static_cast<uint32_t>(value), sizeof value));
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, std::span<const uint8_t> value) {
    Write(path, key, value);
}

void PlayerDataFiles::SetKey(std::string_view path, std::string_view key, std::string_view value) {
    Write(path, key, Bytes(value.begin(), value.end()));
}

bool PlayerDataFiles::GetBool(std::string_view path, std::string_view key, bool fallback) {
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
    return engine::RunOnWorker([=] { SetKey(path, key, value); });
}

engine::Task<uint8_t> PlayerDataFiles::GetByteAsync(std::string path, std::string key, uint8_t fallback) {
    return engine::RunOnWorker([=] { return GetByte(path, key, fallback); });
}

void PlayerFiles::DeleteAll() {
    std::error_code error;
    fs::remove_all(Root(), error);
    if (error) engine::Log::Error("Cannot delete {}: {}", Root().string(), error.message());
}

}  // namespace nebrix
