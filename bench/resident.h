#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The resident set that reading a file adds, as a host sees it: the records, malloc's own overhead and its
// fragmentation. It is measured in a fresh process, since the benchmark's own heap is warm from its
// workloads.
namespace resident {

/// The hidden first argument that makes this program the child of InFreshProcess.
inline constexpr char kArgument[] = "--resident";

struct Growth {
    /// The growth of the peak, less the code that the read paged in for the first time, which every host
    /// holds once whatever the file.
    std::size_t bytes = 0;
    std::size_t code = 0;
    /// False where the kernel would not reset the peak, which then counts from the start of the child.
    bool fromReset = false;
};

/// Runs this program again as `program --resident <workload> <path>` and returns what the child reports;
/// nothing where that fails or the system has no /proc.
std::optional<Growth> InFreshProcess(const std::string& workload, const std::string& path);

/// The child's side: notes the resident set and starts a new peak when made. Report writes, for
/// InFreshProcess to read, how far the peak has grown since; it returns false where it cannot tell.
class Mark {
public:
    Mark();
    bool Report() const;

private:
    bool m_fromReset = false;
    std::size_t m_before = 0;
    std::size_t m_code = 0;
};

} // namespace resident
