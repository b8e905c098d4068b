#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Authenticated encryption under a random key that is kept in a file. Any thread may use it.
class Cipher {
public:
    /// Reads the key, or makes one that only its owner can read. A damaged key file is set aside.
    explicit Cipher(const std::filesystem::path& keyFile);

    /// `context` is not stored, but Unseal needs the same: it ties the sealed bytes to their place.
    std::string Seal(std::string_view bytes, std::string_view context = {}) const;
    /// Nothing when the bytes were changed, or sealed under another key or context.
    std::optional<std::string> Unseal(std::string_view sealed, std::string_view context = {}) const;
    /// A short name for `text` that is always the same under this key and tells nothing about it.
    std::string Digest(std::string_view text) const;

    /// False when the key could not be written, so that nothing sealed now could be read at the next start.
    bool IsKeyStored() const { return _isKeyStored; }

private:
    using Key = std::array<unsigned char, 32>;

    Key _sealKey{};
    Key _digestKey{};
    bool _isKeyStored = false;
};

/// The cipher of the save folder.
const Cipher& SaveCipher();

}  // namespace platform
