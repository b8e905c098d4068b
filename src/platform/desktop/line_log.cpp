/*
 * Appends lines to a file of limited size and moves it aside when the next line would not fit. One
 * mutex covers the size check, the rename and the write.
 */
#include "platform/desktop/line_log.h"

namespace platform::desktop {

LineLog::LineLog(std::filesystem::path file, size_t budgetBytes) : _file(std::move(file)), _maxSize(budgetBytes / 2) {
    Open();
}

void LineLog::Append(std::string_view line) {
    const size_t length = line.size() + 1;
    if (length > _maxSize) return;

    const std::scoped_lock lock(_mutex);
    if (_size + length > _maxSize) {
        std::error_code error;
        std::filesystem::rename(_file, _file.string() + ".1", error);
        Open();
        // Still full after reopening means that the rename failed and append mode kept the old
        // content, so the line is dropped to hold the limit.
        if (_size + length > _maxSize) return;
    }
    _stream.clear();
    // Flushed at once, so that a killed game keeps its last words.
    _stream << line << '\n' << std::flush;
    _size += length;
}

void LineLog::Open() {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    _stream = std::ofstream(_file, std::ios::app);
    const auto size = std::filesystem::file_size(_file, error);
    _size = error ? 0 : size;
}

}  // namespace platform::desktop
