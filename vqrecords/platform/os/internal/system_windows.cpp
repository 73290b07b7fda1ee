#ifdef _WIN32

#include <vqrecords/platform/os/internal/system.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace vq::os {
namespace {

constexpr std::size_t kLargestTransfer = 1 << 30;

std::error_code LastError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

HANDLE Native(Handle handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::error_code Widen(const char* path, std::wstring& wide) {
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (size == 0)
        return LastError();
    wide.resize(static_cast<std::size_t>(size));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide.data(), size);
    wide.pop_back();
    return {};
}

/// The access list of a file as a security descriptor; empty when there is no file or it has none.
std::vector<char> AccessListOf(const wchar_t* path) {
    DWORD size = 0;
    ::GetFileSecurityW(path, DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<char> descriptor(size);
    if (size > 0 && !::GetFileSecurityW(path, DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        descriptor.clear();
    return descriptor;
}

} // namespace

_STSystemTime LocalTime() {
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth,  now.wDayOfWeek, now.wDay,
            now.wHour, now.wMinute, now.wSecond,    now.wMilliseconds};
}

InputFile::~InputFile() {
    if (m_handle != kNoHandle)
        ::CloseHandle(Native(m_handle));
}

std::error_code InputFile::Open(const char* path) {
    std::wstring wide;
    if (const std::error_code error = Widen(path, wide))
        return error;
    m_handle = reinterpret_cast<Handle>(::CreateFileW(wide.c_str(), GENERIC_READ,
                                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                                      OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    return m_handle == kNoHandle ? LastError() : std::error_code();
}

std::error_code InputFile::Read(char* buffer, std::size_t& size) {
    DWORD count = 0;
    if (!::ReadFile(Native(m_handle), buffer, static_cast<DWORD>(std::min(size, kLargestTransfer)), &count,
                    nullptr))
        return LastError();
    size = count;
    return {};
}

ReplacingFile::~ReplacingFile() {
    if (m_handle != kNoHandle)
        ::CloseHandle(Native(m_handle));
    if (!m_temporary.empty())
        ::DeleteFileW(m_temporary.c_str());
}

std::error_code ReplacingFile::Open(const char* path) {
    std::wstring wide;
    if (const std::error_code error = Widen(path, wide))
        return error;
    m_target = wide;

    // The new file is born with the old one's access list, so it is never open to more users.
    std::vector<char> accessList = AccessListOf(m_target.c_str());
    SECURITY_ATTRIBUTES security{sizeof security, accessList.empty() ? nullptr : accessList.data(), FALSE};

    for (int attempt = 0; m_handle == kNoHandle; ++attempt) {
        std::filesystem::path name = TemporaryName(::GetCurrentProcessId(), attempt);
        m_handle = reinterpret_cast<Handle>(::CreateFileW(name.c_str(), GENERIC_WRITE, 0, &security,
                                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (m_handle != kNoHandle)
            m_temporary = std::move(name);
        else if (::GetLastError() != ERROR_FILE_EXISTS || attempt == kNameAttempts)
            return LastError();
    }
    return {};
}

std::error_code ReplacingFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD count = 0;
        if (!::WriteFile(Native(m_handle), bytes.data(),
                         static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer)), &count, nullptr))
            return LastError();
        bytes.remove_prefix(count);
    }
    return {};
}

std::error_code ReplacingFile::Commit() {
    if (!::FlushFileBuffers(Native(m_handle)) || !::CloseHandle(Native(std::exchange(m_handle, kNoHandle))) ||
        !::MoveFileExW(m_temporary.c_str(), m_target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastError();
    m_temporary.clear();
    return {};
}

} // namespace vq::os

#endif
