/*
 * Measures in a child process how far reading a file raises the peak resident set. InFreshProcess
 * forks and runs this executable again with a pipe as its stdout; the child makes a Mark, reads,
 * and calls Report, whose one line the parent collects and parses. The printf format in Report and
 * the sscanf format in InFreshProcess must therefore stay in step.
 */
#include "resident.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#ifdef __linux__
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

/// A size from /proc/self/status, such as VmRSS, VmHWM or RssFile, in bytes; 0 where there is none.
std::size_t Status(const char* field) {
    std::ifstream status("/proc/self/status");
    const std::size_t length = std::strlen(field);
    std::string line;
    while (std::getline(status, line)) {
        // The colon test keeps a field from matching a longer name that starts the same way. The
        // kernel gives kB, so "VmRSS: 2048 kB" returns 2,097,152.
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::stoull(line.substr(length + 1)) * 1024;
    }
    return 0;
}

/// Sets the peak back to what is resident now, which Linux allows since 4.0.
bool ResetPeak() {
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool written = std::fputs("5", file) >= 0;
    // The text is buffered and may reach the kernel only in fclose, so a refusal can show there.
    return std::fclose(file) == 0 && written;
}

} // namespace

resident::Mark::Mark() {
    m_fromReset = ResetPeak();
    m_before = Status("VmRSS");
    m_code = Status("RssFile");
}

bool resident::Mark::Report() const {
    const std::size_t peak = Status("VmHWM");
    const std::size_t code = Status("RssFile");
    // The sizes are unsigned, so a negative difference would wrap to a huge one. With 10 MiB
    // before, a peak of 60 and code grown from 3 to 5, the line below reports 48 and 2.
    if (m_before == 0 || peak < m_before || code < m_code || peak - m_before < code - m_code)
        return false;
    std::printf("resident %zu %zu %d\n", peak - m_before - (code - m_code), code - m_code,
                m_fromReset ? 1 : 0);
    return std::fflush(stdout) == 0;
}

std::optional<resident::Growth> resident::InFreshProcess(const std::string& workload,
                                                         const std::string& path) {
#ifdef __linux__
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execl("/proc/self/exe", "vqrecords_bench", kArgument, workload.c_str(), path.c_str(), nullptr);
        _exit(127);
    }
    // The parent must close its own writing end, or read would never see the end of the pipe after
    // the child exits.
    close(ends[1]);
    std::string said;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    unsigned long long bytes = 0;
    unsigned long long code = 0;
    int fromReset = 0;
    if (std::sscanf(said.c_str(), "resident %llu %llu %d", &bytes, &code, &fromReset) != 3)
        return std::nullopt;
    return Growth{static_cast<std::size_t>(bytes), static_cast<std::size_t>(code), fromReset != 0};
#else
    (void)workload;
    (void)path;
    return std::nullopt;
#endif
}
