#pragma once

#include <vqrecords/platform/system_time.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

// Every call into the operating system. system_posix.cpp and system_windows.cpp each hold all of them.
// Paths are UTF-8.
namespace vq::os {

_STSystemTime LocalTime();

/// A file descriptor or a Windows handle.
using Handle = std::intptr_t;
constexpr Handle kNoHandle = -1;

/// A file that is read from front to back.
class InputFile {
public:
    InputFile() = default;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    std::error_code Open(const char* path);
    /// Reads up to `size` bytes and sets `size` to their number, which is 0 at the end of the file.
    std::error_code Read(char* buffer, std::size_t& size);

private:
    Handle m_handle = kNoHandle;
};

/// A file that is written beside its target and takes the target's place only on `Commit`.
/// Without that, the target stays as it was and nothing is left behind.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    std::error_code Open(const char* path);
    std::error_code Write(std::string_view bytes);
    /// Syncs the new file to the disk and renames it. A replaced file keeps its permissions.
    std::error_code Commit();

private:
    static constexpr int kNameAttempts = 100;

    /// A name beside the target that other threads and processes are unlikely to try.
    std::filesystem::path TemporaryName(unsigned long process, int attempt) const {
        const auto self = reinterpret_cast<std::uintptr_t>(this);
        return m_target.parent_path() / (".vq-" + std::to_string(process) + "-" + std::to_string(self) + "-" +
                                         std::to_string(attempt) + ".tmp");
    }

    Handle m_handle = kNoHandle;
    std::filesystem::path m_target;
    std::filesystem::path m_temporary; ///< Empty when there is nothing to remove.
};

} // namespace vq::os
