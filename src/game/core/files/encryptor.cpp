/*
 * Builds and opens the scrambled form of a value file with one hash used twice. Encrypt hashes the
 * payload for the key in front, then hashes key and scrambled bytes together for the check at the
 * end. Decrypt compares the check before it unscrambles, so a damaged file yields nothing.
 */
#include "game/core/files/encryptor.h"

#include <fmt/format.h>

#include <algorithm>

namespace nebrix {
namespace {

constexpr size_t kWordSize = 4;

// Every save depends on these.
constexpr uint32_t kSeed = 0x4E425258;
constexpr uint32_t kStepMultiplier = 37;
constexpr uint32_t kMixMultiplier = 0x9E3779B1;

/// Hashes the bytes' decimal digits, dealt alternately into two lanes.
std::vector<uint8_t> Hash(std::span<const uint8_t> bytes) {
    uint32_t lanes[] = {kSeed, kSeed};
    size_t position = 0;
    for (const uint8_t byte : bytes) {
        const fmt::format_int decimal(byte);
        // The position runs on across bytes: 12 and 5 send '1' and '5' to the first lane and '2'
        // to the second.
        for (const char digit : std::string_view(decimal.data(), decimal.size())) {
            uint32_t& lane = lanes[position++ % 2];
            lane = (lane * kStepMultiplier) ^ static_cast<uint32_t>(digit);
        }
    }
    return LittleEndian(lanes[0] + lanes[1] * kMixMultiplier, kWordSize);
}

}  // namespace

// Takes sizes up to 4; 300 in two bytes gives 44, 1.
std::vector<uint8_t> LittleEndian(uint32_t value, size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

std::vector<uint8_t> Encryptor::Encrypt(std::span<const uint8_t> payload) {
    std::vector<uint8_t> file = Hash(payload);
    for (size_t i = 0; i < payload.size(); ++i) file.push_back(static_cast<uint8_t>(payload[i] + file[i % kWordSize]));
    std::ranges::copy(Hash(file), std::back_inserter(file));
    return file;
}

std::optional<std::vector<uint8_t>> Encryptor::Decrypt(std::span<const uint8_t> file) {
    // An empty payload still makes 8 bytes, key and check.
    if (file.size() < 2 * kWordSize) return std::nullopt;
    const auto body = file.first(file.size() - kWordSize);
    if (!std::ranges::equal(Hash(body), file.last(kWordSize))) return std::nullopt;

    std::vector<uint8_t> payload(body.begin() + kWordSize, body.end());
    // Wraps as the addition did: 250 with key byte 10 is stored as 4 and returns to 250.
    for (size_t i = 0; i < payload.size(); ++i) payload[i] -= body[i % kWordSize];
    return payload;
}

}  // namespace nebrix
