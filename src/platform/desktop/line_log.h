#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

namespace platform::desktop {

/// A file of lines. When it is full it becomes "<name>.1", replacing the one before, so the two together never
/// exceed the budget. Any thread may append.
class LineLog {
public:
    LineLog(std::filesystem::path file, size_t budgetBytes);

    /// A line that cannot be written, or is longer than half the budget, is dropped.
    void Append(std::string_view line);

private:
    void Open();

    std::mutex _mutex;
    std::filesystem::path _file;
    size_t _maxSize;
    std::ofstream _stream;
    size_t _size = 0;
};

}  // namespace platform::desktop
