/*
 * Helpers with which tests read and write whole files as raw bytes.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace harness {

/// Empty when there is no such file.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    // Missing parent folders are made first, since opening a file does not create them; existing
    // content is replaced.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace harness
