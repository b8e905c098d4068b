#pragma once

#include <array>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// Authenticated encryption under a random key that is kept in a file. Any thread may use it.
class Cipher {
public:
    /// Reads the key, or makes one that only its owner can read. A damaged key file is set aside.
    explicit Cipher(const std::filesystem::path& keyFile);
    ~Cipher();
    Cipher(const Cipher&) = delete;
    Cipher& operator=(const Cipher&) = delete;

    /// `context` is not stored, but Unseal needs the same: it ties the sealed bytes to their place.
    std::string Seal(std::string_view bytes, std::string_view context = {}) const;
    /// Nothing when the bytes were changed, or sealed under another key or context.
    std::optional<std::string> Unseal(std::string_view sealed, std::string_view context = {}) const;
    /// A short name for `text` that is always the same under this key and tells nothing about it.
    std::string Digest(std::string_view text) const;

    /// Writes the key if it is not written yet, and says why it cannot be: nothing sealed now could be read at the
    /// next start without it. The first failure of a run is logged.
    std::error_code StoreKey();

private:
    using Key = std::array<unsigned char, 32>;

    std::filesystem::path _keyFile;
    Key _sealKey{};
    Key _digestKey{};
    std::mutex _mutex;
    /// Held only until it is written.
    Key _unstoredKey{};
    bool _isKeyStored = false;
    bool _isFailureLogged = false;
};

/// The cipher of the save folder.
Cipher& SaveCipher();

}  // namespace platform
