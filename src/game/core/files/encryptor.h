#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace nebrix {

/// The form of a value file: a 4-byte key derived from the payload, the payload scrambled with it, and a 4-byte
/// check over both. It deters editing and detects damage; it keeps no secret.
class Encryptor {
public:
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> payload);
    /// Nothing when the file is too short or fails its check.
    static std::optional<std::vector<uint8_t>> Decrypt(std::span<const uint8_t> file);
};

/// The lowest `size` bytes of a number, lowest first.
std::vector<uint8_t> LittleEndian(uint32_t value, size_t size);

}  // namespace nebrix
