#ifndef _WIN32

#include <vqrecords/platform/os/internal/system.h>

#include <cerrno>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vq::os {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

int Descriptor(Handle handle) {
    return static_cast<int>(handle);
}

/// Makes a rename last. Not every file system can, and the file is in place by now, so failures pass.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

_STSystemTime LocalTime() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    ::localtime_r(&now.tv_sec, &local);
    const auto field = [](long value) { return static_cast<std::uint16_t>(value); };
    return {field(local.tm_year + 1900), field(local.tm_mon + 1),     field(local.tm_wday),
            field(local.tm_mday),        field(local.tm_hour),        field(local.tm_min),
            field(local.tm_sec),         field(now.tv_nsec / 1000000)};
}

InputFile::~InputFile() {
    if (m_handle != kNoHandle)
        ::close(Descriptor(m_handle));
}

std::error_code InputFile::Open(const char* path) {
    m_handle = ::open(path, O_RDONLY | O_CLOEXEC);
    return m_handle == kNoHandle ? LastError() : std::error_code();
}

std::error_code InputFile::Read(char* buffer, std::size_t& size) {
    ssize_t count = 0;
    while ((count = ::read(Descriptor(m_handle), buffer, size)) < 0) {
        if (errno != EINTR)
            return LastError();
    }
    size = static_cast<std::size_t>(count);
    return {};
}

ReplacingFile::~ReplacingFile() {
    if (m_handle != kNoHandle)
        ::close(Descriptor(m_handle));
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

std::error_code ReplacingFile::Open(const char* path) {
    m_target = path;
    struct stat old {};
    const bool replaces = ::stat(path, &old) == 0;
    if (replaces) {
        // A rename would put an ordinary file in the place of a device or a pipe.
        if (!S_ISREG(old.st_mode))
            return make_error_code(S_ISDIR(old.st_mode) ? std::errc::is_a_directory
                                                        : std::errc::not_supported);
        std::error_code error;
        m_target = std::filesystem::canonical(m_target, error); // A link stays a link.
        if (error)
            return error;
    }

    for (int attempt = 0; m_handle == kNoHandle; ++attempt) {
        std::filesystem::path name = TemporaryName(static_cast<unsigned long>(::getpid()), attempt);
        m_handle = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
        if (m_handle != kNoHandle)
            m_temporary = std::move(name);
        else if (errno != EEXIST || attempt == kNameAttempts)
            return LastError();
    }

    if (replaces) {
        // Only a privileged process may give a file away; the others try to keep its group.
        [[maybe_unused]] const bool kept = ::fchown(Descriptor(m_handle), old.st_uid, old.st_gid) == 0 ||
                                           ::fchown(Descriptor(m_handle), ::geteuid(), old.st_gid) == 0;
        if (::fchmod(Descriptor(m_handle), old.st_mode & 07777) != 0)
            return LastError();
    }
    return {};
}

std::error_code ReplacingFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(Descriptor(m_handle), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return LastError();
    }
    return {};
}

std::error_code ReplacingFile::Commit() {
    const std::filesystem::path folder = m_target.parent_path();
    if (::fsync(Descriptor(m_handle)) != 0 || ::close(Descriptor(std::exchange(m_handle, kNoHandle))) != 0 ||
        ::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        return LastError();
    m_temporary.clear();
    SyncFolder(folder);
    return {};
}

} // namespace vq::os

#endif
